// Changes a JSON text so that it still parses. Random bytes alone would hardly ever get past the parser.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

// Drops, repeats or replaces a few values. Nothing when the text is not JSON.
std::optional<std::string> MutateJson(std::string_view text, unsigned seed);

}  // namespace fuzz
