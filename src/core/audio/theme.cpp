/*
 * Composes the theme from tables. The form lines up passages, each a four-bar phrase with the
 * instrument that carries its tune, and ComposeTheme plays their bars in order onto a looping
 * Tape. A bar's chord feeds the bass and the guitar, and its tune goes on top of a steady shaker.
 * Everything is placed by TimeOf, which counts from the start of the loop, so the running bar
 * number must go on from one passage to the next.
 */
#include "core/audio/theme.h"

#include <array>

namespace core {
namespace {

constexpr double kBeatsPerMinute = 96;
constexpr int kEighthsPerBar = 8;
// Half a beat: 30 / 96 is 0.3125 s, which makes a bar 2.5 s long.
constexpr double kEighth = 30 / kBeatsPerMinute;
constexpr double kBarSeconds = kEighthsPerBar * kEighth;
constexpr double kSwingSeconds = 0.022;
constexpr double kStrumSeconds = 0.013;
constexpr float kPeak = 0.45f;

// The bass plays from `root`. The guitar strikes `voicing` in the order given, lowest note first.
struct Chord {
  Pitch root;
  std::array<Pitch, 4> voicing;
};

constexpr Chord kC{48, {55, 59, 62, 64}}, kC6{48, {55, 57, 62, 64}}, kDm{50, {53, 57, 60, 65}};
constexpr Chord kEm{52, {55, 59, 62, 67}}, kF{53, {57, 60, 64, 67}}, kG{43, {53, 59, 62, 64}};
constexpr Chord kAm{45, {55, 60, 64, 67}};

struct Bar {
  Chord chord;
  std::array<Pitch, kEighthsPerBar> tune;  // 0 is a rest
};
using Phrase = std::array<Bar, 4>;

constexpr Phrase kOpening{{{kC, {76, 0, 79, 0, 0, 76, 74, 72}},
                           {kAm, {76, 0, 0, 72, 0, 0, 69, 0}},
                           {kDm, {74, 0, 77, 0, 0, 74, 72, 69}},
                           {kG, {71, 0, 0, 74, 0, 0, 0, 0}}}};
constexpr Phrase kQuestion{{{kEm, {76, 0, 79, 0, 0, 83, 81, 79}},
                            {kAm, {81, 0, 0, 76, 0, 0, 72, 0}},
                            {kDm, {74, 0, 76, 77, 0, 81, 0, 77}},
                            {kG, {79, 0, 0, 0, 0, 0, 74, 0}}}};
constexpr Phrase kAnswer{{{kF, {81, 0, 79, 0, 0, 77, 76, 77}},
                          {kEm, {79, 0, 0, 76, 0, 0, 71, 0}},
                          {kG, {74, 0, 76, 77, 0, 74, 0, 71}},
                          {kC6, {72, 0, 0, 0, 0, 0, 0, 0}}}};
constexpr Phrase kBridge{{{kF, {0, 0, 69, 72, 76, 0, 0, 0}},
                          {kG, {0, 0, 71, 74, 77, 0, 0, 0}},
                          {kEm, {79, 0, 0, 76, 0, 74, 0, 71}},
                          {kAm, {72, 0, 0, 0, 76, 0, 0, 0}}}};
constexpr Phrase kReturn{{{kDm, {0, 0, 69, 74, 77, 0, 81, 0}},
                          {kEm, {79, 0, 0, 0, 76, 0, 0, 0}},
                          {kF, {77, 0, 76, 0, 0, 72, 0, 69}},
                          {kG, {74, 0, 0, 0, 0, 71, 0, 67}}}};

// Refers to the phrase and the instrument without copying them, so both must outlive it. The
// opening is written once and played three times.
struct Passage {
  const Phrase& phrase;
  const Instrument& lead;
};

const Passage kForm[] = {{kOpening, kMarimba}, {kQuestion, kMarimba}, {kOpening, kMarimba}, {kAnswer, kMarimba},
                         {kBridge, kChime},    {kReturn, kChime},     {kOpening, kGuitar},  {kAnswer, kGuitar}};

// The eighths on which the guitar strums, in a pattern two bars long.
constexpr std::array<std::array<int, 3>, 2> kStrums{{{0, 3, 6}, {1, 4, 6}}};

// Off-beats come a touch late.
double TimeOf(int bar, int eighth) { return bar * kBarSeconds + eighth * kEighth + (eighth % 2) * kSwingSeconds; }

void PlayBass(Tape& tape, int bar, const Chord& chord) {
  // Takes the fifth above a root lower than 48 and the one below any other, so the bass stays
  // between 43 and 53: 45 goes up to 52, and 53 goes down to 48.
  const Pitch fifth = chord.root + (chord.root < kC.root ? 7 : -5);
  tape.Strike(kBass, chord.root, TimeOf(bar, 0), 1.8f, 0.7f).Strike(kBass, chord.root, TimeOf(bar, 3), 0.5f, 0.35f);
  tape.Strike(kBass, fifth, TimeOf(bar, 4), 1.6f, 0.6f);
}

void PlayGuitar(Tape& tape, int bar, const Chord& chord) {
  // Even bars use the first pattern and odd bars the second. An even number of bars in the whole
  // form keeps them alternating when the loop starts again.
  for (const int eighth : kStrums[bar % kStrums.size()]) {
    double at = TimeOf(bar, eighth);
    for (const Pitch pitch : chord.voicing) {
      tape.Strike(kGuitar, pitch, at, eighth == 6 ? 1.1f : 1.7f, 0.15f);
      at += kStrumSeconds;
    }
  }
}

void PlayBar(Tape& tape, int bar, const Bar& music, const Instrument& lead) {
  PlayBass(tape, bar, music.chord);
  PlayGuitar(tape, bar, music.chord);
  for (int eighth = 0; eighth < kEighthsPerBar; ++eighth) {
    const double at = TimeOf(bar, eighth);
    const bool onBeat = eighth % 2 == 0;
    // The shaker is louder off the beat, the tune on it.
    tape.Noise({5200, 6000}, at, 0.09f, onBeat ? 0.035f : 0.06f, 0.25f);
    if (const Pitch note = music.tune[eighth]) tape.Strike(lead, note, at, 1.7f, onBeat ? 0.55f : 0.45f);
  }
}

}  // namespace

Samples ComposeTheme() {
  // A looping tape never grows, so its length must be right before anything is played: 8 passages
  // of 4 bars of 2.5 s make 80 s.
  Tape tape = Tape::Loop(std::size(kForm) * std::tuple_size_v<Phrase> * kBarSeconds);
  int bar = 0;
  for (const Passage& passage : kForm) {
    for (const Bar& music : passage.phrase) PlayBar(tape, bar++, music, passage.lead);
  }
  // Once the last bar is down, so that its echoes wrap round to the start as well.
  return tape.Room(0.3f).MixDown(kPeak);
}

}  // namespace core
