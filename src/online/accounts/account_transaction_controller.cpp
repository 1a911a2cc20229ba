/*
 * Carries a sign-in from its start to its outcome, with a mark in the preferences that outlives
 * the process. BeginLinking sets the mark; FinishLinking has the cloud service save the record and
 * then clears it, while FailLinking signs out and clears it. A mark still present at start-up
 * means the last run ended midway, so the sign-in is undone. The Facebook and Apple controllers
 * call in here, and the outcome goes to the login panel.
 */
#include "online/accounts/account_transaction_controller.h"

#include "engine/scene/catalogue.h"
#include "engine/services.h"
#include "online/accounts/facebook_controller.h"
#include "online/accounts/login_panel_controller.h"
#include "online/firebase_service_controller.h"
#include "shell/scenes/scene_controller.h"

namespace online {
namespace {

using engine::Prefs;

constexpr std::string_view kLinkingKey = "account_linking";

// The outcome needs a panel even when the sign-in did not start from one: its buttons lead to the rebuild.
LoginPanelController& PanelForOutcome() {
  const auto open = engine::Find<LoginPanelController>();
  return open ? *open : *engine::Instantiate(kLoginPanel).Get<LoginPanelController>();
}

}  // namespace

void AccountTransactionController::OnStart() {
  if (IsLinking()) Run(UndoInterruptedLinking());
}

engine::Sequence AccountTransactionController::UndoInterruptedLinking() {
  // The Apple flag can go at once; the two other sign-outs wait until the service they need has
  // started.
  Prefs().SetInt(kLoginAppleKey, 0);
  co_await engine::Until([] { return FacebookController::Instance()->HasStarted(); });
  FacebookController::Instance()->LogOutFacebook();
  co_await engine::Until([] { return CloudService().isFirebaseInited; });
  // LogOutFacebook also signs out of the authentication service, so it is repeated now that this
  // service is initialised.
  SignOutEverywhere();
  EndLinking();
}

bool AccountTransactionController::IsLoggedInFB() const { return FacebookController::Instance()->IsLoggedIn(); }

// Facebook is asked for its own session, whereas an Apple link is known by the stored flag alone.
bool AccountTransactionController::IsLoggedIn() const { return IsLoggedInFB() || Prefs().GetInt(kLoginAppleKey) == 1; }

void AccountTransactionController::SignOutEverywhere() {
  FacebookController::Instance()->LogOutFacebook();
  Prefs().SetInt(kLoginAppleKey, 0);
  Prefs().Save();
}

void AccountTransactionController::LogOut() {
  SignOutEverywhere();
  shell::SceneController::Instance()->LoadScene(shell::kResetScene, true, false);
}

engine::Sequence AccountTransactionController::LoadLoginPanel() {
  if (const auto panel = co_await engine::Catalogue().Load(kLoginPanel.name)) engine::Instantiate(*panel);
}

bool AccountTransactionController::IsLinking() const { return Prefs().HasKey(kLinkingKey); }

void AccountTransactionController::BeginLinking() {
  // An undo from OnStart may still be waiting. Left running, it would sign the player out of the
  // new attempt and remove its mark.
  StopSequences();
  Prefs().SetInt(kLinkingKey, 1);
  // Saved at once, so that the mark is there at the next launch if the app ends during the
  // sign-in.
  Prefs().Save();
}

void AccountTransactionController::EndLinking() {
  Prefs().DeleteKey(kLinkingKey);
  Prefs().Save();
}

void AccountTransactionController::FinishLinking() {
  const auto reconciled = [this](const std::string&, bool isFirstTime) {
    // The mark goes before the panel shows, as the record is already reconciled and a restart from
    // here on must not sign the player out.
    EndLinking();
    isFirstTime ? PanelForOutcome().ShowNewAccountState() : PanelForOutcome().ShowWelcomeBackState();
  };
  CloudService().SaveDataToDatabase(Bind(reconciled), Bind([this](const std::string& reason) { FailLinking(reason); }));
}

void AccountTransactionController::FailLinking(const std::string& reason) {
  // Signing out comes before the mark is removed: if the app ends in between, the next launch
  // finds the mark and undoes the sign-in again.
  SignOutEverywhere();
  EndLinking();
  PanelForOutcome().ShowFailReason(reason);
}

}  // namespace online
