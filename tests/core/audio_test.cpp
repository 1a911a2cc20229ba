/*
 * Checks the sound from two sides: how the controller drives the machine, and what the synthesised
 * samples contain. The first half swaps the machine's sound for a Loudspeaker that merely counts
 * and remembers calls, so fades, switches and button clicks can be followed frame by frame. The
 * second half needs no machine: it synthesises effects and measures their peak, harshness and
 * pitch, then compares a looped note with a straight one.
 */
#include <complex>
#include <numeric>
#include <thread>

#include "core/audio/audio_controller.h"
#include "core/audio/sound_triggers.h"
#include "engine/services.h"
#include "support/rig.h"

namespace core {
namespace {

// Numbers its clips by the count of loads, so every load gives a new clip and a repeated load
// shows in the total.
struct Loudspeaker : platform::Sound {
  bool Audible() const override { return true; }
  Clip Load(std::span<const int16_t>) override { return loads++; }
  void PlayEffect(Clip, float) override { ++effects; }
  void PlayMusic(Clip, bool) override { musicPlays = true; }
  void SetMusicVolume(float volume) override { musicVolume = volume; }
  void StopMusic() override { musicPlays = false; }

  int loads = 0, effects = 0;
  bool musicPlays = false;
  float musicVolume = 1;
};

// Starts with the music switched off, and a short clip in place of the theme.
class Audio : public testing::Test {
 protected:
  Audio() {
    // Set before the restart and before the controller is added, so that the controller finds the
    // music switched off from the start.
    engine::Prefs().SetInt("music_audio", 0);
    rig.Restart([this] {
      auto made = std::make_unique<Loudspeaker>();
      // The machine takes ownership just below, and this plain pointer stays behind for the
      // checks.
      speaker = made.get();
      rig.Machine().sound = std::move(made);
    });
    audio = rig.Stage().Child("Audio").Add<AudioController>();
    audio->PlayMusic("sfx_happy", true);
    rig.Frame();
  }

  // Declared first and so destroyed last, after the reference to the controller on its stage.
  test::EmptyRig rig;
  Loudspeaker* speaker = nullptr;
  engine::Ref<AudioController> audio;
};

TEST_F(Audio, MusicFadesInAndOutAndAnInterruptedFadeOutDoesNotStopIt) {
  EXPECT_EQ(speaker->loads, 0);
  audio->SetMusic(true);
  // The volume began at 1, so 0 shows that the fade starts from silence before the music is even
  // made.
  EXPECT_EQ(speaker->musicVolume, 0);
  rig.WaitUntil(
      [this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));  // it is made on a thread, in real time
        return speaker->musicPlays;
      },
      "the music");
  rig.Wait(1.1);
  EXPECT_EQ(speaker->musicVolume, 0.5f);

  audio->SetMusic(false);
  // Halfway through the fade-out the volume is below half of 0.5, but the music has not been
  // stopped yet.
  rig.Wait(0.5);
  EXPECT_LT(speaker->musicVolume, 0.25f);
  audio->SetMusic(true);
  // Longer than the rest of the first fade-out, which would have stopped the music by now had it
  // not been called off.
  rig.Wait(2);
  EXPECT_TRUE(speaker->musicPlays);
  EXPECT_EQ(speaker->musicVolume, 0.5f);

  audio->SetMusic(false);
  rig.Wait(1.1);
  EXPECT_FALSE(speaker->musicPlays);
  // The default of 1 differs from the expected 0, so a preference that was never written would
  // fail here.
  EXPECT_EQ(engine::Prefs().GetInt("music_audio", 1), 0);
}

TEST_F(Audio, EffectsPlayOnceForEachListingUnlessSwitchedOff) {
  PlaySound("sfx_nothing");
  EXPECT_EQ(speaker->effects, 0);
  // A second listing of the same name: one call now plays it twice but loads it once. Level 11
  // uses this sound too, as the merge sounds stop at the eighth.
  audio->soundGameplays.push_back("sfx_merge_08");
  PlaySound(MergeSoundName(11));
  EXPECT_EQ(speaker->effects, 2);
  EXPECT_EQ(speaker->loads, 1);

  audio->SetSFX(false);
  // The new controller gets no instruction of its own, so its silence comes from the saved
  // preference.
  rig.Kill();
  rig.Stage().Child("Audio").Add<AudioController>().PlaySfx(kClickSound);
  EXPECT_EQ(speaker->effects, 2);
}

TEST_F(Audio, AButtonGivesUnderTheFingerAndRecoversEvenIfHidden) {
  engine::Object& button = rig.Stage().Child("Button").Sized(200, 200).Scaled(2).Touchable();
  button.Add<ButtonClickAudio>();
  rig.Frame();
  rig.Tap("Button");
  EXPECT_EQ(speaker->effects, 1);
  rig.Press(button.ScreenPosition());
  // The press takes a twentieth off the button's own scale: 2 * 0.95 = 1.9. Hiding it before the
  // release must restore exactly 2.
  EXPECT_FLOAT_EQ(button.scale.x, 1.9f);
  button.SetActive(false);
  EXPECT_EQ(button.scale.x, 2);
}

