// Reading the hand-written sources: lines of words, options and texts in every language, and their mistakes.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace content {

inline constexpr std::array<std::string_view, 4> kLanguages = {"en", "fr", "ja", "vi"};

// One text in every language of kLanguages.
using Phrase = std::array<std::string, kLanguages.size()>;

// A mistake in the hand-written sources, worded for whoever edits them.
struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One line of a source file: `keyword word... key=value... | English | French | Japanese | Vietnamese`.
// Asking for something that the line lacks throws a SourceError that names the file and the line.
class Line {
 public:
  Line(std::string_view text, std::string place);

  const std::string& Keyword() const { return keyword_; }
  const std::string& Word(size_t index) const;
  std::vector<std::string> WordsFrom(size_t index) const;
  bool HasWord(std::string_view word) const;

  bool Has(const std::string& key) const { return options_.contains(key); }
  const std::string& Option(const std::string& key) const;
  int Number(const std::string& key) const { return ToNumber(Option(key)); }
  int Number(const std::string& key, int fallback) const { return Has(key) ? Number(key) : fallback; }
  int NumberAt(size_t index) const { return ToNumber(Word(index)); }

  const Phrase& Text() const;

  int ToNumber(std::string_view text) const;
  // The two halves of "40x2" or "2_1_1:55".
  std::pair<std::string, int> ToPair(std::string_view text, char separator) const;
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  std::string place_;
  std::string keyword_;
  std::vector<std::string> words_;
  std::map<std::string, std::string> options_;
  Phrase text_;
};

// The lines of a file, without blank ones and comments.
std::vector<Line> ReadLines(const std::filesystem::path& file);

// Trimmed pieces; empty ones are left out.
std::vector<std::string> Split(std::string_view text, char separator);

// The pattern with its "{0}" replaced, language by language.
Phrase Fill(Phrase pattern, const Phrase& argument);

}  // namespace content
