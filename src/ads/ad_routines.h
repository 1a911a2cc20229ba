// The two ways in which a feature shows an ad.
//
//   ads::ShowRewardedVideo(*this, {.placement = kPlacement, .grant = GrantFreeEnergy, .onGranted = [this] { Close();
//   }}); ads::AfterInterstitial(*this, [this] { DoFinish(); });
#pragma once

#include "ads/ads_controller.h"

namespace ads {

// The placement's rules allow a view now, and a video is ready.
bool CanOfferVideo(std::string_view placement);

struct RewardedVideo {
  // From the end of the video to the grant. The short one is 0.15 s of game time.
  enum class Delay { kShort, kOneFrame, kNone };
  // When the view is counted against the placement.
  enum class Record { kBeforeGrant, kAfterGrant, kNever };

  std::string placement;
  Delay delay = Delay::kShort;
  Record record = Record::kBeforeGrant;

  // The steps, in order; any may be empty. The two that begin with "on" are the widget's, and are skipped once it is
  // destroyed. `grant` runs whatever has become of the widget, so it must hold values and Refs, never `this`.
  Callback onEarned = {};
  Callback grant = {};
  Callback onGranted = {};
  // The widget's too: runs in place of all three when the player leaves early.
  Callback onSkipped = {};
};

// Grants exactly once if the video is watched through. When no video is ready or it fails to show, nothing is called.
// Whether the placement allows a view is for the offer to check.
void ShowRewardedVideo(engine::Component& widget, RewardedVideo video);

// The same reward, counted as a view, for a player who has paid instead of watching.
void RewardWithoutVideo(engine::Component& widget, RewardedVideo video);

// Goes on at once, or after an interstitial when one is due; but not if `owner` is destroyed meanwhile.
void AfterInterstitial(engine::Component& owner, Callback goOn);

}  // namespace ads
