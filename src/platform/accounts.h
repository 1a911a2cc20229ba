// The cloud service's users and their saved games. Answers come on the main thread, on a later frame, or never.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

struct Reply {
  enum class Status { kDone, kCancelled, kFailed };
  using Callback = std::function<void(Reply)>;

  Status status = Status::kDone;
  std::string error;
  std::optional<std::string> value;  // of a read that found something

  static Reply Failed(std::string why) { return {Status::kFailed, std::move(why)}; }
  bool Succeeded() const { return status == Status::kDone; }
};

struct Credential {
  enum class Provider { kFacebook, kApple };

  Provider provider;
  std::string token;
  // Apple's only.
  std::string rawNonce, authorizationCode;
};

class Authentication {
 public:
  struct User {
    std::string id, displayName;
  };

  virtual ~Authentication() = default;

  // A user stays signed in from one run to the next, and through a failed sign-in.
  virtual void SignIn(const Credential& credential, Reply::Callback done) = 0;
  virtual std::optional<User> CurrentUser() const = 0;
  virtual void SignOut() = 0;
};

// One JSON value to a node. The signed-in user reaches only the node named by their id.
class Database {
 public:
  virtual ~Database() = default;

  virtual void Read(const std::string& node, Reply::Callback done) = 0;
  virtual void Write(const std::string& node, const std::string& json, Reply::Callback done) = 0;
  virtual void Remove(const std::string& node, Reply::Callback done) = 0;
};

}  // namespace platform
