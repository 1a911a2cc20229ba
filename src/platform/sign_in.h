// The outside identities that a player can link the game to. Answers come on the main thread, on a later frame.
#pragma once

#include <vector>

#include "platform/accounts.h"

namespace platform {

class Facebook {
 public:
  virtual ~Facebook() = default;

  virtual bool IsInitialized() const = 0;
  // `gameShown` hears when the login overlay hides the game and when it shows it again.
  virtual void Init(std::function<void()> done, std::function<void(bool)> gameShown) = 0;
  virtual void ActivateApp() = 0;

  // A session lasts from one run to the next.
  virtual bool IsLoggedIn() const = 0;
  virtual std::string AccessToken() const = 0;
  virtual void LogIn(const std::vector<std::string>& readPermissions, Reply::Callback done) = 0;
  virtual void LogOut() = 0;
  // The reply's value is JSON.
  virtual void GraphGet(const std::string& path, Reply::Callback done) = 0;
};

class AppleSignIn {
 public:
  struct IdCredential {
    std::string user, identityToken, authorizationCode;
  };
  struct Error {
    int code;
    std::string text;
  };
  enum class CredentialState { kAuthorized, kRevoked, kNotFound };

  virtual ~AppleSignIn() = default;

  virtual bool IsSupported() const = 0;
  // Asks for the player's full name and e-mail address.
  virtual void LogIn(const std::string& hashedNonce, std::function<void(IdCredential)> done,
                     std::function<void(Error)> failed) = 0;
  virtual void GetCredentialState(const std::string& user, std::function<void(CredentialState)> done,
                                  std::function<void(Error)> failed) = 0;
};

}  // namespace platform
