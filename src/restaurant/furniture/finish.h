// What one skin does to a kind of furniture: its colours and the props that stand on it.
#pragma once

#include <map>

#include "restaurant/furniture/kit.h"

namespace restaurant {

// Colours by the letter that the kit knows them by.
using Palette = std::map<char, engine::Colour>;

struct Finish {
  int skin = 1;
  Palette palette;
  Props props;

  bool Worn() const { return skin == 0; }
  // Takes "a" or "#rrggbb", each "+" or "-" after it a shade lighter or darker, then "/.5" for an alpha; or "shadow".
  // Worn furniture gets it faded and dusty. Throws on anything else.
  engine::Colour ColourOf(std::string_view word) const;
};

engine::Colour ReadHexColour(std::string_view text);
// Keeps the alpha of `colour`.
engine::Colour Lighter(engine::Colour colour, float amount);
engine::Colour Darker(engine::Colour colour, float amount);

}  // namespace restaurant
