/*
 * Drives the mediation service from set-up to pay-out. The consent step, the first loading message
 * and a timer each lead to a delayed Initialise, whose flag lets one of them through. From then on
 * the Show methods park the caller's callbacks in members and pass the request on, and the service
 * answers with events that OnAdEvent logs and sorts by format. The handlers for video,
 * interstitial and banner run the parked callbacks and keep the banner flags in step with what is
 * on screen.
 */
#include "ads/iron_source_ads_controller.h"

#include "ads/ads_controller.h"
#include "core/message_manager.h"
#include "core/tools/player_prefs_native.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "engine/time.h"
#include "online/firebase_service_controller.h"
#include "platform/consent.h"

namespace ads {
namespace {

using core::KeshMessageType;
using Format = platform::AdEvent::Format;
using Kind = platform::AdEvent::Kind;

constexpr double kInitDelaySeconds = 0.5;
constexpr double kInitAtLatestSeconds = 180;
constexpr double kInterstitialCheckSeconds = 30;
// Searched just like a stored consent string, so it has to contain the partner id for a device
// without one to count as consenting.
constexpr std::string_view kConsentWhenNeverAsked = "NO2878";

// Sends a tally, not earnings: the revenue field holds a count of one and the currency field a
// label for quantity.
void CountForAttribution(std::string event) {
  online::CloudService().TrackAttribution({.token = std::move(event), .revenue = 1, .currency = "af_quantity"});
}

// Empties the callback before it runs, since it may well ask for the next ad.
void CallOnce(Callback& callback) {
  // An empty callback is skipped, so the event handlers need not test for one.
  if (const Callback call = std::exchange(callback, nullptr)) engine::Guarded(call);
}

std::string_view NameOf(Format format) {
  switch (format) {
    case Format::kRewardedVideo: return "Rewarded video";
    case Format::kInterstitial: return "Interstitial";
    case Format::kBanner: return "Banner";
  }
  return "";
}

std::string_view NameOf(Kind kind) {
  switch (kind) {
    case Kind::kReady: return "ready";
    case Kind::kUnavailable: return "unavailable";
    case Kind::kOpened: return "opened";
    case Kind::kShowSucceeded: return "shown";
    case Kind::kShowFailed: return "failed to show";
    case Kind::kImpression: return "impression";
    case Kind::kClicked: return "clicked";
    case Kind::kRewarded: return "rewarded";
    case Kind::kClosed: return "closed";
    case Kind::kScreenPresented: return "presented a screen";
    case Kind::kScreenDismissed: return "dismissed its screen";
    case Kind::kLeftApplication: return "left the game";
  }
  return "";
}

}  // namespace

engine::Sequence IronSourceAdsController::AwaitFirstScene() {
  co_await engine::NextFrame();
  core::Subscribe(KeshMessageType::OnLoadingCompleted, *this);
  // The subscription stays live during this wait, so the message can start the set-up earlier. The
  // timer then still fires, but Initialise turns it away.
  co_await engine::GameSeconds(kInitAtLatestSeconds);
  SetAdsTrackingAndInitIronsource();
}

void IronSourceAdsController::Handle(const core::Message&) {
  SetAdsTrackingAndInitIronsource();
  // One message is enough; later loadings need not come here.
  core::Unsubscribe(KeshMessageType::OnLoadingCompleted, *this);
}

void IronSourceAdsController::SetAdsTrackingAndInitIronsource() {
  // Several of these delayed calls may be pending at once, as nothing is checked until Initialise
  // runs.
  AfterGameSeconds(kInitDelaySeconds, [this] { Initialise(); });
}

void IronSourceAdsController::Initialise() {
  // Raised before the work begins, so a later trigger returns here and the service is set up once.
  if (std::exchange(isIronsourceInit_, true)) return;
  const bool consent = IsCMPConsent();
  // Passed on ahead of Init, so the service already has the answer when it starts.
  mediation_->SetConsent(consent);
  mediation_->Init(engine::Settings().Text("mediationAppKey"));
  engine::LogInfo("Ad consent: {}", consent);
  mediation_->LoadBanner();
  mediation_->SetListener(Bind([this](const platform::AdEvent& event) { OnAdEvent(event); }));
}

bool IronSourceAdsController::IsCMPConsent() {
  const std::string partners = core::PlayerPrefsNative::GetString(platform::kConsentStringKey, kConsentWhenNeverAsked);
  engine::LogInfo("CMPString: {}", partners);
  return partners.find(platform::kMediationPartnerId) != std::string::npos;
}

// Polls for an interstitial, since no event handler here loads the next one after a close or a
// failure. The stamp starts at 0 and moves at each look, so the first look comes just after 30
// seconds of game time and the next more than 30 seconds after that.
void IronSourceAdsController::OnUpdate() {
  if (engine::Time().Game() - timeStamp_ <= kInterstitialCheckSeconds) return;
  timeStamp_ = engine::Time().Game();
  if (!IsInterstitialAdsReady()) LoadInterstitial();
}

void IronSourceAdsController::ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed) {
  // Cleared for each video, or a reward noted for an earlier one could pay for this one.
  canReceiveReward_ = false;
  // Replaces whatever a video that failed to show has left behind, as no event clears those
  // callbacks.
  onUserEarnedReward_ = std::move(onUserEarnedReward);
  onAdClosed_ = std::move(onAdClosed);
  CountForAttribution("af_rewarded_ad_eligible");
  mediation_->ShowRewardedVideo();
}

