// Every text of the game in every language, read from the "text" asset folder. The chosen language is remembered.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace engine {

struct Language {
  std::string_view name;
  std::string_view code;
};

inline constexpr std::array kLanguages{Language{"English", "en"}, Language{"French", "fr"}, Language{"Japanese", "ja"},
                                       Language{"Vietnamese", "vi"}};

class Localisation {
 public:
  using Table = std::map<std::string, std::array<std::string, kLanguages.size()>, std::less<>>;

  // Starts in the remembered language, else the device's, else English.
  explicit Localisation(platform::Platform& platform);

  std::string_view CurrentLanguage() const { return kLanguages[language_].name; }
  // Takes a language's name; an unknown one changes nothing.
  void SetLanguage(std::string_view name);

  // Null when the key has no text.
  const std::string* Find(std::string_view key) const;
  const Table& All() const { return table_; }

 private:
  platform::Preferences& preferences_;
  Table table_;
  size_t language_ = 0;
};

Localisation& Texts();

// The text of a key, or the key itself (with a warning) when it has none.
std::string Translate(std::string_view key);
std::string TranslateOr(std::string_view key, std::string_view fallback);
// Puts the arguments in place of "{0}", "{1}" and so on.
std::string Fill(std::string pattern, const std::vector<std::string>& arguments);

}  // namespace engine
