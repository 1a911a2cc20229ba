// Every sound of the game, by name, as a recipe for the synthesiser. All are in C major, so any two go together.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/audio/synthesiser.h"

namespace core {

inline constexpr std::string_view kClickSound = "sfx_click";
inline constexpr std::string_view kThemeMusic = "music_theme";

std::vector<std::string> EffectNames();
// An effect or the theme; empty for an unknown name. An effect takes a millisecond or two, the theme far longer.
Samples Synthesise(std::string_view name);

// The sound of merging two items of a level. It rises with the level up to the eighth.
std::string MergeSoundName(int level);

}  // namespace core
