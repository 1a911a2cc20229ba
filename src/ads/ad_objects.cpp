/*
 * Describes the two object trees for ads as templates, which the engine builds when it needs them.
 * The first puts the AdsController on the root and one provider on each of two children; the
 * second sets up the consent step. That step looks up the IronSourceAdsController among existing
 * objects, which is why the ads must be built first.
 */
#include "ads/ad_objects.h"

#include "ads/ads_controller.h"
#include "ads/consent/gdpr_controller.h"
#include "ads/promotion/zorb_ads_controller.h"
#include "engine/settings.h"

namespace ads {

using engine::Object;

engine::Template AdsTemplate(engine::Ref<platform::AdMediation> mediation, platform::VideoOpener openVideo) {
  // Captures by value, because the template is run after this function has returned.
  return {"Ads", [=](Object& root) {
            root.Add<PlayerClassifyController>();
            root.Add<AdsController>();
            // The first provider is asked first, and alone for the banner.
            root.Child("Mediation").Add<IronSourceAdsController>(mediation);
            root.Child("Promotion").Add<ZorbAdsController>(openVideo);
          }};
}

engine::Template ConsentTemplate(engine::Ref<platform::Consent> consent) {
  return {"Consent", [=](Object& root) {
            GDPRController& step = root.Add<GDPRController>(consent);
            step.isDebug = engine::Settings().Flag("consentDebug");
            step.testDeviceIds = engine::Settings().Texts("consentTestDeviceIds");
            step.ironSourceAdsController = engine::Find<IronSourceAdsController>();
            step.attPermissionRequest = root.Add<ATTPermissionRequest>();
          }};
}

}  // namespace ads
