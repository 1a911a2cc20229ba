// Text in a rectangle: wrapped at spaces (and between Japanese letters), outlined, and shrunk until it fits.
// It understands <color=#RRGGBB>...</color> and <sprite=picture>, and draws emoji.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/graphic.h"
#include "engine/graphics/text_layout.h"

namespace engine {

struct TextStyle {
  float size = 40;
  Colour colour = kWhite;
  Colour outlineColour = kWhite;
  float outline = 0;  // as a fraction of the size
  Vec2 alignment = kCentre;
  bool wraps = false;

  // A copy with one field changed.
  template <class T>
  constexpr TextStyle With(T TextStyle::* field, T value) const {
    TextStyle changed = *this;
    changed.*field = value;
    return changed;
  }
  constexpr TextStyle Sized(float fontSize) const { return With(&TextStyle::size, fontSize); }
  constexpr TextStyle Coloured(Colour fill) const { return With(&TextStyle::colour, fill); }
  constexpr TextStyle OutlinedIn(Colour edge) const { return With(&TextStyle::outlineColour, edge); }
  constexpr TextStyle Aligned(Vec2 place) const { return With(&TextStyle::alignment, place); }
  constexpr TextStyle Wrapped() const { return With(&TextStyle::wraps, true); }
};

class Label : public Graphic {
 public:
  explicit Label(const TextStyle& look = {}) : style(look) {}

  TextStyle style;
  bool richText = true;  // off for what the player or a server wrote
  // When not empty, tints the characters one by one (tags do not count).
  std::vector<Colour> characterColours;

  // Shows the text as it is.
  void SetText(std::string_view text);
  // Shows a key's translation, following the language when it changes.
  void SetKey(std::string_view key, std::vector<std::string> arguments = {});
  const std::string& Text();

  size_t CharacterCount();
  // False for spaces and line breaks.
  bool CharacterVisible(size_t index);
  // The room the text takes as it is drawn. A side of the rectangle that is 0 sets no limit.
  Vec2 TextSize() { return Typeset().extent; }
  // The size the text is drawn at, after shrinking.
  float FittedSize() { return Typeset().fontSize; }

  void Paint(Painter& painter) override;

 private:
  const TextLayout& Typeset();

  std::string text_, key_;
  std::vector<std::string> arguments_;
  std::string_view language_;
  TextLayout layout_;
  TextBox box_;
  bool stale_ = true;
};

}  // namespace engine
