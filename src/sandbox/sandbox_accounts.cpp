/*
 * Plays the part of an account service with a cloud store, on local files. Serve gives each
 * operation its delay and the outcome chosen in the settings, and ServeNode adds the check of
 * ownership and the choice of folder. Signing in stores the user's id, and that id names the one
 * node the player may read, write or remove.
 */
#include "sandbox/sandbox_accounts.h"

#include "engine/services.h"
#include "engine/settings.h"

namespace sandbox {
namespace {

using platform::Credential;
using platform::Files;
using platform::Reply;

constexpr std::string_view kUserKey = "user";
constexpr size_t kUserIdLength = 24;

// Who a credential proves the player to be; "" when it proves nothing.
std::string IdentityOf(const Credential& credential) {
  const bool apple = credential.provider == Credential::Provider::kApple;
  // An Apple token must end in the hash of the nonce that comes with it. The hash is cut off again
  // below, so "sandbox-apple:a1:" and a hash give "sandbox-apple:a1", the same at each sign-in.
  // For Facebook the suffix is empty and the whole token is the identity.
  const std::string suffix = apple ? ":" + engine::Platform().crypto.Sha256(credential.rawNonce) : "";
  const bool genuine = credential.token.starts_with(apple ? "sandbox-apple:" : "sandbox-facebook:") &&
                       credential.token.ends_with(suffix);
  return genuine ? credential.token.substr(0, credential.token.size() - suffix.size()) : "";
}

Reply Outcome(bool worked) { return worked ? Reply{} : Reply::Failed("the cloud folder cannot be changed"); }

}  // namespace

std::string FacebookToken(std::string_view account) { return fmt::format("sandbox-facebook:{}", account); }

std::string AppleToken(std::string_view account, std::string_view hashedNonce) {
  return fmt::format("sandbox-apple:{}:{}", account, hashedNonce);
}

SandboxAccounts::SandboxAccounts(std::unique_ptr<Files> cloudFolder)
    : cloudFolder_(std::move(cloudFolder)), state_(engine::Platform().data, "sandbox/authentication.json") {}

void SandboxAccounts::Serve(std::string_view operation, Reply::Callback done, Work work) {
  const std::string outcome = engine::Settings().Text(fmt::format("sandbox.accounts.{}", operation));
  // A stalled operation never calls `done`, so the caller is left waiting.
  if (outcome == "stall") return;
  AfterRealSeconds(engine::Settings().Number("sandbox.accounts.answerSeconds"), [=] {
    if (outcome == "cancel") return done({Reply::Status::kCancelled});
    // The work runs only here, after the delay, so an operation set to cancel or fail changes
    // nothing.
    done(outcome == "fail" ? Reply::Failed("the sandbox is set to fail") : work());
  });
}

void SandboxAccounts::ServeNode(std::string_view operation, const std::string& node, Reply::Callback done,
                                NodeWork work) {
  // Settled when the request is made: signing in as someone else during the delay does not alter
  // the answer. With nobody signed in, each node is refused.
  const bool own = CurrentUser() && CurrentUser()->id == node;
  Serve(operation, std::move(done), [=, this] {
    if (!own) return Reply::Failed("Permission denied");
    // Without a cloud folder the nodes lie in the game's own data folder, under "sandbox/cloud/".
    return cloudFolder_ ? work(*cloudFolder_, node + ".json")
                        : work(engine::Platform().data, "sandbox/cloud/" + node + ".json");
  });
}

void SandboxAccounts::SignIn(const Credential& credential, Reply::Callback done) {
  Serve("signIn", std::move(done), [=, this] {
    const std::string identity = IdentityOf(credential);
    if (identity.empty()) return Reply::Failed("the credential is not valid");
    // Made from the identity alone, so the same account gets the same id, and finds its node
    // again, on each sign-in.
    Remember(engine::Platform().crypto.Sha256(identity).substr(0, kUserIdLength));
    return Reply{};
  });
}

std::optional<SandboxAccounts::User> SandboxAccounts::CurrentUser() const {
  // An empty id stands for nobody signed in.
  const std::string id = state_.GetString(kUserKey);
  return id.empty() ? std::nullopt : std::optional(User{id, "Test player"});
}

void SandboxAccounts::Remember(std::string_view userId) {
  state_.SetString(kUserKey, userId);
  state_.Save();
}

void SandboxAccounts::Read(const std::string& node, Reply::Callback done) {
  ServeNode("read", node, std::move(done), [](Files& folder, const std::string& file) {
    const Reply reply{.value = folder.Read(file)};
    // A node that was never written is a success without a value. Only a file that exists and
    // cannot be read is a failure.
    return reply.value || !folder.Exists(file) ? reply : Reply::Failed("the node cannot be read");
  });
}

void SandboxAccounts::Write(const std::string& node, const std::string& json, Reply::Callback done) {
  ServeNode("write", node, std::move(done),
            [json](Files& folder, const std::string& file) { return Outcome(folder.Write(file, json)); });
}

void SandboxAccounts::Remove(const std::string& node, Reply::Callback done) {
  ServeNode("remove", node, std::move(done), [](Files& folder, const std::string& file) {
    // Removing a node that does not exist counts as done.
    return Outcome(!folder.Exists(file) || folder.Remove(file));
  });
}

}  // namespace sandbox
