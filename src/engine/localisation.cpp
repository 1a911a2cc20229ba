/*
 * Loads a table with a row of translations for each key and looks texts up in the chosen language.
 * The constructor reads the asset files, then settles the language from the saved preference or,
 * without one, the device. Translate and TranslateOr differ in what a missing key gives, and Fill
 * puts arguments into a text's numbered places.
 */
#include "engine/localisation.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/services.h"

namespace engine {
namespace {

constexpr std::string_view kLanguagePreference = "language";

void ReadTexts(const platform::Files& assets, const std::string& file, Localisation::Table& table) {
  try {
    // A file that cannot be read becomes empty text, which the parser rejects, so it ends in the
    // error below.
    const auto texts = nlohmann::json::parse(assets.Read(file).value_or(""));
    for (const auto& [key, translations] : texts.items()) {
      auto& row = table[key];
      // A key that lacks one of the languages makes at() throw, so a gap stops the load.
      for (size_t i = 0; i < kLanguages.size(); ++i) row[i] = translations.at(kLanguages[i].code);
    }
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error(fmt::format("the texts in {} are malformed: {}", assets.PathOf(file), error.what()));
  }
}

}  // namespace

Localisation::Localisation(platform::Platform& platform) : preferences_(platform.preferences) {
  for (const std::string& file : platform.assets.List("text")) ReadTexts(platform.assets, "text/" + file, table_);

  const std::string remembered = preferences_.GetString(kLanguagePreference);
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    // The preference holds a name, the device a code. With no match language_ keeps its initial
    // value.
    if (remembered.empty() ? kLanguages[i].code == platform.device.Language() : kLanguages[i].name == remembered) {
      language_ = i;
    }
  }
}

void Localisation::SetLanguage(std::string_view name) {
  const auto found = std::ranges::find(kLanguages, name, &Language::name);
  if (found == kLanguages.end()) return;
  language_ = found - kLanguages.begin();
  preferences_.SetString(kLanguagePreference, name);
  preferences_.Save();
}

const std::string* Localisation::Find(std::string_view key) const {
  const auto found = table_.find(key);
  return found == table_.end() ? nullptr : &found->second[language_];
}

std::string Translate(std::string_view key) {
  if (const std::string* text = Texts().Find(key)) return *text;
  LogWarning("No text for the key \"{}\"", key);
  return std::string(key);
}

std::string TranslateOr(std::string_view key, std::string_view fallback) {
  const std::string* text = Texts().Find(key);
  return text ? *text : std::string(fallback);
}

std::string Fill(std::string pattern, const std::vector<std::string>& arguments) {
  // "{0} of {1}" with 3 and 10 gives "3 of 10". Places have one digit. Jumping past the inserted
  // text keeps braces in an argument from being filled in turn.
  for (size_t at = pattern.find('{'); at != std::string::npos && at + 2 < pattern.size(); at = pattern.find('{', at)) {
    const auto index = static_cast<size_t>(pattern[at + 1] - '0');
    if (pattern[at + 2] == '}' && index < arguments.size()) {
      pattern.replace(at, 3, arguments[index]);
      at += arguments[index].size();
    } else {
      ++at;
    }
  }
  return pattern;
}

}  // namespace engine
