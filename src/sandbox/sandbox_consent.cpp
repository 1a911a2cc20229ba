/*
 * Decides whether a consent form is due, shows it and records the choice. UpdateInformation has to
 * come first, because it sets updated_ and required_, on which both the form and CanRequestAds
 * depend. Callers hear back through a timer, with an empty text for success.
 */
#include "sandbox/sandbox_consent.h"

#include "engine/graphics/image.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "sandbox/test_screen.h"

namespace sandbox {
namespace {

using platform::ConsentRequest;

constexpr std::string_view kAgreedKey = "agreed";

const std::string& Outcome() { return engine::Settings().Text("sandbox.consent.outcome"); }

}  // namespace

SandboxConsent::SandboxConsent() : state_(engine::Platform().data, "sandbox/consent.json") {}

void SandboxConsent::UpdateInformation(const ConsentRequest& request, Answer answer) {
  if (Outcome() == "stall") return;
  if (Outcome() == "updateFails") return AnswerLater(std::move(answer), "the sandbox is set to fail");
  const bool european =
      request.debug && request.debug->geography == ConsentRequest::Debug::Geography::kEuropeanEconomicArea;
  updated_ = true;
  // A stored agreement waives the form, even for a European request. A refusal is stored as 0, so
  // the form is due again at the next update.
  required_ = (european || Outcome() == "form") && state_.GetInt(kAgreedKey) != 1;
  AnswerLater(std::move(answer));
}

void SandboxConsent::LoadAndShowFormIfRequired(Answer answer) {
  if (Outcome() == "formFails") return AnswerLater(std::move(answer), "the sandbox is set to fail");
  required_ ? ShowForm(std::move(answer)) : AnswerLater(std::move(answer));
}

// Refusing in the form leaves required_ true, which keeps ads barred although the form has been
// answered.
bool SandboxConsent::CanRequestAds() const { return updated_ && !required_ && Outcome() != "refused"; }

void SandboxConsent::ShowForm(Answer answer) {
  form_ = AddTestScreen(Owner(), "ConsentForm");
  engine::Object& card = AddPlate(*form_, "Card", kLightSlate).Sized(880, 1180);
  card.Child("Picture").At(0, -400).Sized(240, 240).Add<engine::Image>("sandbox_consent_picture");
  AddText(card, "sandbox_consent_title", kHeading).At(0, -200).Sized(780, 90);
  AddText(card, "sandbox_consent_body", kBody).At(0, 10).Sized(740, 300);

  // The choice is recorded before the answer is sent, so a caller that then asks CanRequestAds
  // gets the new state. Both buttons share this code, each with its own copy of the answer.
  const auto choose = [this, answer](bool agreed) {
    form_->SetActive(false);
    form_->Destroy();
    Remember(agreed);
    AnswerLater(answer);
  };
  OnTap(AddButton(card, "ConsentAgree", "sandbox_consent_agree", kGo).At(0, 290), *this, [choose] { choose(true); });
  OnTap(AddButton(card, "ConsentRefuse", "sandbox_consent_refuse", kSlate).At(0, 445), *this,
        [choose] { choose(false); });
}

void SandboxConsent::Remember(bool agreed) {
  required_ = !agreed;
  state_.SetInt(kAgreedKey, agreed ? 1 : 0);
  state_.Save();
  if (platform::Preferences* native = engine::Platform().nativePreferences) {
    // Agreeing writes "1~" followed by the partner id, and refusing writes "1~" alone. This
    // happens only where the platform provides native preferences.
    native->SetString(platform::kConsentStringKey, fmt::format("1~{}", agreed ? platform::kMediationPartnerId : ""));
    native->Save();
  }
}

void SandboxConsent::AnswerLater(Answer answer, std::string failure) {
  AfterRealSeconds(0, [answer = std::move(answer), failure = std::move(failure)] { answer(failure); });
}

}  // namespace sandbox
