// Stands in for the consent service. The setting "sandbox.consent.outcome" is one of:
//   "notRequired"  no form, and ads may be requested
//   "form"         the form is shown until the player has agreed once
//   "refused"      no form, and ads may not be requested
//   "updateFails", "formFails", "stall"
#pragma once

#include "engine/scene/object.h"
#include "platform/consent.h"
#include "platform/preferences.h"

namespace sandbox {

class SandboxConsent : public engine::Component, public platform::Consent {
 public:
  SandboxConsent();

  void UpdateInformation(const platform::ConsentRequest& request, Answer answer) override;
  void LoadAndShowFormIfRequired(Answer answer) override;
  bool IsFormShown() const override { return bool(form_); }
  bool CanRequestAds() const override;

 private:
  void OnAwake() override { Owner().Stretched(); }
  void ShowForm(Answer answer);
  void Remember(bool agreed);
  void AnswerLater(Answer answer, std::string failure = {});

  platform::Preferences state_;
  engine::Ref<engine::Object> form_;
  bool updated_ = false, required_ = false;
};

}  // namespace sandbox
