// Whether the game is linked to an account, and the linking itself.
// From the start of a sign-in until the two records have been reconciled, the player is "linking": nothing is posted to
// the cloud, and if it goes wrong, or the app ends meanwhile, they are signed out again.
#pragma once

#include "engine/scene/singleton.h"

namespace online {

class AccountTransactionController : public engine::Singleton<AccountTransactionController> {
 public:
  static constexpr std::string_view kLoginAppleKey = "LoginApple";

  bool IsLoggedIn() const;
  bool IsLoggedInFB() const;
  // Ends every link and rebuilds the game.
  void LogOut();
  void SignOutEverywhere();
  // It opens on a later frame.
  void SpawnLoginPanel() { RunAsync(LoadLoginPanel()); }

  bool IsLinking() const;
  void BeginLinking();
  // Once the authentication service has taken the identity: reconciles, and shows the outcome on the login panel.
  void FinishLinking();
  void FailLinking(const std::string& reason);

 private:
  void OnStart() override;
  engine::Sequence LoadLoginPanel();
  engine::Sequence UndoInterruptedLinking();
  void EndLinking();
};

inline AccountTransactionController& Accounts() { return *AccountTransactionController::Instance(); }

}  // namespace online
