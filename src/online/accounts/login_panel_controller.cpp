/*
 * Handles the buttons of the account pop-ups and switches between their states. A login button
 * shows the waiting state and hands over to the Facebook or Apple controller; the account
 * controller later comes back with a failure, a new account or a returning player. Claim and
 * Continue then leave by reloading the reset scene after a short delay. They share one flag, so
 * the panel accepts a single exit.
 */
#include "online/accounts/login_panel_controller.h"

#include "data/data_controller.h"
#include "online/accounts/account_transaction_controller.h"
#include "online/accounts/apple_sign_in_controller.h"
#include "online/accounts/facebook_controller.h"
#include "online/firebase_service_controller.h"
#include "shell/kit/motion.h"
#include "shell/scenes/scene_controller.h"
#include "shell/top_bar/top_bar_controller.h"

namespace online {
namespace {

constexpr double kAfterClaimSeconds = 0.75, kAfterContinueSeconds = 0.5, kAfterLogOutSeconds = 0.05;

void Rebuild() { shell::SceneController::Instance()->LoadScene(shell::kResetScene, true, false); }

}  // namespace

void LoginPanelController::ShowFailReason(std::string_view message) {
  stateMachine->ChangeState("FailState");
  failMessage->SetText(message);
}

void LoginPanelController::OnClickFacebookLogin() {
  // The waiting state has to come first: if the login failed at once, switching afterwards would
  // cover the failure page.
  stateMachine->ChangeState("ProcessingState");
  FacebookController::Instance()->LoginWithFaceBook();
}

void LoginPanelController::OnClickLoginApple() {
  stateMachine->ChangeState("ProcessingState");
  engine::Find<AppleSignInController>()->PerformLoginWithAppleIdAndFirebase();
}

void LoginPanelController::OnClickClaim() {
  // The exchange reads and clears the flag in one step, so a second tap during the closing
  // animation cannot pay the gems again.
  if (!std::exchange(canInteract_, false)) return;
  data::Hub().AddGem(kWelcomeGems);
  CloudService().LogEarn("gem", kWelcomeGems, "gem_earn_login");
  // The top bar may be absent. The gems are already added by then, so only the effect is lost.
  if (const auto topBar = engine::Find<shell::TopBarController>())
    topBar->SpawnEarnRubyEffect(Owner().ScreenPosition(), kWelcomeGems);
  // Saved before the rebuild is scheduled, so the reward is stored when the scene is replaced.
  data::Hub().SaveData(false);
  LeaveThroughRebuild(kAfterClaimSeconds);
}

void LoginPanelController::OnClickContinue() {
  if (std::exchange(canInteract_, false)) LeaveThroughRebuild(kAfterContinueSeconds);
}

// The faded pop-up goes on blocking the screen until its scene goes.
void LoginPanelController::LeaveThroughRebuild(double afterSeconds) {
  Owner().interactable = false;
  // The animator sits on the current state's object, since each page is a pop-up that fades by
  // itself.
  stateMachine->Current()->Get<engine::Animator>()->Play("Disappear");
  // Counted in real time, so a stopped or slowed game clock does not hold the player on a faded
  // panel.
  AfterRealSeconds(afterSeconds, Rebuild);
}

void LoginPanelController::OnClickLogOut() {
  Accounts().LogOut();
  AfterRealSeconds(kAfterLogOutSeconds, Rebuild);
}

void LoginPanelController::OnClickClose() { kit::Dismiss(*this); }

void LoginPanelController::OnBtnDeleteAccountClick() { CloudService().DeleteAccount(); }

}  // namespace online
