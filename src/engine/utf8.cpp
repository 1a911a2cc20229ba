/*
 * Turns UTF-8 into code points by taking one letter at a time off the front of a view, and back by
 * splitting each code point into six-bit groups.
 */
#include "engine/utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

// Takes one letter off the front of a text that is not empty.
char32_t TakeLetter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading one bits give the length: none for ASCII, two to four for a longer letter. For
  // 0xE2 the length is 3, and the mask 0x7f >> 3 keeps the low four bits, 2.
  const int length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t letter = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence stays in the text and starts the next letter: E2 41 reads
    // as U+FFFD, then "A".
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    letter = letter << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  // Surrogates, values past U+10FFFF and overlong forms are refused; C0 80 gives 0, below the 0x80
  // that two bytes must reach.
  const bool surrogate = letter >= 0xd800 && letter <= 0xdfff;
  return letter < kSmallestOfLength[length] || letter > 0x10ffff || surrogate ? kReplacement : letter;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string letters;
  while (!text.empty()) letters += TakeLetter(text);
  return letters;
}

std::string EncodeUtf8(std::u32string_view letters) {
  std::string text;
  for (const char32_t letter : letters) {
    const int trailing = (letter >= 0x80) + (letter >= 0x800) + (letter >= 0x10000);
    // The cast below keeps the low byte, so the shift yields 0xC0, 0xE0 or 0xF0 for one, two or
    // three trailing bytes.
    const unsigned leadBits = trailing == 0 ? 0 : 0xff80 >> trailing;
    text += static_cast<char>(leadBits | letter >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (letter >> 6 * i & 0x3f));
  }
  return text;
}

}  // namespace engine
