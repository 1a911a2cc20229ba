// The campaigns that promote our other games, as their server describes them, and what may be trusted of them.
#pragma once

#include <optional>
#include <vector>

#include "data/json.h"

namespace ads {

namespace creative {
inline constexpr std::string_view kIcon = "1";
inline constexpr std::string_view kPortraitImage = "4", kLandscapeImage = "5";
inline constexpr std::string_view kPortraitVideo = "6", kLandscapeVideo = "7";
}  // namespace creative

// One creative. When it is listed for showing, it takes its campaign's link and id.
struct AdsElement {
  std::string type, url;
  std::string name;  // of its file in the data folder
  std::string targetUrl, id;
  JSON_FIELDS(type, url, name, targetUrl, id)
};

struct AdsCampaign {
  std::string id, pknId, targetUrl;
  std::vector<AdsElement> arrImages;
  int64_t time = 0;  // its version
  JSON_FIELDS(id, pknId, targetUrl, arrImages, time)
};

struct AdsCampaignCollection {
  int code = 0;
  std::optional<std::vector<AdsCampaign>> result;
  JSON_FIELDS(code, result)
};

struct AdsCampaignStatus {
  static constexpr int kShown = 1, kClicked = 2;

  std::string appId, deviceId, campId;
  int os = 0, act = 0, type = 0;
  JSON_FIELDS(appId, deviceId, campId, os, act, type)
};

// A plain file name that is none of the game's own files or folders.
bool IsSafeCreativeName(std::string_view name);
// A web page or a store page.
bool IsSafeTarget(std::string_view url);

}  // namespace ads
