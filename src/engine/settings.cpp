/*
 * Turns JSON text into a flat map of typed values and reads them back by key. Overlay() parses the
 * text and Flatten() walks it, writing into the map as it goes. The first text to name a key fixes
 * its type, and the getters ask for that type through Get().
 */
#include "engine/settings.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {
namespace {

using Values = std::map<std::string, SettingsFile::Value, std::less<>>;

// Numbers become double, whether written 3 or 3.5. Null, or an array holding anything but strings,
// makes get() throw.
SettingsFile::Value ValueOf(const nlohmann::json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number()) return json.get<double>();
  if (json.is_array()) return json.get<std::vector<std::string>>();
  return json.get<std::string>();
}

void Flatten(const nlohmann::json& object, const std::string& prefix, Values& values) {
  if (!object.is_object()) throw std::runtime_error("it is not a JSON object");
  for (const auto& [name, json] : object.items()) {
    const std::string key = prefix + name;
    if (json.is_object()) {
      // {"a": {"b": 1}} ends up as the key "a.b" holding 1.0.
      Flatten(json, key + ".", values);
      continue;
    }
    SettingsFile::Value value = ValueOf(json);
    // The variant's index() tells the type held; a key not seen before is taken as it comes.
    if (const auto known = values.find(key); known != values.end() && known->second.index() != value.index()) {
      throw std::runtime_error(fmt::format("\"{}\" has the wrong type", key));
    }
    values[key] = std::move(value);
  }
}

}  // namespace

void SettingsFile::Overlay(std::string_view json, std::string_view origin) {
  try {
    Flatten(nlohmann::json::parse(json), "", values_);
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("the settings in {} are malformed: {}", origin, error.what()));
  }
}

// The reference points into the map, so a later Overlay() of the key changes what it shows.
template <class T>
const T& SettingsFile::Get(std::string_view key) const {
  const auto found = values_.find(key);
  const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  if (!value) throw std::runtime_error(fmt::format("the setting \"{}\" is missing or has the wrong type", key));
  return *value;
}

const std::string& SettingsFile::Text(std::string_view key) const { return Get<std::string>(key); }
double SettingsFile::Number(std::string_view key) const { return Get<double>(key); }
bool SettingsFile::Flag(std::string_view key) const { return Get<bool>(key); }
const std::vector<std::string>& SettingsFile::Texts(std::string_view key) const {
  return Get<std::vector<std::string>>(key);
}

}  // namespace engine
