/*
 * Plays test ads as timed sequences. A load waits, then marks its format as ready or reports why
 * it is not; showing a full-screen ad builds a screen, counts it down and reports each stage to
 * one listener. The ready flags set by the loads decide whether a later show is accepted, and
 * screen_ holds the full-screen ad now running, so a second one is refused until it is gone.
 */
#include "sandbox/sandbox_ads.h"

#include "engine/settings.h"
#include "engine/time.h"

namespace sandbox {
namespace {

using platform::AdEvent;

constexpr double kLoadSeconds = 0.2;
constexpr float kAdSeconds = 3;

std::string UnitOf(AdEvent::Format format) {
  switch (format) {
    case AdEvent::Format::kRewardedVideo: return "rewardedVideo";
    case AdEvent::Format::kInterstitial: return "interstitial";
    case AdEvent::Format::kBanner: return "banner";
  }
  return "";
}

const std::string& OutcomeOf(AdEvent::Format format) {
  return engine::Settings().Text("sandbox.ads." + UnitOf(format));
}

}  // namespace

void SandboxAds::Init(std::string_view /*appKey*/) {
  initialised_ = true;
  Run(Load(Format::kRewardedVideo));
}

engine::Sequence SandboxAds::Load(Format format) {
  co_await engine::RealSeconds(kLoadSeconds);
  // A stalled load leaves before touching a flag or telling the listener, so an earlier ready
  // state stays as it was.
  if (OutcomeOf(format) == "stall") co_return;
  const bool filled = initialised_ && OutcomeOf(format) != "noFill";
  if (format == Format::kRewardedVideo) videoReady_ = filled;
  if (format == Format::kInterstitial) interstitialReady_ = filled;
  if (!filled) {
    Tell(format, Kind::kUnavailable, initialised_ ? "no fill" : "not initialised");
    co_return;
  }
  // Decided before banner_ is filled, as afterwards a first load and a reload look the same. Only
  // the load that builds the banner reports an impression.
  const bool newBanner = format == Format::kBanner && !banner_;
  if (newBanner) banner_ = BuildBanner();
  if (format == Format::kBanner) DisplayBanner();
  Tell(format, Kind::kReady);
  if (newBanner) TellImpression(format);
}

void SandboxAds::Show(Format format, bool loaded) {
  if (!loaded || screen_.object) return TellLater(format, Kind::kShowFailed, "no ad is ready");
  if (OutcomeOf(format) == "showFails") return TellLater(format, Kind::kShowFailed, "the sandbox is set to fail");
  skipped_ = false;
  screen_ = BuildScreen(format);
  Run(Play(format));
}

engine::Sequence SandboxAds::Play(Format format) {
  const bool video = format == Format::kRewardedVideo;
  float played = 0;
  const auto showProgress = [&] {
    // After 1.2 of the 3 seconds the bar ends at 0.4 of its track, and the 1.8 seconds left are
    // rounded up to show 2.
    screen_.progress->anchorMax.x = played / kAdSeconds;
    const auto secondsLeft = static_cast<int>(std::ceil(kAdSeconds - played));
    screen_.status->SetKey(video ? "sandbox_ad_reward_in" : "sandbox_ad_closes_in", {std::to_string(secondsLeft)});
  };
  showProgress();
  co_await engine::NextFrame();
  Tell(format, Kind::kOpened);
  // A video is reported as unavailable while it plays, matching IsRewardedVideoAvailable, which is
  // false as long as screen_ is filled.
  Tell(format, video ? Kind::kUnavailable : Kind::kShowSucceeded);
  TellImpression(format);

  while (played < kAdSeconds && !skipped_) {
    showProgress();
    co_await engine::NextFrame();
    // A pause only stops the count. The loop keeps running, so a tap on the close button still
    // ends a paused ad.
    if (!paused_) played += engine::Time().RealDelta();
  }

  if (video && !skipped_) Tell(format, Kind::kRewarded);
  // Emptied before the last events go out, so a listener that shows the next ad on hearing kReady
  // or kClosed is not refused for an ad still on screen.
  std::exchange(screen_, {}).object->Destroy();
  // The next video has loaded behind this one.
  if (video) Tell(format, Kind::kReady);
  Tell(format, Kind::kClosed);
}

void SandboxAds::DisplayBanner() {
  if (banner_) banner_->SetActive(true);
}

void SandboxAds::HideBanner() {
  if (banner_) banner_->SetActive(false);
}

void SandboxAds::OnBannerTapped() {
  for (const Kind kind : {Kind::kClicked, Kind::kScreenPresented, Kind::kLeftApplication, Kind::kScreenDismissed})
    Tell(Format::kBanner, kind);
}

void SandboxAds::TellImpression(Format format) {
  const platform::AdImpression impression{Name(), UnitOf(format), personalised_ ? "personalised" : "contextual", 0};
  if (listener_) listener_({.format = format, .kind = Kind::kImpression, .impression = impression});
}

void SandboxAds::Tell(Format format, Kind kind, std::string details) {
  if (listener_) listener_({format, kind, std::move(details)});
}

void SandboxAds::TellLater(Format format, Kind kind, std::string details) {
  // Everything is captured by copy, because the arguments are gone when the timer fires.
  AfterRealSeconds(0, [=, this] { Tell(format, kind, details); });
}

}  // namespace sandbox
