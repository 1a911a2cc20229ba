// Just enough XML to walk our own SVG sheets. Everything is a view into the text being read.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct Tag {
  std::string_view text;  // from "<" to ">"

  std::string_view Name() const;
  bool Closes() const { return text.starts_with("</"); }
  bool ClosesItself() const { return text.ends_with("/>"); }
  // Empty when absent.
  std::string_view Attribute(std::string_view name) const;
  float Number(std::string_view name, float fallback = 0) const;
};

// Moves `rest` past its next tag, skipping comments.
std::optional<Tag> TakeTag(std::string_view& rest);
// Moves `rest`, which follows `opening`, past that element's end and answers the whole element.
std::string_view TakeElement(const Tag& opening, std::string_view& rest);

std::vector<float> ReadNumbers(std::string_view text);

// One step of a "transform" or "filter" attribute, such as rotate(30 64 64).
struct Call {
  std::string_view name;
  std::vector<float> arguments;

  float Argument(size_t index, float fallback = 0) const {
    return index < arguments.size() ? arguments[index] : fallback;
  }
};
std::vector<Call> ReadCalls(std::string_view text);
Transform ReadTransform(std::string_view text);

std::string_view Trimmed(std::string_view text);

}  // namespace engine
