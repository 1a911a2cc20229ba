// Sets rich text in a box: which character goes where, and at what size it all fits.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct Picture;

// Emoji and inline pictures are squares of this many font sizes.
inline constexpr float kInlinePictureSize = 1.2f;

struct TextBox {
  Vec2 size;  // a side of 0 sets no limit
  float fontSize = 0;
  Vec2 alignment;
  bool wraps = false;
  bool rich = true;

  bool operator==(const TextBox&) const = default;
};

struct TextLayout {
  struct Character {
    char32_t letter = 0;
    const Picture* picture = nullptr;  // drawn in place of the letter
    std::optional<Colour> colour = {};
    float advance = 0;  // in font sizes
    Vec2 pen = {};      // on the baseline, from the box's top left

    bool Visible() const { return letter != U' ' && letter != U'\n' && letter != U'\u00a0'; }
  };

  std::vector<Character> characters;
  float fontSize = 0;
  Vec2 extent;
};

TextLayout LayOutText(std::string_view text, const TextBox& box);

}  // namespace engine
