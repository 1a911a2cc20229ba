/*
 * Keeps the list of campaigns and their creatives on disk, and picks from them what to show.
 * Refresh loads the stored list, asks the server for a new one, compares the two, replaces the
 * list and then downloads what is needed. The showing methods use only campaigns and the files
 * present, so a creative can be offered as soon as its file is written. Reports are sent off
 * without holding up the ad.
 */
#include "ads/promotion/zorb_ads_controller.h"

#include "ads/promotion/zorb_ads.h"
#include "ads/string_stream.h"
#include "core/tool_helper.h"
#include "data/records/key_value.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "online/wire_records.h"

namespace ads {
namespace {

using engine::LogError;
using engine::LogInfo;
using engine::Settings;

constexpr double kSecondsBeforeFetch = 4;
// 64 shifted by 20 bits is 67,108,864 bytes, the limit handed to each download.
constexpr size_t kLargestCreative = size_t{64} << 20;
// A download may take this many times as long as a plain request.
constexpr double kDownloadPatience = 10;

platform::Files& Folder() { return engine::Platform().data; }
bool Online() { return engine::Platform().device.NetworkReachable(); }
double TimeOut() { return Settings().Number("campaignTimeoutSeconds"); }
bool IsAvailable(const AdsElement& element) {
  // The name is checked again here because existence alone proves little: a creative called
  // "data.dat" would otherwise pass as soon as the game had saved.
  return IsSafeCreativeName(element.name) && Folder().Exists(element.name);
}
// A creative under a refused name is never fetched, so its campaign does not wait for it.
bool NeedsNoDownload(const AdsElement& element) {
  return !IsSafeCreativeName(element.name) || Folder().Exists(element.name);
}

}  // namespace

void ZorbAdsController::LoadStored() {
  // Emptied first, so a missing or damaged file leaves a list without a result, which the other
  // methods read as having no ads.
  campaigns = {};
  if (!Folder().Exists(kCampaignsFile)) return;
  try {
    campaigns = data::FromJson<AdsCampaignCollection>(ReadStringStream(Folder().Read(kCampaignsFile).value_or("")));
  } catch (const std::exception& error) {
    LogError("The stored campaigns are damaged: {}", error.what());
  }
}

// Both the id and the time must match a stored campaign. A new time, or one missing file, makes
// Refresh download all the creatives of that campaign again.
bool ZorbAdsController::IsCached(const AdsCampaign& campaign) const {
  const auto sameVersion = [&](const AdsCampaign& stored) {
    return stored.id == campaign.id && stored.time == campaign.time;
  };
  return campaigns.result && std::ranges::any_of(*campaigns.result, sameVersion) &&
         std::ranges::all_of(campaign.arrImages, NeedsNoDownload);
}

engine::Sequence ZorbAdsController::Refresh() {
  co_await engine::GameSeconds(kSecondsBeforeFetch);
  // Until this line has run there is no list, so nothing is offered in the first four game
  // seconds.
  LoadStored();
  const std::string url = fmt::format("{}/api/camp/get?appId={}&os={}", Settings().Text("campaignUrl"),
                                      Settings().Text("campaignAppId"), online::SystemCode());
  const platform::WebResponse answer = co_await engine::Fetch({.url = url, .timeoutSeconds = TimeOut()});
  // Leaving here, or at the two returns below, keeps the stored list in use.
  if (!answer.Succeeded()) co_return LogInfo("No campaigns were fetched: {}", answer.error);

  AdsCampaignCollection fetched;
  try {
    fetched = data::FromJson<AdsCampaignCollection>(answer.body);
  } catch (const data::JsonError& error) {
    co_return LogError("The campaigns do not parse: {}", error.what());
  }
  // A missing result changes nothing, but a result that is an empty array replaces the stored list
  // and so ends all campaigns.
  if (!fetched.result) co_return;

  std::vector<AdsElement> wanted;
  // This must come before campaigns is replaced, or each campaign would be compared with itself
  // and no new version noticed. The elements are copied, since fetched is moved from afterwards.
  for (const AdsCampaign& campaign : *fetched.result) {
    if (!IsCached(campaign)) wanted.insert(wanted.end(), campaign.arrImages.begin(), campaign.arrImages.end());
  }
  campaigns = std::move(fetched);
  // Saved before the downloads. If they are cut short, IsAvailable hides the creatives without a
  // file, and IsCached asks for them again at the next Refresh.
  Folder().Write(kCampaignsFile, WriteStringStream(data::ToJson(campaigns)));
  for (const AdsElement& element : wanted) co_await Download(element);
}

// The element is taken by value, so the coroutine has its own copy across the wait.
engine::Sequence ZorbAdsController::Download(AdsElement element) {
  if (!IsSafeCreativeName(element.name)) co_return LogError("A creative may not be named \"{}\"", element.name);
  // With a campaignTimeoutSeconds of 8, a creative gets 80 seconds.
  const platform::WebResponse answer = co_await engine::Fetch(
      {.url = element.url, .timeoutSeconds = TimeOut() * kDownloadPatience, .maxResponseBytes = kLargestCreative});
  if (!answer.Succeeded()) co_return LogError("The creative {} was not downloaded: {}", element.name, answer.error);
  if (!Folder().Write(element.name, answer.body)) LogError("Fail to cache ads {}", element.name);
}

std::vector<AdsElement> ZorbAdsController::GetAdsElementWithType(std::string_view type) const {
  std::vector<AdsElement> available;
  if (!campaigns.result) return available;
  for (const AdsCampaign& campaign : *campaigns.result) {
    for (const AdsElement& element : campaign.arrImages) {
      if (element.type == type && IsAvailable(element)) {
        // Report sends the element's id as the campaign id, so the campaign's own must be filled
        // in here.
        available.push_back({element.type, element.url, element.name, campaign.targetUrl, campaign.id});
      }
    }
  }
  return available;
}

std::vector<AdsElement> ZorbAdsController::Either(std::string_view first, std::string_view second) const {
  std::vector<AdsElement> both = GetAdsElementWithType(first);
  std::ranges::move(GetAdsElementWithType(second), std::back_inserter(both));
  return both;
}

bool ZorbAdsController::IsVideoRewardAdsReady() {
  return !Either(creative::kLandscapeVideo, creative::kPortraitVideo).empty() && (Online() || canShowRewardOffline);
}

void ZorbAdsController::ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed) {
  // The exchange runs only when offline, so showing a video online does not use up the allowance.
  // On an early return neither callback is called; a caller that waits for one must ask
  // IsVideoRewardAdsReady() first.
  if (!Online() && !std::exchange(canShowRewardOffline, false)) return;
  const std::vector<AdsElement> videos = Either(creative::kLandscapeVideo, creative::kPortraitVideo);
  if (videos.empty()) return;
  const AdsElement video = core::ToolHelper::GetRandomInList(videos);
  ZorbVideoAds::Spawn(video, std::move(onUserEarnedReward), std::move(onAdClosed));
  Report(video, AdsCampaignStatus::kShown);
}