int Peak(const Samples& samples) {
  // The projection only ranks the samples, and the one returned keeps its sign, hence the outer
  // abs. The samples must not be empty.
  return std::abs(std::ranges::max(samples, {}, [](int sample) { return std::abs(sample); }));
}

TEST(SoundLibrary, EffectsAreAudibleLeaveHeadroomAndStartAndEndInSilence) {
  for (const std::string& name : EffectNames()) {
    const Samples samples = Synthesise(name);
    ASSERT_FALSE(samples.empty()) << name;
    // Full scale is 32767, so the upper bound leaves more than a third of the range for sounds
    // that overlap.
    EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(8000), testing::Lt(20000))) << name;
    // A sound that begins or ends away from zero is heard as a click.
    EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 16) << name;
  }
}

// Two second-order high-pass filters at 8 kHz: what is left of a sound up there is what makes it harsh.
std::vector<double> AboveEightKilohertz(std::vector<double> sound) {
  const double angle = 2 * std::numbers::pi * 8000 / platform::Sound::kSampleRate;
  // Dividing by the square root of 2 gives the flattest response without a peak at the corner.
  // Dividing by scale normalises the filter, so that y needs no factor.
  const double width = std::sin(angle) / std::numbers::sqrt2, scale = 1 + width;
  const double b = (1 + std::cos(angle)) / 2 / scale, a1 = -2 * std::cos(angle) / scale, a2 = (1 - width) / scale;
  for (int pass = 0; pass < 2; ++pass) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& sample : sound) {
      const double y = b * (sample - 2 * x1 + x2) - a1 * y1 - a2 * y2;
      // The old input has to be stored before the sample is overwritten with y below, or the
      // filter would feed on its own output.
      x2 = std::exchange(x1, sample);
      y2 = std::exchange(y1, y);
      sample = y;
    }
  }
  return sound;
}

double Energy(const std::vector<double>& sound) {
  // The start value is 0.0 because an integer 0 would make the whole sum an integer.
  return std::inner_product(sound.begin(), sound.end(), sound.begin(), 0.0);
}

TEST(SoundLibrary, NoEffectHasMuchOfItsEnergyAboveEightKilohertz) {
  for (const std::string& name : EffectNames()) {
    const Samples samples = Synthesise(name);
    const std::vector<double> sound(samples.begin(), samples.end());
    EXPECT_LT(Energy(AboveEightKilohertz(sound)), Energy(sound) / 100) << name;
  }
}

// The loudest semitone, counted from A at 220 Hz, in the first tenth of a second.
int Note(const Samples& samples) {
  constexpr double kRate = platform::Sound::kSampleRate;
  std::vector<double> strengths;
  // Three octaves from 220 Hz: semitone 12 is 440 Hz, and the last, 35, is about 1661 Hz.
  for (int semitone = 0; semitone < 36; ++semitone) {
    const double angle = 2 * std::numbers::pi * 220 * std::exp2(semitone / 12.0) / kRate;
    std::complex<double> sum;
    // Turning the samples against one frequency adds up where they contain it and cancels out
    // elsewhere. The sound must last at least a tenth of a second.
    for (int i = 0; i < kRate / 10; ++i) sum += std::polar(1.0, angle * i) * static_cast<double>(samples[i]);
    strengths.push_back(std::abs(sum));
  }
  return static_cast<int>(std::ranges::max_element(strengths) - strengths.begin());
}

TEST(SoundLibrary, MergeSoundsRiseWithTheLevel) {
  // Stops at 8, since higher levels share the last sound and could not rise any further.
  for (int level = 2; level <= 8; ++level)
    EXPECT_GT(Note(Synthesise(MergeSoundName(level))), Note(Synthesise(MergeSoundName(level - 1)))) << level;
}

TEST(Synthesiser, ANoteRingsOnAcrossTheSeamOfALoop) {
  const Samples straight = Tape().Strike(kBass, 48, 0, 0.5f).MixDown(0.5f);
  // Struck at 0.9 in a loop of one second, the note has a tenth of a second before the seam. The
  // sample after that must continue at the front of the loop, exactly as in the straight
  // recording.
  const Samples loop = Tape::Loop(1).Strike(kBass, 48, 0.9, 0.5f).MixDown(0.5f);
  const size_t beforeSeam = platform::Sound::kSampleRate / 10;
  EXPECT_EQ(loop.back(), straight[beforeSeam - 1]);
  EXPECT_EQ(loop.front(), straight[beforeSeam]);
}

}  // namespace
}  // namespace core
