// Between UTF-8 and code points. Bytes that are not UTF-8 read as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view letters);

}  // namespace engine
