// The game's look in one place: colours, text styles, button tones and who is drawn above whom.
#pragma once

#include "engine/graphics/label.h"

namespace kit {

using engine::Colour;
using engine::TextStyle;

inline constexpr Colour kInk = Colour::Hex(0x5b3420);
inline constexpr Colour kSoftInk = Colour::Hex(0x96674a);
inline constexpr Colour kCream = Colour::Hex(0xfff7e6);
inline constexpr Colour kWood = Colour::Hex(0xc98a4b);
inline constexpr Colour kGold = Colour::Hex(0xffd54a);
inline constexpr Colour kRed = Colour::Hex(0xe8503f);
inline constexpr Colour kRedEdge = Colour::Hex(0xa82f25);
inline constexpr Colour kAmberEdge = Colour::Hex(0xb8651b);
inline constexpr Colour kShade = Colour::Hex(0x2a1608, 0.66f);

// Ink on cream.
inline constexpr TextStyle kHeading{.size = 50, .colour = kInk};
inline constexpr TextStyle kBody{.size = 38, .colour = kInk, .wraps = true};
inline constexpr TextStyle kNote{.size = 32, .colour = kSoftInk, .wraps = true};
// White with an edge, for anything that is not cream.
inline constexpr TextStyle kOutlined{.size = 48, .outlineColour = kInk, .outline = 0.1f};
// A large amount, such as "+100".
inline constexpr TextStyle kAmount = kOutlined.Sized(72).OutlinedIn(kAmberEdge);

// Green confirms, blue plays a video, orange navigates, red closes or warns, violet offers; grey cannot be used yet.
enum class Tone { kGreen, kBlue, kOrange, kRed, kViolet, kCream, kGrey };

// The nine-slice picture of a button of that tone, and the text that goes on it.
std::string_view ButtonPicture(Tone tone);
TextStyle TextOn(Tone tone);

// Canvas orders. Pop-ups share one, so the newest is on top.
inline constexpr int kHudOrder = 10;
inline constexpr int kPopupOrder = 100;
inline constexpr int kTopBarOrder = 50;
inline constexpr int kTutorialOrder = 200;
inline constexpr int kLiftedOrder = 219;
inline constexpr int kDialogOrder = 230;
inline constexpr int kFlightOrder = 300;
inline constexpr int kToastOrder = 400;
inline constexpr int kLoadingOrder = 800;
inline constexpr int kPromotionOrder = 905;

}  // namespace kit
