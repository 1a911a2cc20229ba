// The ads on their sandbox service, with the managers they lean on and no scene, so that no tutorial gets in the way.
#pragma once

#include "ads/ad_objects.h"
#include "ads/ad_routines.h"
#include "ads/iron_source_ads_controller.h"
#include "core/message_manager.h"
#include "data/data_controller.h"
#include "engine/services.h"
#include "online/firebase_service_controller.h"
#include "sandbox/event_log.h"
#include "sandbox/sandbox_ads.h"
#include "sandbox/sandbox_attribution.h"
#include "sandbox/sandbox_cloud.h"
#include "support/rig.h"

namespace test {

class AdsRig : public Rig {
 public:
  explicit AdsRig(std::string settings = "{}") : Rig({.settings = std::move(settings), .launch = Launch}) { Settle(); }

  // Until the game is loaded and the first ads have had time to.
  void Settle() { Wait(2); }
  engine::Component& NewWidget() { return engine::Scenes().Active().Child("Widget").Add<engine::Component>(); }

  // How many reported events hold the text.
  long Events(std::string_view part) {
    const std::string log = Machine().data.Read(sandbox::EventLog::kFile).value_or("");
    long count = 0;
    for (size_t at = log.find(part); at != std::string::npos; at = log.find(part, at + 1)) ++count;
    return count;
  }

 private:
  static void Launch() {
    engine::Scenes().LoadNow({"Stage"});
    engine::Object& home = engine::Scenes().Persistent();
    home.Child("Bus").Add<core::MessageManager>();
    home.Child("Timer").Add<core::GlobalTimer>();
    engine::Object& services = home.Child("Sandbox");
    services.Add<sandbox::EventLog>();
    auto& hub = home.Child("Hub").Add<data::DataController>();
    hub.hooks.tables = home.Child("Cloud").Add<online::FirebaseServiceController>(
        services.Add<sandbox::SandboxCloud>(), services.Add<sandbox::SandboxAttribution>());
    engine::Instantiate(ads::AdsTemplate(services.Add<sandbox::SandboxAds>(), {}), home);
    hub.hooks.loadPlayerClass.Connect(ads::PlayerClass(), &ads::PlayerClassifyController::LoadData);
    hub.hooks.loadAdsData.Connect(ads::Ads(), &ads::AdsController::LoadAdsData);
    engine::Find<ads::IronSourceAdsController>()->SetAdsTrackingAndInitIronsource();
  }
};

}  // namespace test
