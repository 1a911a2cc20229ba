// Reads the preferences that the system's own side of the app writes. Never throws: without them, or on any error,
// the default is the answer.
#pragma once

#include <string>
#include <string_view>

namespace core::PlayerPrefsNative {

std::string GetString(std::string_view key, std::string_view valueDefault);
int GetInt(std::string_view key, int valueDefault);

}  // namespace core::PlayerPrefsNative
