// The account's pop-ups: signing in with its outcomes, logging out, and deleting the account. Each of its states is a
// pop-up of its own. The two that follow a successful sign-in can only be left through the rebuild of the game.
#pragma once

#include "engine/graphics/label.h"
#include "engine/scene/state_machine.h"

namespace online {

class LoginPanelController : public engine::Component {
 public:
  static constexpr int kWelcomeGems = 30;

  engine::Ref<engine::Label> failMessage;
  engine::Ref<engine::StateMachine> stateMachine;

  void ShowFailReason(std::string_view message);
  void ShowNewAccountState() { stateMachine->ChangeState("NewAccountState"); }
  void ShowWelcomeBackState() { stateMachine->ChangeState("WelcomeBackState"); }

  void OnClickFacebookLogin();
  void OnClickLoginApple();
  void OnClickClaim();
  void OnClickContinue();
  void OnClickLogOut();
  void OnClickClose();
  void OnBtnDeleteAccountClick();

 private:
  void LeaveThroughRebuild(double afterSeconds);

  bool canInteract_ = true;
};

// In login_panel_view.cpp. The catalogue has the first under its name.
extern const engine::Template kLoginPanel, kLogOutPanel, kDeleteAccountPanel;

}  // namespace online
