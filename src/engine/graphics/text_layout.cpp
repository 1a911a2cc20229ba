/*
 * Turns marked-up text into placed characters. Parse makes the list once, with known tags taken
 * out and advances measured in font sizes, so that it holds at any size. LayOutText then breaks
 * the list into lines and shrinks the font until they fit or a floor is reached. Pens are set
 * last, as the breaks move with the size.
 */
#include "engine/graphics/text_layout.h"

#include <charconv>
#include <span>

#include "engine/graphics/art.h"
#include "engine/services.h"
#include "engine/utf8.h"

namespace engine {
namespace {

using Character = TextLayout::Character;

// In font sizes. The baseline puts a line's capitals in its middle.
constexpr float kLineHeight = 1.26f;
constexpr float kBaseline = 1.0f;
constexpr float kPictureAdvance = kInlinePictureSize + 0.08f;

// Each try takes 4% off. After at most 26 the size is about 0.346 of the one asked for, under the
// 0.35 floor, and the text is accepted even if it sticks out.
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestShare = 0.35f;

constexpr std::u32string_view kNeverStartsALine =
    U"、。，．！？：；）」』】…ー〜・ぁぃぅぇぉっゃゅょァィゥェォッャュョ!?,.:;)";
constexpr std::u32string_view kNeverEndsALine = U"（「『【(";
constexpr std::u32string_view kUnseen = U"\r\u200d\ufe0f";

bool Among(std::u32string_view letters, char32_t letter) { return letters.find(letter) != std::u32string_view::npos; }

bool IsJapanese(char32_t letter) {
  return (letter >= 0x3000 && letter <= 0x9fff) || (letter >= 0xff00 && letter <= 0xffef);
}

// The bans are tested first and win. Other scripts part only after a space or hyphen, which stays
// on the upper line.
bool MayBreakBetween(char32_t before, char32_t after) {
  if (after == U' ' || Among(kNeverStartsALine, after) || Among(kNeverEndsALine, before)) return false;
  return before == U' ' || before == U'-' || IsJapanese(before) || IsJapanese(after);
}

Character CharacterFor(char32_t letter, std::optional<Colour> colour) {
  platform::Rasteriser& fonts = Platform().rasteriser;
  if (letter == U'\n') return {.letter = letter};
  if (letter == U'\u202f') letter = U'\u00a0';
  if (!fonts.HasLetter(letter)) {
    if (fonts.HasEmoji(letter)) {
      return {.letter = letter, .picture = &Art().Emoji(EncodeUtf8({&letter, 1})), .advance = kPictureAdvance};
    }
    letter = U'?';
  }
  return {.letter = letter, .colour = colour, .advance = fonts.Advance(letter)};
}

// Acts on the inside of a tag; answers false for one it does not know, which is then shown as it is.
bool ApplyTag(std::string_view tag, std::optional<Colour>& colour, std::vector<Character>& characters) {
  constexpr std::string_view kColour = "color=#", kSprite = "sprite=";
  if (tag == "/color") {
    colour.reset();
  } else if (tag.starts_with(kColour)) {
    // Unreadable digits leave this at 0.
    uint32_t rgb = 0;
    std::from_chars(tag.data() + kColour.size(), tag.data() + tag.size(), rgb, 16);
    colour = Colour::Hex(rgb);
  } else if (tag.starts_with(kSprite)) {
    const Picture* picture = Art().Require(tag.substr(kSprite.size()));
    if (picture) characters.push_back({.letter = U'\ufffc', .picture = picture, .advance = kPictureAdvance});
  } else {
    return false;
  }
  return true;
}

std::vector<Character> Parse(std::string_view text, bool rich) {
  std::vector<Character> characters;
  std::optional<Colour> colour;
  while (!text.empty()) {
    if (const size_t close = text.find('>'); rich && text.front() == '<' && close != std::string_view::npos &&
                                             ApplyTag(text.substr(1, close - 1), colour, characters)) {
      text.remove_prefix(close + 1);
      continue;
    }
    // The search starts at 1, so a '<' that opened no known tag is shown as text and each round
    // uses up at least one byte. "a<b" gives the runs "a" and "<b".
    const std::string_view run = text.substr(0, text.find('<', 1));
    for (const char32_t letter : DecodeUtf8(run)) {
      if (!Among(kUnseen, letter)) characters.push_back(CharacterFor(letter, colour));
    }
    text.remove_prefix(run.size());
  }
  return characters;
}

struct Line {
  size_t begin, end;
  float width;  // in font sizes, without the spaces at its end
};

// A word wider than the limit overflows; the caller shrinks the text until it does not.
std::vector<Line> BreakLines(std::span<const Character> characters, float limit) {
  std::vector<Line> lines;
  Line line{0, 0, 0};
  std::optional<Line> upToLastBreak;
  float pen = 0;
  for (size_t i = 0; i < characters.size(); ++i) {
    const char32_t letter = characters[i].letter;
    // The line as it stood before this character. With advances of 1 and a limit of 3, "ab cd"
    // saves {0, 3, 2} at c; c then makes the width 4, and the saved line is pushed.
    if (i > line.begin && MayBreakBetween(characters[i - 1].letter, letter)) upToLastBreak = line;
    pen += characters[i].advance;
    line.end = i + 1;
    if (letter != U' ' && letter != U'\n') line.width = pen;
    const bool overflows = line.width > limit && upToLastBreak;
    if (!overflows && letter != U'\n') continue;
    lines.push_back(overflows ? *upToLastBreak : line);
    // Goes back to the last character taken, so what followed the break is measured again on the
    // next line.
    i = lines.back().end - 1;
    line = {i + 1, i + 1, 0};
    upToLastBreak.reset();
    pen = 0;
  }
  // Pushed even when empty: a text without characters, or one ending in a newline, still has a
  // last line, and the search for the widest needs at least one.
  lines.push_back(line);
  return lines;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextBox& box) {
  TextLayout layout{.characters = Parse(text, box.rich), .fontSize = box.fontSize};
  std::vector<Line> lines;
  for (;; layout.fontSize *= kShrinkStep) {
    const bool wraps = box.wraps && box.size.x > 0;
    // The limit is in font sizes, so it grows as the font shrinks and the lines must be broken
    // again each round.
    lines = BreakLines(layout.characters, wraps ? box.size.x / layout.fontSize : std::numeric_limits<float>::max());
    const float height = static_cast<float>(lines.size()) * kLineHeight;
    layout.extent = Vec2{std::ranges::max(lines, {}, &Line::width).width, height} * layout.fontSize;
    // The empty room above the first line and below the last may stick out.
    const float inkHeight = layout.extent.y - (kLineHeight - 1) * layout.fontSize;
    const bool fits =
        (box.size.x <= 0 || layout.extent.x <= box.size.x) && (box.size.y <= 0 || inkHeight <= box.size.y);
    if (fits || layout.fontSize <= box.fontSize * kSmallestShare) break;
  }

  Vec2 pen{0, (box.size.y - layout.extent.y) * box.alignment.y + kBaseline * layout.fontSize};
  for (const Line& line : lines) {
    pen.x = (box.size.x - line.width * layout.fontSize) * box.alignment.x;
    for (size_t i = line.begin; i < line.end; ++i) {
      layout.characters[i].pen = pen;
      pen.x += layout.characters[i].advance * layout.fontSize;
    }
    pen.y += kLineHeight * layout.fontSize;
  }
  return layout;
}

}  // namespace engine
