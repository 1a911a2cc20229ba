/*
 * Turns a clip name into samples. Most effects are rows of a table that pairs a name with a peak
 * and a function that records the sound, while the merge sounds share one recipe that varies with
 * the level. Synthesise tries the theme, then the merge names, then the table, and lays each
 * effect on a fresh Tape, so calls share nothing that changes. EffectNames walks the same table
 * and the same levels, which keeps the list in step with what can be made.
 */
#include "core/audio/sound_library.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/audio/theme.h"

namespace core {
namespace {

// Peaks. They leave room for several effects at once on top of the music.
constexpr float kQuiet = 0.28f, kPlain = 0.42f, kLoud = 0.55f;

// A pentatonic climb, so that a chain of merges plays a tune.
constexpr std::array<Pitch, 8> kMergeNotes{67, 69, 72, 74, 76, 79, 81, 84};

// `play` is a plain function pointer, so a recipe cannot capture anything. It only records;
// Synthesise mixes down to `peak` afterwards, so the gains in a recipe balance its voices against
// each other and do not set how loud the clip is.
struct Effect {
  std::string_view name;
  float peak;
  void (*play)(Tape&);
};

// A new row is listed and playable at once. Room comes last in a recipe because it echoes only
// what is already on the tape.
constexpr Effect kEffects[] = {
    {kClickSound, kQuiet, [](Tape& t) { t.Slide({900, 520}, 0, 0.05f).Strike(kMarimba, 84, 0, 0.09f, 0.5f); }},
    {"sfx_popup", kQuiet,
     [](Tape& t) { t.Noise({500, 2200}, 0, 0.16f, 0.5f, 0.5f).Arpeggio(kMarimba, {72, 79}, 0.04, 0.06f, 0.25f); }},
    {"sfx_spawn_manual", kPlain, [](Tape& t) { t.Slide({260, 880}, 0, 0.11f).Strike(kMarimba, 79, 0.04, 0.2f, 0.4f); }},
    {"sfx_spawn_auto", kQuiet, [](Tape& t) { t.Slide({380, 900}, 0, 0.08f).Slide({520, 1250}, 0.07, 0.08f, 0.6f); }},
    {"sfx_cant_spawn", kPlain,
     [](Tape& t) { t.Arpeggio(kGuitar, {55, 52}, 0, 0.11f, 0.26f).Slide({190, 120}, 0, 0.1f); }},
    {"sfx_bubble_spawn", kQuiet,
     [](Tape& t) {
       // Each slide starts 0.02 s before the one before it ends, so the three run together.
       t.Slide({300, 620}, 0, 0.1f).Slide({420, 840}, 0.08, 0.1f).Slide({560, 1250}, 0.16, 0.14f).Room(0.25f);
     }},
    {"sfx_bubble_break", kQuiet, [](Tape& t) { t.Slide({1300, 340}, 0, 0.07f).Noise({3500, 1500}, 0, 0.06f, 0.7f); }},
    {"sfx_bubble_get", kPlain,
     [](Tape& t) {
       t.Slide({420, 1400}, 0, 0.07f).Arpeggio(kChime, {79, 84, 88}, 0.06, 0.06f, 0.55f, 0.6f).Room(0.3f);
     }},
    {"sfx_cowebbed_break", kPlain,
     [](Tape& t) {
       t.Noise({1200, 4200}, 0, 0.12f, 1.4f, 0.2f).Noise({3800, 900}, 0.09, 0.2f, 1.2f);
       t.Arpeggio(kChime, {76, 84}, 0.16, 0.07f, 0.45f, 0.5f).Room(0.2f);
     }},
    {"sfx_activate_timeskip", kPlain,
     [](Tape& t) {
       // The noise is loudest after 0.7 of its 0.7 s, at 0.59 s, just as the last of the six
       // chimes is struck at 0.585 s.
       t.Arpeggio(kMarimba, {84, 79, 84, 79}, 0, 0.09f, 0.08f).Noise({400, 4000}, 0.1, 0.7f, 0.8f, 0.7f);
       t.Arpeggio(kChime, {72, 76, 79, 84, 88, 91}, 0.36, 0.045f, 0.6f, 0.55f).Room(0.3f);
     }},
    {"sfx_oven_complete", kPlain,
     [](Tape& t) { t.Strike(kCoin, 91, 0, 1.3f).Strike(kChime, 79, 0, 1, 0.3f).Room(0.2f); }},
    {"sfx_collect_coins", kPlain,
     [](Tape& t) { t.Arpeggio(kCoin, {88, 93, 91, 96, 93, 100}, 0, 0.055f, 0.3f).Room(0.2f); }},
    {"sfx_collect_gems", kPlain, [](Tape& t) { t.Arpeggio(kChime, {91, 88, 95, 91, 98}, 0, 0.06f, 0.6f).Room(0.4f); }},
    {"sfx_collect_energy", kPlain,
     [](Tape& t) {
       // The second slide runs about a fifth above the first, since 393 / 260 is roughly 1.5, and
       // keeps that distance all the way up.
       t.Slide({260, 1560}, 0, 0.3f, 0.7f).Slide({393, 2350}, 0.03, 0.3f, 0.35f);
       t.Arpeggio(kChime, {84, 91}, 0.18, 0.07f, 0.45f, 0.6f).Room(0.25f);
     }},
    {"sfx_collect_experience", kPlain,
     [](Tape& t) { t.Arpeggio(kChime, {76, 79, 81, 84, 88}, 0, 0.055f, 0.55f).Room(0.35f); }},
    {"sfx_lv_up_available", kLoud,
     [](Tape& t) {
       t.Arpeggio(kMarimba, {67, 72, 76, 79}, 0, 0.1f, 0.4f).Arpeggio(kMarimba, {76, 79}, 0.5, 0.1f, 0.3f);
       // Steps of 0.015 s are too short to hear as a tune, so the four notes make one strummed
       // chord.
       t.Arpeggio(kGuitar, {48, 60, 64, 67}, 0.72, 0.015f, 1.4f, 0.45f);
       t.Arpeggio(kChime, {84, 88, 91, 96}, 0.72, 0.05f, 1.3f, 0.6f).Room(0.35f);
     }},
    {"sfx_task_can_done", kQuiet, [](Tape& t) { t.Arpeggio(kChime, {84, 91}, 0, 0.11f, 0.7f).Room(0.3f); }},
    {"sfx_task_complete", kLoud,
     [](Tape& t) {
       // The marimba plays at 0, 0.075 and 0.15 s. The chord and the coins enter at 0.225 s, where
       // its fourth note would fall.
       t.Arpeggio(kMarimba, {72, 76, 79}, 0, 0.075f, 0.35f).Arpeggio(kGuitar, {60, 64, 67}, 0.225, 0.012f, 0.8f, 0.4f);
       t.Arpeggio(kCoin, {84, 96}, 0.225, 0.08f, 0.8f, 0.6f).Room(0.3f);
     }},
    {"sfx_happy", kPlain,
     [](Tape& t) {
       t.Slide({523, 784}, 0, 0.16f).Slide({659, 1175}, 0.14, 0.3f);
       t.Arpeggio(kChime, {88, 91, 96}, 0.26, 0.06f, 0.5f, 0.3f).Room(0.3f);
     }},
    {"sfx_reward", kLoud,
     [](Tape& t) {
       t.Noise({600, 4000}, 0, 0.4f, 0.4f, 0.6f).Arpeggio(kGuitar, {60, 64, 67, 72, 76, 79}, 0, 0.04f, 0.9f, 0.6f);
       t.Arpeggio(kChime, {84, 88, 91, 96}, 0.26, 0.07f, 1, 0.6f).Room(0.35f);
     }},
};

// A soft bump as the two meet, then the level's note, with more sparkle the higher it is.
Samples MergeSound(size_t step) {
  // `step` counts from 0 and is not checked, so it must stay below the number of notes.
  const Pitch note = kMergeNotes[step];
  // From 0.2 at the first step to 0.55 at the eighth.
  const float sparkle = 0.2f + 0.05f * static_cast<float>(step);
  Tape tape;
  tape.Slide({200, 460}, 0, 0.07f, 0.6f).Strike(kMarimba, note, 0.02, 0.55f);
  return tape.Strike(kChime, note + 12, 0.085, 0.6f, sparkle).Room(0.25f).MixDown(kLoud);
}

}  // namespace

// Levels past the last note share its name: level 12 gives "sfx_merge_08". Level 0 is not raised
// to 1 and gives a name that Synthesise does not know. The fixed 0 in front suits single digits
// only.
std::string MergeSoundName(int level) {
  return fmt::format("sfx_merge_0{}", std::min(level, static_cast<int>(kMergeNotes.size())));
}

std::vector<std::string> EffectNames() {
  std::vector<std::string> names;
  for (const Effect& effect : kEffects) names.emplace_back(effect.name);
  for (int level = 1; level <= std::ssize(kMergeNotes); ++level) names.push_back(MergeSoundName(level));
  return names;
}

Samples Synthesise(std::string_view name) {
  if (name == kThemeMusic) return ComposeTheme();
  for (int level = 1; level <= std::ssize(kMergeNotes); ++level) {
    // Comparing with the generated name keeps its spelling in one place. Levels count from 1,
    // notes from 0.
    if (name == MergeSoundName(level)) return MergeSound(level - 1);
  }
  const Effect* effect = std::ranges::find(kEffects, name, &Effect::name);
  if (effect == std::end(kEffects)) return {};
  Tape tape;
  effect->play(tape);
  return tape.MixDown(effect->peak);
}

}  // namespace core
