/*
 * Maps each button tone to its picture and text style through one table.
 */
#include "shell/kit/theme.h"

namespace kit {
namespace {

struct Look {
  std::string_view picture;
  Colour edge;
};

// Indexed by the value of Tone, so the rows must follow the enum's order, and a new tone needs its
// row at the same place.
constexpr Look kLooks[] = {
    {"ui_button_green", Colour::Hex(0x2f7d17)},
    {"ui_button_blue", Colour::Hex(0x1a67a8)},
    {"ui_button_orange", kAmberEdge},
    {"ui_button_red", kRedEdge},
    {"ui_button_violet", Colour::Hex(0x6635a8)},
    {"ui_button_cream", kCream},
    {"ui_button_grey", Colour::Hex(0x7d746c)},
};

}  // namespace

std::string_view ButtonPicture(Tone tone) { return kLooks[static_cast<size_t>(tone)].picture; }

TextStyle TextOn(Tone tone) {
  // Cream takes the heading's ink, but at size 48 instead of 50, to match the other tones.
  return tone == Tone::kCream ? kHeading.Sized(kOutlined.size)
                              : kOutlined.OutlinedIn(kLooks[static_cast<size_t>(tone)].edge);
}

}  // namespace kit
