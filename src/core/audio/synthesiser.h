// A small studio: struck notes, pitch slides and filtered noise are laid on a tape, which is then mixed down.
// Every voice rises from silence and dies away to it, so nothing clicks. It touches nothing else and suits any thread.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/random.h"

namespace core {

using Samples = std::vector<int16_t>;

struct Overtone {
  float ratio;    // to the note's frequency
  float gain;     // against the other overtones
  float damping;  // how many times sooner than the note it dies away
};

struct Instrument {
  std::span<const Overtone> overtones;
  float attackSeconds;
};

extern const Instrument kMarimba, kChime, kCoin, kGuitar, kBass;

// A MIDI note number: 60 is middle C, and 12 more is an octave higher.
using Pitch = int;

// From one frequency to another, in hertz.
struct Glide {
  float from, to;
};

class Tape {
 public:
  // Grows to hold whatever is played.
  Tape() = default;
  // What rings past the end carries on at the start, so the loop has no seam.
  static Tape Loop(double seconds);

  // Each sounds from `at` until it has died away `seconds` later.
  Tape& Strike(const Instrument& instrument, Pitch pitch, double at, float seconds, float gain = 1);
  Tape& Slide(Glide glide, double at, float seconds, float gain = 1);
  // `swell` is the share of its time that it spends getting louder.
  Tape& Noise(Glide band, double at, float seconds, float gain = 1, float swell = 0.03f);
  // Strikes the notes one after another, `step` seconds apart.
  Tape& Arpeggio(const Instrument& instrument, std::initializer_list<Pitch> pitches, double at, float step,
                 float seconds, float gain = 1);

  // Adds the echoes of a small room to all that has been played.
  Tape& Room(float wetness);
  // The loudest sample becomes `peak`, a share of full scale.
  Samples MixDown(float peak) const;

 private:
  void Add(std::span<const float> voice, double at, float gain);

  std::vector<float> samples_;
  bool loops_ = false;
  engine::RandomSource hiss_{1};
};

}  // namespace core
