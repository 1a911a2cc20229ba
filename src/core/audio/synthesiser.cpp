#include "core/audio/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/sound.h"

namespace core {
namespace {

constexpr double kRate = platform::Sound::kSampleRate;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestOvertone = 14000;
// What is left of a voice at the end of its time, before the last fade takes it to nothing.
constexpr double kTail = 0.004;
constexpr double kLastFadeSeconds = 0.008;
constexpr double kSlideAttackSeconds = 0.004;
// The width of the band that each filter on noise lets through, as a share of its centre frequency.
constexpr double kNoiseBandwidth = 0.9;
// Keeps noise as loud against the notes as it was when it went through a single, wider filter.
constexpr double kNoiseGain = 1.6;

constexpr Overtone kMarimbaOvertones[] = {{1, 1, 1}, {4, 0.22f, 4}, {9.2f, 0.04f, 10}};
constexpr Overtone kChimeOvertones[] = {{1, 1, 1}, {2, 0.28f, 1.6f}, {3, 0.1f, 2.5f}, {5.4f, 0.05f, 5}};
constexpr Overtone kCoinOvertones[] = {{1, 1, 1}, {2.76f, 0.35f, 2}, {5.4f, 0.12f, 3.5f}};
constexpr Overtone kGuitarOvertones[] = {{1, 1, 1}, {2, 0.45f, 1.6f}, {3, 0.2f, 2.4f}, {4, 0.08f, 3.5f}};
constexpr Overtone kBassOvertones[] = {{1, 1, 1}, {2, 0.45f, 1.4f}, {3, 0.15f, 2.5f}};

struct Reflection {
  double seconds;
  float gain;
};
// Spaced unevenly, or the room would ring at a pitch of its own.
constexpr Reflection kReflections[] = {{0.031, 0.6f},  {0.053, -0.5f},  {0.083, 0.42f}, {0.127, -0.33f},
                                       {0.181, 0.25f}, {0.251, -0.17f}, {0.337, 0.1f}};

size_t SampleCount(double seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

double Hertz(Pitch pitch) { return 440 * std::exp2((pitch - 69) / 12.0); }

// The factor that, applied at every sample, multiplies a value by `total` over `count` of them.
double PerSample(double total, size_t count) { return std::pow(total, 1 / static_cast<double>(count)); }

void SoftenEnds(std::span<float> voice, double attackSeconds) {
  const size_t attack = std::min(SampleCount(attackSeconds), voice.size());
  const size_t fade = std::min(SampleCount(kLastFadeSeconds), voice.size());
  for (size_t i = 0; i < attack; ++i) voice[i] *= static_cast<float>(i) / static_cast<float>(attack);
  for (size_t i = 0; i < fade; ++i) voice[voice.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

// A state-variable band-pass filter on trapezoidal integrators, which keep its shape right up to the top of the range.
// One alone lets through enough hiss above its band to sound harsh, so noise goes through two.
class BandPass {
 public:
  // `tuning` is the tangent of half the centre frequency's angle per sample.
  double Filter(double input, double tuning) {
    const double high = (input - (kNoiseBandwidth + tuning) * band_ - low_) / (1 + tuning * (kNoiseBandwidth + tuning));
    const double band = tuning * high + band_;
    const double low = tuning * band + low_;
    band_ = tuning * high + band;
    low_ = tuning * band + low;
    return band;
  }

 private:
  double band_ = 0, low_ = 0;
};

// A dying sine as a two-term recurrence, which needs no trigonometry for each sample.
void Ring(std::span<float> voice, double hertz, double gain, double damping) {
  const double angle = kTurn * hertz / kRate;
  const double decay = PerSample(std::pow(kTail, damping), voice.size());
  const double pull = 2 * decay * std::cos(angle), drag = decay * decay;
  double now = 0, next = gain * decay * std::sin(angle);
  for (float& sample : voice) {
    sample += static_cast<float>(now);
    const double after = pull * next - drag * now;
    now = next;
    next = after;
  }
}

}  // namespace

const Instrument kMarimba{kMarimbaOvertones, 0.003f};
const Instrument kChime{kChimeOvertones, 0.003f};
const Instrument kCoin{kCoinOvertones, 0.002f};
const Instrument kGuitar{kGuitarOvertones, 0.006f};
const Instrument kBass{kBassOvertones, 0.012f};

Tape Tape::Loop(double seconds) {
  Tape tape;
  tape.samples_.resize(SampleCount(seconds));
  tape.loops_ = true;
  return tape;
}

Tape& Tape::Strike(const Instrument& instrument, Pitch pitch, double at, float seconds, float gain) {
  std::vector<float> voice(SampleCount(seconds));
  for (const Overtone& overtone : instrument.overtones) {
    const double hertz = Hertz(pitch) * overtone.ratio;
    if (hertz < kHighestOvertone) Ring(voice, hertz, overtone.gain, overtone.damping);
  }
  SoftenEnds(voice, instrument.attackSeconds);
  Add(voice, at, gain);
  return *this;
}

Tape& Tape::Slide(Glide glide, double at, float seconds, float gain) {
  std::vector<float> voice(SampleCount(seconds));
  const double rise = PerSample(glide.to / glide.from, voice.size());
  double step = kTurn * glide.from / kRate, phase = 0;
  for (size_t i = 0; i < voice.size(); ++i, phase += step, step *= rise) {
    const double left = 1 - static_cast<double>(i) / static_cast<double>(voice.size());
    voice[i] = static_cast<float>(std::sin(phase) * left * left);
  }
  SoftenEnds(voice, kSlideAttackSeconds);
  Add(voice, at, gain);
  return *this;
}

Tape& Tape::Noise(Glide band, double at, float seconds, float gain, float swell) {
  std::vector<float> voice(SampleCount(seconds));
  const double rise = PerSample(band.to / band.from, voice.size());
  BandPass first, second;
  double hertz = band.from;
  for (size_t i = 0; i < voice.size(); ++i, hertz *= rise) {
    const double tuning = std::tan(kTurn / 2 * hertz / kRate);
    const double hiss = second.Filter(first.Filter(hiss_.Between(-1, 1), tuning), tuning);
    const double progress = static_cast<double>(i) / static_cast<double>(voice.size());
    const double level = progress < swell ? progress / swell : (1 - progress) / (1 - swell);
    voice[i] = static_cast<float>(kNoiseGain * hiss * level * level);
  }
  Add(voice, at, gain);
  return *this;
}

Tape& Tape::Arpeggio(const Instrument& instrument, std::initializer_list<Pitch> pitches, double at, float step,
                     float seconds, float gain) {
  for (const Pitch pitch : pitches) {
    Strike(instrument, pitch, at, seconds, gain);
    at += step;
  }
  return *this;
}

Tape& Tape::Room(float wetness) {
  const std::vector<float> dry = samples_;
  for (const Reflection& reflection : kReflections) Add(dry, reflection.seconds, reflection.gain * wetness);
  return *this;
}

Samples Tape::MixDown(float peak) const {
  float loudest = std::numeric_limits<float>::min();
  for (const float sample : samples_) loudest = std::max(loudest, std::abs(sample));
  const float fullScale = peak * std::numeric_limits<int16_t>::max();
  Samples mix(samples_.size());
  std::ranges::transform(samples_, mix.begin(),
                         [&](float sample) { return static_cast<int16_t>(sample / loudest * fullScale); });
  return mix;
}

void Tape::Add(std::span<const float> voice, double at, float gain) {
  size_t index = SampleCount(at);
  if (!loops_) samples_.resize(std::max(samples_.size(), index + voice.size()));
  for (const float sample : voice) {
    if (index >= samples_.size()) index %= samples_.size();
    samples_[index++] += sample * gain;
  }
}

}  // namespace core
