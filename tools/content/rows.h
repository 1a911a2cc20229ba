// Writing the game's JSON tables as the tool lays them out, with one entry to a line.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace content {

// Keeps fields in the order they are written, which makes a row easy to read.
using Json = nlohmann::ordered_json;

inline Json KeyValue(std::string_view key, std::string_view value) { return {{"Key", key}, {"Value", value}}; }
inline Json KeyValue(std::string_view key, int value) { return KeyValue(key, std::to_string(value)); }

inline std::string TablePath(std::string_view key) { return "assets/tables/" + std::string(key) + ".json"; }

// An array or an object with one entry on each line, so that a change shows as a small diff.
inline std::string OnePerLine(const Json& entries) {
  std::string text = entries.is_object() ? "{" : "[";
  std::string_view separator = "\n";
  for (const auto& entry : entries.items()) {
    text += separator;
    if (entries.is_object()) text += Json(entry.key()).dump() + ": ";
    text += entry.value().dump();
    separator = ",\n";
  }
  return text + (entries.is_object() ? "\n}\n" : "\n]\n");
}

}  // namespace content
