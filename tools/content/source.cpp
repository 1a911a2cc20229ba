/*
 * Reads the line format of the hand-written files. ReadLines drops blank and comment lines and
 * builds a Line from each of the rest; its constructor sorts the pieces that Split cuts into
 * keyword, words, options and texts. Callers then ask for parts by index or key, and a missing
 * part or a malformed number ends in Fail, which puts the file and line before the message.
 */
#include "source.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>

namespace content {

Line::Line(std::string_view text, std::string place) : place_(std::move(place)) {
  const std::vector<std::string> columns = Split(text, '|');
  // Split leaves out empty columns, so a text with one blank translation has too few and fails as
  // well.
  if (columns.size() != 1 && columns.size() != 1 + text_.size()) Fail("a text needs all four languages");
  std::copy(columns.begin() + 1, columns.end(), text_.begin());

  for (const std::string& word : Split(columns.front(), ' ')) {
    const size_t equals = word.find('=');
    if (keyword_.empty()) {
      keyword_ = word;
    } else if (equals != std::string::npos && equals > 0) {
      options_[word.substr(0, equals)] = word.substr(equals + 1);
    } else {
      // A word that starts with = is no option but stays a word, as the board mark in =2_1_1
      // needs.
      words_.push_back(word);
    }
  }
}

const std::string& Line::Word(size_t index) const {
  if (index >= words_.size()) Fail("the line is too short");
  return words_[index];
}

std::vector<std::string> Line::WordsFrom(size_t index) const {
  // An index just past the last word is allowed and gives an empty list.
  if (index > words_.size()) Fail("the line is too short");
  return {words_.begin() + static_cast<std::ptrdiff_t>(index), words_.end()};
}

bool Line::HasWord(std::string_view word) const { return std::ranges::find(words_, word) != words_.end(); }

const std::string& Line::Option(const std::string& key) const {
  if (!Has(key)) Fail(fmt::format("{}= is missing", key));
  return options_.at(key);
}

const Phrase& Line::Text() const {
  // The constructor takes the four languages together or not at all, so the first speaks for the
  // rest.
  if (text_.front().empty()) Fail("the text is missing");
  return text_;
}

int Line::ToNumber(std::string_view text) const {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up: 12x stops at the x and fails, as do an empty text and a number
  // too large for an int.
  if (error != std::errc() || end != text.data() + text.size()) Fail(fmt::format("'{}' is not a number", text));
  return number;
}

std::pair<std::string, int> Line::ToPair(std::string_view text, char separator) const {
  const std::vector<std::string> halves = Split(text, separator);
  if (halves.size() != 2) Fail(fmt::format("'{}' should be two values around '{}'", text, separator));
  return {halves[0], ToNumber(halves[1])};
}

void Line::Fail(std::string_view message) const { throw SourceError(fmt::format("{}: {}", place_, message)); }

std::vector<Line> ReadLines(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw SourceError(fmt::format("cannot read {}", file.string()));
  std::vector<Line> lines;
  int number = 0;
  for (std::string text; std::getline(stream, text);) {
    // Skipped lines count too, so that the place matches the line an editor shows.
    ++number;
    const size_t first = text.find_first_not_of(" \r");
    if (first == std::string::npos || text[first] == '#') continue;
    lines.emplace_back(text, fmt::format("{}:{}", file.filename().string(), number));
  }
  return lines;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find(separator));
    // Removes the separator along with the piece; the last piece has none, and min keeps the cut
    // inside the text.
    text.remove_prefix(std::min(text.size(), piece.size() + 1));
    const size_t first = piece.find_first_not_of(" \r");
    if (first != std::string_view::npos)
      pieces.emplace_back(piece.substr(first, piece.find_last_not_of(" \r") - first + 1));
  }
  return pieces;
}

Phrase Fill(Phrase pattern, const Phrase& argument) {
  constexpr std::string_view kSlot = "{0}";
  for (size_t language = 0; language < pattern.size(); ++language) {
    const size_t slot = pattern[language].find(kSlot);
    if (slot != std::string::npos) pattern[language].replace(slot, kSlot.size(), argument[language]);
  }
  return pattern;
}

}  // namespace content
