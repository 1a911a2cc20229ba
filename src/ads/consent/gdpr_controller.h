// The privacy step of a launch. It asks until consent has once been given, and whatever the outcome it then lets the
// first scene change go ahead and starts the ads.
#pragma once

#include "ads/iron_source_ads_controller.h"
#include "platform/consent.h"

namespace ads {

// The system's prompt about tracking across apps. This platform has none.
class ATTPermissionRequest : public engine::Component {
 public:
  engine::Sequence ShowATT() { co_await engine::NextFrame(); }
  static bool IsUserAllowAdsConsent() { return false; }
};

class GDPRController : public engine::Component {
 public:
  explicit GDPRController(engine::Ref<platform::Consent> consent) : consent_(std::move(consent)) {}

  // Has the listed devices treated as European.
  bool isDebug = false;
  std::vector<std::string> testDeviceIds;
  engine::Ref<IronSourceAdsController> ironSourceAdsController;
  engine::Ref<ATTPermissionRequest> attPermissionRequest;

  void ShowUMP();
  // `callback` runs once consent is settled, refused or cannot be asked for.
  void InitUMP(Callback callback);
  static bool IsSetConsented();

 private:
  void OnStart() override { ShowUMP(); }
  void Init();
  void OnConsentInfoUpdated(const std::string& consentError);
  void OnFormAnswered(const std::string& formError);
  void GoOn();

  engine::Ref<platform::Consent> consent_;
  Callback callback_;
};

}  // namespace ads
