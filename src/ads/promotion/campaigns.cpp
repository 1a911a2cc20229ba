#include "ads/promotion/campaigns.h"

#include <algorithm>

namespace ads {
namespace {

constexpr size_t kLongestName = 120;

// Everything the game keeps at the top of its data folder begins with one of these, as do the copies it makes while it
// replaces a file or sets one aside. Hidden files are its own too.
constexpr std::string_view kOwnNames[] = {
    ".",
    "data.dat",
    "databackup.dat",
    "ads_data.dat",
    "ads_inhouse_data.dat",
    "testtext.dat",
    "profile_pic.png",
    "profile_name.text",
    "preferences.json",
    "native_preferences.json",
    "device_id",
};
constexpr std::string_view kOwnFolder = "sandbox";

}  // namespace

bool IsSafeCreativeName(std::string_view name) {
  // Some file systems do not tell cases apart.
  std::string lower(name);
  for (char& c : lower) {
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < ' ') return false;
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return !name.empty() && name.size() <= kLongestName && lower != kOwnFolder && !lower.ends_with(".part") &&
         std::ranges::none_of(kOwnNames, [&](std::string_view own) { return lower.starts_with(own); });
}

bool IsSafeTarget(std::string_view url) {
  return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("market://");
}

}  // namespace ads
