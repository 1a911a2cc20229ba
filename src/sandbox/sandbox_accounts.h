// Stands in for the cloud's authentication and database. It believes only tokens of the sandbox sign-in services, and
// keeps each user's node as a file in the cloud folder, which two games may share like two phones.
//
// Settings: "sandbox.accounts.signIn", ".read", ".write" and ".remove" (succeed, fail, cancel or stall), and
// "sandbox.accounts.answerSeconds".
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "platform/accounts.h"
#include "platform/preferences.h"

namespace sandbox {

// What the sign-in stand-ins hand out. Apple's token vouches for the hash of a nonce.
std::string FacebookToken(std::string_view account);
std::string AppleToken(std::string_view account, std::string_view hashedNonce);

class SandboxAccounts : public engine::Component, public platform::Authentication, public platform::Database {
 public:
  // Without a folder of its own, the cloud lies in "sandbox/cloud" under the data folder.
  explicit SandboxAccounts(std::unique_ptr<platform::Files> cloudFolder);

  void SignIn(const platform::Credential& credential, platform::Reply::Callback done) override;
  std::optional<User> CurrentUser() const override;
  void SignOut() override { Remember(""); }

  void Read(const std::string& node, platform::Reply::Callback done) override;
  void Write(const std::string& node, const std::string& json, platform::Reply::Callback done) override;
  void Remove(const std::string& node, platform::Reply::Callback done) override;

 private:
  using Work = std::function<platform::Reply()>;
  using NodeWork = std::function<platform::Reply(platform::Files& folder, const std::string& file)>;

  void Serve(std::string_view operation, platform::Reply::Callback done, Work work);
  void ServeNode(std::string_view operation, const std::string& node, platform::Reply::Callback done, NodeWork work);
  void Remember(std::string_view userId);

  std::unique_ptr<platform::Files> cloudFolder_;
  platform::Preferences state_;
};

}  // namespace sandbox