void ZorbAdsController::ShowInterstitial(Callback onIntersAdsClosed) {
  const std::vector<AdsElement> images = Either(creative::kLandscapeImage, creative::kPortraitImage);
  if (images.empty()) return;
  const AdsElement image = core::ToolHelper::GetRandomInList(images);
  ZorbInterstitialAds::Spawn(image, std::move(onIntersAdsClosed));
  Report(image, AdsCampaignStatus::kShown);
}

void ZorbAdsController::LoadRewardedVideo() {
  throw std::logic_error("cross-promotion videos are not loaded on request");
}

void ZorbAdsController::LoadInterstitial() {
  throw std::logic_error("cross-promotion images are not loaded on request");
}

void ZorbAdsController::Report(const AdsElement& element, int act) {
  // The type is text in the campaigns but a number in the report: "6" is sent as 6.
  UpdateAdsCampaign(element.id, act, data::ParseInt(element.type));
}

void ZorbAdsController::UpdateAdsCampaign(const std::string& campId, int act, int type) {
  // The values are matched by position to the fields of AdsCampaignStatus. The last three are all
  // int, so swapping them would still compile.
  RunAsync(Send({Settings().Text("campaignAppId"), online::DeviceId(), campId, online::SystemCode(), act, type}));
}

engine::Sequence ZorbAdsController::Send(AdsCampaignStatus status) {
  const platform::WebResponse answer =
      co_await engine::Fetch({.url = Settings().Text("campaignUrl") + "/api/camp/update",
                              .method = "POST",
                              .headers = {{"Content-Type", "application/json"}},
                              .body = data::ToJson(status),
                              .timeoutSeconds = TimeOut()});
  // The answer is only logged; a report that fails is not sent again.
  LogInfo("Status Code: {}", answer.status);
}

}  // namespace ads
