// Stand-ins for Facebook login and Sign in with Apple. Each asks in a test dialog, and no password is involved.
//
// Settings under "sandbox.signIn": "account" (who the player is), "dialog" (ask, fail or cancel), "facebookStarts",
// "pictureUrl", "appleSupported" and "appleCredential" (authorized, revoked, notFound or fail).
#pragma once

#include "engine/scene/object.h"
#include "platform/preferences.h"
#include "platform/sign_in.h"

namespace sandbox {

class SandboxFacebook : public engine::Component, public platform::Facebook {
 public:
  SandboxFacebook();

  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> done, std::function<void(bool)> gameShown) override;
  void ActivateApp() override;
  bool IsLoggedIn() const override;
  std::string AccessToken() const override;
  void LogIn(const std::vector<std::string>& readPermissions, platform::Reply::Callback done) override;
  void LogOut() override { Remember(""); }
  void GraphGet(const std::string& path, platform::Reply::Callback done) override;

 private:
  void Remember(std::string_view account);

  platform::Preferences state_;
  std::function<void(bool)> gameShown_;
  bool initialized_ = false;
};

class SandboxApple : public engine::Component, public platform::AppleSignIn {
 public:
  bool IsSupported() const override;
  void LogIn(const std::string& hashedNonce, std::function<void(IdCredential)> done,
             std::function<void(Error)> failed) override;
  void GetCredentialState(const std::string& user, std::function<void(CredentialState)> done,
                          std::function<void(Error)> failed) override;
};

}  // namespace sandbox
