// A toast that tells the player why a tap bought nothing.
#pragma once

#include <string_view>

namespace shop {

// Replaces the notice on show.
void ShowNotice(std::string_view key);

}  // namespace shop
