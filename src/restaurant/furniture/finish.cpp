/*
 * Turns the colour words of the furniture kit into colours for one skin. ColourOf finds the base
 * colour, applies the shade signs, then the alpha, and last the wear of skin 0. Lighter and Darker
 * are also open to callers that shade a face by an amount of their own.
 */
#include "restaurant/furniture/finish.h"

namespace restaurant {

using engine::Colour;

namespace {

constexpr Colour kShadow = Colour::Hex(0x46281e, 0.15f);
// Shade multiplies by a warm plum rather than by grey, which would muddy the pastels.
constexpr Colour kShade = Colour::Hex(0x6b3045);
constexpr Colour kDust = Colour::Hex(0x9a8264);
constexpr float kLighterStep = 0.3f, kDarkerStep = 0.27f;
constexpr float kFading = 0.55f, kDustiness = 0.34f;

// Takes its alpha from `from`, which is how shading and weathering leave transparency alone.
Colour Mix(Colour from, Colour to, float amount) {
  using engine::Lerp;
  return {Lerp(from.r, to.r, amount), Lerp(from.g, to.g, amount), Lerp(from.b, to.b, amount), from.a};
}

// Fades towards the colour's own grey first, then towards dust. White stays white in the first
// step and ends near 0.87, 0.83, 0.79.
Colour Weathered(Colour colour) {
  const float grey = 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b;
  return Mix(Mix(colour, {grey, grey, grey}, kFading), kDust, kDustiness);
}

}  // namespace

Colour Finish::ColourOf(std::string_view word) const {
  // Returns early, so shadows are not weathered on worn furniture.
  if (word == "shadow") return kShadow;
  Colour colour =
      word.starts_with('#') ? ReadHexColour(word.substr(0, word.find_first_of("+-/"))) : palette.at(word[0]);
  // Signs add up from left to right: "a++" is lightened twice. Letters and digits pass through
  // without effect.
  for (const char sign : word) {
    if (sign == '+') colour = Lighter(colour, kLighterStep);
    if (sign == '-') colour = Darker(colour, kDarkerStep);
  }
  if (const size_t slash = word.find('/'); slash != word.npos)
    colour.a = std::stof(std::string(word.substr(slash + 1)));
  return Worn() ? Weathered(colour) : colour;
}

Colour ReadHexColour(std::string_view text) {
  return Colour::Hex(static_cast<uint32_t>(std::stoul(std::string(text.substr(1)), nullptr, 16)));
}

// Lifting the channels along a curve keeps more of the hue than white paint would.
Colour Lighter(Colour colour, float amount) {
  // With an amount of 0.3, a channel of 0.5 rises to about 0.62, and the touch of white brings it
  // to about 0.65. The white also lifts channels at zero, which the curve alone leaves there.
  const auto lift = [&](float channel) { return std::pow(channel, 1 - amount); };
  return Mix({lift(colour.r), lift(colour.g), lift(colour.b), colour.a}, engine::kWhite, amount / 4);
}

Colour Darker(Colour colour, float amount) { return Mix(colour, colour * kShade, amount); }

}  // namespace restaurant
