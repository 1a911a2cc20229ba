/*
 * Turns a label's text, or the translation of its key, into quads. Text() refreshes the
 * translation when the language has changed, Typeset() calls it and lays the text out again only
 * when the text or the box differs, and Paint() and the measuring methods start from Typeset().
 * Colours and outline play no part in the layout, so changing them costs no new one.
 */
#include "engine/graphics/label.h"

#include "engine/graphics/painter.h"
#include "engine/localisation.h"

namespace engine {
namespace {

// Letters are not snapped to pixels, which would space them unevenly; drawing them finer keeps them crisp instead.
int RasterSize(float pixels) {
  // The result is a multiple of 4, so that near sizes share letters in the atlas: 20 pixels become
  // 36, and 40 become 50 and then 52.
  constexpr float kSmall = 30, kLargest = 320;
  const float fine = std::clamp(pixels * (pixels < kSmall ? 1.8f : 1.25f), 8.f, kLargest);
  return static_cast<int>(std::ceil(fine / 4)) * 4;
}

// Where the middle of an inline picture sits above the baseline, in font sizes.
constexpr float kPictureLift = 0.37f;

}  // namespace

void Label::SetText(std::string_view text) {
  // Comes first, so that even an unchanged text stops following the language.
  key_.clear();
  if (text == text_) return;
  text_ = text;
  stale_ = true;
}

void Label::SetKey(std::string_view key, std::vector<std::string> arguments) {
  if (key.empty()) return SetText("");
  key_ = key;
  arguments_ = std::move(arguments);
  // Makes Text() translate the new key even though the language is the same.
  language_ = {};
  Text();
}

const std::string& Label::Text() {
  if (!key_.empty() && language_ != Texts().CurrentLanguage()) {
    language_ = Texts().CurrentLanguage();
    text_ = Fill(Translate(key_), arguments_);
    stale_ = true;
  }
  return text_;
}

size_t Label::CharacterCount() { return Typeset().characters.size(); }

bool Label::CharacterVisible(size_t index) { return Typeset().characters.at(index).Visible(); }

const TextLayout& Label::Typeset() {
  Text();
  const TextBox box{Owner().Size(), style.size, style.alignment, style.wraps, richText};
  // stale_ is tested first because the "or" stops early: after a changed box it would stay set and
  // cost a second layout.
  if (std::exchange(stale_, false) || box != box_) {
    box_ = box;
    layout_ = LayOutText(text_, box);
  }
  return layout_;
}

void Label::Paint(Painter& painter) {
  const TextLayout& layout = Typeset();
  const Rect box = Owner().LocalRect();
  // The rectangle is widened by the text's size on each side, since text may spill out of it.
  if (layout.characters.empty() || !painter.Sees({box.min - layout.extent, box.max + layout.extent})) return;

  const int pixelSize = RasterSize(layout.fontSize * painter.Resolution());
  const float unitsPerPixel = layout.fontSize / static_cast<float>(pixelSize);
  const int outlinePixels = static_cast<int>(std::ceil(style.outline * static_cast<float>(pixelSize)));

  // All the outlines go down first, or each would cut into the letter before it.
  for (const bool outlining : {true, false}) {
    if (outlining && outlinePixels == 0) continue;
    for (size_t i = 0; i < layout.characters.size(); ++i) {
      const TextLayout::Character& character = layout.characters[i];
      if (!character.Visible() || (outlining && character.picture)) continue;
      const Colour tint = i < characterColours.size() ? colour * characterColours[i] : colour;
      const Vec2 pen = box.min + character.pen;
      if (character.picture) {
        const Vec2 native = character.picture->Size();
        const Vec2 size = native * (layout.fontSize * kInlinePictureSize / std::max(native.x, native.y));
        const Vec2 centre = pen + Vec2{character.advance / 2, -kPictureLift} * layout.fontSize;
        painter.Quad({centre - size / 2, centre + size / 2}, painter.SpriteOf(*character.picture, size), tint);
        continue;
      }
      const Sprite sprite = painter.SpriteOfLetter(character.letter, pixelSize, outlining ? outlinePixels : 0);
      // A colour tag changes the fill only; the outline keeps the style's colour.
      const Colour ink = outlining ? style.outlineColour : character.colour.value_or(style.colour);
      painter.Quad({pen + sprite.box.min * unitsPerPixel, pen + sprite.box.max * unitsPerPixel}, sprite, tint * ink);
    }
  }
}

}  // namespace engine
