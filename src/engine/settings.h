// The deployment's values, from "settings.json". Nested objects are reached by dotted keys: "sandbox.store.outcome".
// Reading a key that the built-in file lacks, or as the wrong type, throws.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class SettingsFile {
 public:
  // Lays a JSON object over the values held, key by key. Throws, naming `origin`, when the text is malformed or
  // gives a known key a value of another type.
  void Overlay(std::string_view json, std::string_view origin);

  const std::string& Text(std::string_view key) const;
  double Number(std::string_view key) const;
  bool Flag(std::string_view key) const;
  const std::vector<std::string>& Texts(std::string_view key) const;

  using Value = std::variant<std::string, double, bool, std::vector<std::string>>;

 private:
  template <class T>
  const T& Get(std::string_view key) const;

  std::map<std::string, Value, std::less<>> values_;
};

SettingsFile& Settings();

}  // namespace engine
