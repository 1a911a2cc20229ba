// The form of the ad files: a binary serialization stream (MS-NRBF) whose only object is one string.
#pragma once

#include <string>
#include <string_view>

namespace ads {

std::string WriteStringStream(std::string_view text);
// Accepts a header, a string and an end record and nothing else, and throws std::runtime_error otherwise.
// Bytes after the end record, left by an older and longer file, are ignored.
std::string ReadStringStream(std::string_view bytes);

}  // namespace ads
