/*
 * Keeps the counters of rewarded placements, decides when ads may appear and passes requests to a
 * provider. Rules come from the player's class, and each is matched by name to a stored counter,
 * which holds today's views and the time of the last one. A view goes from CanShowAds through
 * ShowVideoReward to OnWatchAdsCompleted, which counts and saves it. Interstitials instead depend
 * on time and on progress counts kept in memory. Providers are gathered once, at registration, and
 * asked in that order.
 */
#include "ads/ads_controller.h"

#include "ads/string_stream.h"
#include "core/saturate.h"
#include "core/time_base.h"
#include "data/data_controller.h"
#include "engine/services.h"
#include "online/firebase_service_controller.h"

namespace ads {
namespace {

// A count this old is forgotten even within the same day.
constexpr int kStaleCountSeconds = 18 * core::kSecondsPerHour;

double Now() { return core::ToolHelper::ConvertToUnixTimeNow(); }

// Null when no entry has the name.
template <class List>
auto* LastNamed(List& list, std::string_view adsName) {
  // Searches from the back, so that the later of two entries with one name is found. It serves
  // both rules and counters.
  const auto found = std::find_if(list.rbegin(), list.rend(), [&](auto& entry) { return entry.adsName == adsName; });
  return found == list.rend() ? nullptr : &*found;
}

std::vector<AdsData> FreshCounters() {
  std::vector<AdsData> counters;
  for (const AdsSetting& rule : PlayerClass().GetAdsSettings().adsSettings) counters.push_back({rule.adsName});
  return counters;
}

// A count still below its threshold is kept and goes on building towards the next interstitial.
void ResetIfReached(int& count, int threshold) {
  if (count >= threshold) count = 0;
}

}  // namespace

// The order of the children becomes the order of asking, and the first provider found is the one
// that gets the banner.
void AdsController::OnRegistration() {
  for (const auto& child : Owner().Children()) {
    if (auto provider = child->Get<IAdsInterface>()) adsController_.push_back(std::move(provider));
  }
}

void AdsController::LoadAdsData() {
  const platform::Files& files = engine::Platform().data;
  if (!files.Exists(kAdsDataFile)) return ResetData();
  try {
    // Text that cannot be parsed throws, and the handler below replaces all counters with fresh
    // ones and saves them.
    adsDataCollection_ = data::FromJson<AdsDataCollection>(ReadStringStream(files.Read(kAdsDataFile).value_or("")));
  } catch (const std::exception& error) {
    engine::LogWarning("Cannot read {}: {}", kAdsDataFile, error.what());
    ResetData();
  }
  UpdateAdsCollection();
}

// Adds counters when the rules outnumber the stored ones. With 5 stored and 7 rules, the result
// has 7 counters in the order of the rules; those whose names were stored keep their count and
// time, and stored names without a rule are dropped.
void AdsController::UpdateAdsCollection() {
  std::vector<AdsData>& stored = adsDataCollection_.adsCollection;
  std::vector<AdsData> merged = FreshCounters();
  if (stored.size() >= merged.size()) return;
  for (AdsData& counter : merged) {
    if (const AdsData* kept = LastNamed(stored, counter.adsName)) counter = *kept;
  }
  stored = std::move(merged);
}

void AdsController::SaveAdsData() const {
  engine::Platform().data.Write(kAdsDataFile, WriteStringStream(data::ToJson(adsDataCollection_)));
}

void AdsController::ResetData() {
  adsDataCollection_.adsCollection = FreshCounters();
  SaveAdsData();
}

AdsSetting AdsController::GetAdsSettingByName(std::string_view adsName) const {
  const AdsSetting* rule = LastNamed(PlayerClass().GetAdsSettings().adsSettings, adsName);
  return rule ? *rule : AdsSetting{};
}

// The throwaway is cleared at each call that finds no counter, so a change made to it is lost at
// the next such call. The reference into the collection holds only until the collection is
// rebuilt.
AdsData& AdsController::GetAdsDataByName(std::string_view adsName) {
  AdsData* counter = LastNamed(adsDataCollection_.adsCollection, adsName);
  return counter ? *counter : throwaway_ = {};
}

// After the clock has been set back, the cool-down begins again instead of lasting until the clock has caught up.
double AdsController::SecondsSinceView(std::string_view adsName) {
  const double now = Now();
  double& viewed = GetAdsDataByName(adsName).adsTimeStamp;
  // Works on a reference, so the correction stays in the counter and the result is not negative. A
  // view at 1000 with the clock now at 400 becomes a view at 400, and 0 seconds have passed.
  viewed = std::min(viewed, now);
  return now - viewed;
}

bool AdsController::CanShowAdsWithQuota(std::string_view adsName) {
  AdsData& counter = GetAdsDataByName(adsName);
  const int dayOfView = core::ToolHelper::ConvertFromUnixTime(counter.adsTimeStamp).DayOfYear();
  // Must happen before QuotaLeft, which reads the same counter; otherwise yesterday's views would
  // use up today's quota.
  if (dayOfView != core::DateTime::Now().DayOfYear()) counter.adsCount = 0;
  return QuotaLeft(adsName) > 0;
}

bool AdsController::CanShowAds(std::string_view adsName) {
  // The quota is asked first because that call also clears the count on a new day. A wait of
  // exactly the cool-down is not enough, which agrees with HasCooldown.
  return CanShowAdsWithQuota(adsName) && SecondsSinceView(adsName) > GetAdsSettingByName(adsName).adsCooldown;
}

bool AdsController::HasCooldown(std::string_view adsName) {
  const double waited = SecondsSinceView(adsName);
  // After more than 18 hours, 64,800 seconds, asking about the cool-down also clears the count.
  if (waited > kStaleCountSeconds) ResetAdsCount(adsName);
  return waited <= GetAdsSettingByName(adsName).adsCooldown;
}

int AdsController::GetAdsCooldownSecond(std::string_view adsName) {
  // A cool-down of 300 seconds with 120 passed leaves 180. Once it is over the difference is
  // negative and 0 is returned.
  return std::max(0, core::Saturate(GetAdsSettingByName(adsName).adsCooldown - SecondsSinceView(adsName)));
}

int AdsController::QuotaLeft(std::string_view adsName) {
  // Subtracts in 64 bits so that extreme values cannot overflow an int. The result is negative
  // when the count exceeds the quota, so compare it with 0 rather than testing for zero.
  return core::Saturate(int64_t{GetAdsSettingByName(adsName).adsQuota} - GetAdsDataByName(adsName).adsCount);
}

// The count and the time are both set before saving, so the file holds the complete view.
void AdsController::OnWatchAdsCompleted(std::string_view adsName) {
  AdsData& counter = GetAdsDataByName(adsName);
  counter.adsCount = core::Saturate(int64_t{counter.adsCount} + 1);
  counter.adsTimeStamp = Now();
  SaveAdsData();
  online::CloudService().LogEvent("ads_viewed", {{"source", std::string(adsName)}});
}

void AdsController::ResetAdsCoolDown(std::string_view adsName) {
  // Moves the last view back by exactly one cool-down. The count is left alone, so the quota still
  // applies, and nothing is saved here.
  GetAdsDataByName(adsName).adsTimeStamp = Now() - GetAdsSettingByName(adsName).adsCooldown;
}

void AdsController::ShowVideoReward(Callback onUserEarnedReward, Callback onAdClosed) {
  if (IAdsInterface* provider = FirstWith(&IAdsInterface::IsVideoRewardAdsReady))
    provider->ShowVideoAds(std::move(onUserEarnedReward), std::move(onAdClosed));
}

// A clock that is set back does not stretch the spell without end.
bool AdsController::IsAdFree() const {
  // Without the absolute value, a clock set back two hours would give -7200, which is below 1800,
  // and the spell would go on. As it is, 7200 is over the limit and the spell ends.
  return std::abs(Now() - engine::Prefs().GetFloat(REMOVE_ADS_TIMESTAMP)) < kAdFreeSeconds;
}

bool AdsController::IsInterstitialReady() const {
  if (IsAdFree() || !PlayerClass().SeesUnaskedAds()) return false;
  const AdsFullCondition& due = PlayerClass().GetAdsFullCondition();
  if (Now() - interstitialTimeStamp < due.TimeCheck) return false;
  // One kind of progress is enough, but it must exceed its threshold: with a threshold of 3, the
  // fourth counts.
  const bool progressed = currentDoneLevelCount > due.DoneLevelCount || currentDecorCount > due.DecorCount ||
                          currentDoneTaskCount > due.DoneTaskCount || currentToMapCount > due.ToMapCount;
  return progressed && FirstWith(&IAdsInterface::IsInterstitialAdsReady);
}

void AdsController::ShowInterstitial(Callback onInterstitialClose) {
  IAdsInterface* provider = FirstWith(&IAdsInterface::IsInterstitialAdsReady);
  // Nothing is counted or reset when no provider has one, so the progress made so far still
  // stands.
  if (!provider) return;
  provider->ShowInterstitial(std::move(onInterstitialClose));
  ++interstitialCount;
  // The gap to the next interstitial runs from the request to show this one, not from its closing.
  interstitialTimeStamp = static_cast<float>(Now());
  const AdsFullCondition& due = PlayerClass().GetAdsFullCondition();
  ResetIfReached(currentToMapCount, due.ToMapCount);
  ResetIfReached(currentDoneTaskCount, due.DoneTaskCount);
  ResetIfReached(currentDoneLevelCount, due.DoneLevelCount);
  ResetIfReached(currentDecorCount, due.DecorCount);
}

void AdsController::ShowBannerAds() {
  if (IsAdFree() || adsController_.empty()) return;
  // The scene, the player's class and the level must all agree. If one does not, a banner that is
  // already up is taken down.
  const bool due = activeBanner && PlayerClass().SeesUnaskedAds() &&
                   data::Hub().Level() >= PlayerClass().playerClassifyData->LevelBannerAds;
  due ? adsController_.front()->ShowBanner() : HideBannerAds();
}

void AdsController::HideBannerAds() {
  if (!adsController_.empty()) adsController_.front()->HideBanner();
}

IAdsInterface* AdsController::FirstWith(bool (IAdsInterface::*question)()) const {
  for (const auto& provider : adsController_) {
    // A provider that no longer exists leaves an empty Ref, which is passed over. The pointer
    // returned is not owned by the caller.
    if (provider && (provider.Get()->*question)()) return provider.Get();
  }
  return nullptr;
}

}  // namespace ads
