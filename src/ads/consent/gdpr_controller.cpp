/*
 * Runs the consent step at start and then hands control to the ads. ShowUMP gives InitUMP a
 * continuation, which callback_ holds while the consent service is asked first for an update and
 * then for its form. Skipped, failed or answered, each path here ends in GoOn, which spends that
 * continuation. Only an answer that lets ads be requested is stored, so after any other outcome
 * the next launch goes through the question again.
 */
#include "ads/consent/gdpr_controller.h"

#include "engine/services.h"
#include "shell/scenes/scene_controller.h"

namespace ads {
namespace {

constexpr std::string_view kConsentedKey = "gdpr_set_consented";

}  // namespace

bool GDPRController::IsSetConsented() { return engine::Prefs().GetInt(kConsentedKey) == 1; }

void GDPRController::ShowUMP() {
  // Captures the reference and not this, and tests it at each call, so the answer does not depend
  // on this component.
  shell::SceneController::Instance()->isConsentFormShown = [consent = consent_] {
    return consent && consent->IsFormShown();
  };
  InitUMP([this] {
    // Releases the scene change first, so neither the prompt nor the ad set-up can hold it back.
    shell::SceneController::Instance()->SetIsGDPRLoaded(true);
    attPermissionRequest->Run(attPermissionRequest->ShowATT());
    ironSourceAdsController->SetAdsTrackingAndInitIronsource();
  });
}

void GDPRController::InitUMP(Callback callback) {
  callback_ = std::move(callback);
  if (!IsSetConsented() && engine::Platform().device.NetworkReachable()) {
    Init();
  } else {
    GoOn();
  }
}

void GDPRController::Init() {
  platform::ConsentRequest request;
  if (isDebug) request.debug = {platform::ConsentRequest::Debug::Geography::kEuropeanEconomicArea, testDeviceIds};
  consent_->UpdateInformation(request, Bind([this](const std::string& failure) { OnConsentInfoUpdated(failure); }));
}

void GDPRController::OnConsentInfoUpdated(const std::string& consentError) {
  if (consentError.empty()) {
    consent_->LoadAndShowFormIfRequired(Bind([this](const std::string& failure) { OnFormAnswered(failure); }));
  } else {
    engine::LogError("Consent error update info: {}", consentError);
    GoOn();
  }
}

void GDPRController::OnFormAnswered(const std::string& formError) {
  if (!formError.empty()) {
    engine::LogError("Consent error load and show: {}", formError);
  } else if (consent_->CanRequestAds()) {
    engine::LogInfo("Consent can request ads");
    engine::Prefs().SetInt(kConsentedKey, 1);
    engine::Prefs().Save();
  }
  GoOn();
}

void GDPRController::GoOn() {
  // Emptied before the call, so a second GoOn finds nothing to run.
  if (const Callback callback = std::exchange(callback_, nullptr)) callback();
}

}  // namespace ads