void IronSourceAdsController::ShowInterstitial(Callback onInterstitialClose) {
  onInterstitialClose_ = std::move(onInterstitialClose);
  mediation_->ShowInterstitial();
}

void IronSourceAdsController::ShowBanner() {
  if (isBannerShowed_) return;
  // The shown flag stays false here. Once the banner has loaded, the ready event raises it and
  // sends the message.
  if (!isBannerLoaded_) return mediation_->LoadBanner();
  mediation_->DisplayBanner();
  isBannerShowed_ = true;
  core::Send(KeshMessageType::OnBannerStateChange, true);
}

// Sends no message itself, so OnBannerEvent adds one after hiding. The loaded flag is kept, which
// lets a later ShowBanner display the banner without loading it again.
void IronSourceAdsController::HideBanner() {
  isBannerShowed_ = false;
  mediation_->HideBanner();
}

void IronSourceAdsController::OnAdEvent(const platform::AdEvent& event) {
  engine::LogInfo("{} {}{}{}", NameOf(event.format), NameOf(event.kind), event.details.empty() ? "" : ": ",
                  event.details);
  // Goes by the data attached and not by the kind of event, and comes before the switch because
  // every case returns.
  if (event.impression) LogImpression(*event.impression);
  switch (event.format) {
    case Format::kRewardedVideo: return OnVideoEvent(event.kind);
    case Format::kInterstitial: return OnInterstitialEvent(event.kind);
    case Format::kBanner: return OnBannerEvent(event.kind);
  }
}

void IronSourceAdsController::OnVideoEvent(Kind kind) {
  if (kind == Kind::kReady) CountForAttribution("af_rewarded_api_called");
  // Only noted here; the reward is paid when the video closes, so the callback does not run while
  // the video is still up.
  if (kind == Kind::kRewarded) canReceiveReward_ = true;
  if (kind != Kind::kClosed) return;
  // Taken out before the reward runs, because that callback may call ShowVideoAds and so replace
  // onAdClosed_. The old video's close callback then still runs, and the new one waits for its own
  // video.
  Callback closed = std::exchange(onAdClosed_, nullptr);
  if (canReceiveReward_) CallOnce(onUserEarnedReward_);
  CallOnce(closed);
  CountForAttribution("af_rewarded_ad_displayed");
}

void IronSourceAdsController::OnInterstitialEvent(Kind kind) {
  if (kind == Kind::kReady) CountForAttribution("af_inters_api_called");
  if (kind == Kind::kOpened) CountForAttribution("af_inters_displayed");
  // A failed show counts as a close, so a caller waiting to go on is not left hanging.
  if (kind == Kind::kClosed || kind == Kind::kShowFailed) CallOnce(onInterstitialClose_);
}

void IronSourceAdsController::OnBannerEvent(Kind kind) {
  if (kind == Kind::kUnavailable) {
    isBannerLoaded_ = false;
    core::Send(KeshMessageType::OnBannerStateChange, false);
  } else if (kind == Kind::kReady) {
    // Set before the rules are asked: a ShowBanner call made from there returns at once, and a
    // HideBanner call lowers the flag again for the test below.
    isBannerLoaded_ = isBannerShowed_ = true;
    core::Send(KeshMessageType::OnBannerStateChange, true);
    // A banner shows itself as it loads, and during an ad-free spell the rules would leave it up, even over the board.
    Ads().IsAdFree() ? HideBanner() : Ads().ShowBannerAds();
    // Or the menus would go on making room for it.
    if (!isBannerShowed_) core::Send(KeshMessageType::OnBannerStateChange, false);
  }
}

void IronSourceAdsController::LogImpression(const platform::AdImpression& impression) {
  // An impression that comes without a revenue is still logged, with a value of 0.
  online::CloudService().LogEvent("ad_impression", {{"ad_platform", mediation_->Name()},
                                                    {"ad_source", impression.adNetwork},
                                                    {"ad_unit_name", impression.adUnit},
                                                    {"ad_format", impression.instanceName},
                                                    {"currency", "USD"},
                                                    {"value", impression.revenue.value_or(0)}});
}

}  // namespace ads
