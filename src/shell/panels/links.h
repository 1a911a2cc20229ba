// The addresses that the game opens outside itself.
#pragma once

#include <string>
#include <string_view>

namespace shell {

inline constexpr char kStorePage[] = "market://details?id=com.merge.lirra.zada.restaurant";

// Leaves only letters, digits and "-._~" as they are.
std::string PercentEncoded(std::string_view text);

// A mail to the feedback address. Its subject names the player, the device, the version and the player's type, joined
// by `separator`. Every part is encoded, so that none can cut the link short or add a field to it.
std::string FeedbackMail(std::string_view separator, std::string_view body);

}  // namespace shell
