// The offer of half an hour without interstitials or the banner, in return for one video. It is made to players who
// have seen a few interstitials in this run and have never paid.
#pragma once

#include "core/message.h"
#include "engine/scene/object.h"

namespace ads {

class RemoveAdsIcon : public engine::Component, public core::IMessageHandle {
 public:
  static bool IsRemoveAdsActive();

  void OnClick();
  void Handle(const core::Message&) override { Owner().SetActive(IsRemoveAdsActive()); }

 private:
  void OnStart() override;
  void OnDestroy() override;
};

// Leads to the panel, at most once a day.
class RemoveAdsPopup : public engine::Component {
 public:
  static constexpr std::string_view REMOVE_ADS_POPUP_TIMESTAMP = "remove_ads_popup_timestamp";

  static bool ShouldShowRemovePopUp();

  void OnClickContinue();
  void OnClickClose();

 private:
  void OnStart() override;
};

class RemoveAdsPanel : public engine::Component {
 public:
  static constexpr std::string_view adsName = "remove_interstitial";

  engine::Ref<engine::Object> watchAdsBtn, watchAdsDisableBtn;

  void OnClickWatchAds();
  void OnClickClose();

 private:
  void OnStart() override;
};

// In remove_ads_view.cpp.
extern const engine::Template kRemoveAdsPopup, kRemoveAdsPanel;
void AddRemoveAdsIcon(engine::Object& column);

}  // namespace ads
