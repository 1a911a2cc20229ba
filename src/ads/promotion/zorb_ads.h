// The three ways a campaign's creative is shown. A creative that cannot be decoded leaves its place empty, and the ad
// counts down and closes as usual.
#pragma once

#include "ads/ads_interface.h"
#include "ads/promotion/campaigns.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "platform/video.h"

namespace ads {

// A tap opens the campaign's link; the click is reported when the player comes back.
class ZorbAd : public engine::Component {
 public:
  AdsElement adsData;
  engine::Ref<engine::Image> adsImage;

  void OnClickAds();

 protected:
  // Answers whether there is a picture to see.
  bool ShowImage();

 private:
  void OnApplicationPause(bool paused) override { OnApplicationFocus(!paused); }
  void OnApplicationFocus(bool focused) override;

  bool shouldUpdateAdsStatus_ = false;
};

// A picture that stops game time, and can be closed after three seconds.
class ZorbInterstitialAds : public ZorbAd {
 public:
  engine::Ref<engine::Object> closeBtn;

  static void Spawn(AdsElement element, Callback onIntersAdsClosed);
  void OnClickClose();

 private:
  void OnStart() override;

  Callback onIntersAdsClosed_;
};

// A film that pays once it has run for ten seconds.
class ZorbVideoAds : public ZorbAd {
 public:
  engine::Ref<engine::Object> closeBtn, installBtn;
  engine::Ref<engine::Label> countDownText;
  engine::Ref<engine::Image> countDownCircle;

  static void Spawn(AdsElement element, Callback onCloseAndReward, Callback onClose);
  void OnClickClose();

 private:
  void OnStart() override;
  void OnUpdate() override;
  engine::Sequence CountDown();

  std::unique_ptr<platform::Video> videoPlayer_;
  Callback onCloseAndReward_, onClose_;
  double startedAt_ = 0;
  int eslapseTime_ = 0;
};

// A small picture that joins a menu after a while, for players who are online and well under way.
class ZorbAdsIcon : public ZorbAd {
 public:
  float delay = 10;

 private:
  void OnStart() override;
  void Show();
};

// In zorb_ads_view.cpp.
engine::Template InterstitialView(bool landscape);
engine::Template VideoView(bool landscape);
void AddPromotionIcon(engine::Object& column);

}  // namespace ads
