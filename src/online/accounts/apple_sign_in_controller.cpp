/*
 * Signs the player in with Apple and hands the identity to the cloud service. The interactive path
 * marks the player as linking, asks Apple for a credential, stores its token and code, signs in to
 * the cloud and then lets the account controller finish. At launch a linked player takes the quick
 * path instead: Apple is asked whether the stored user is still authorised, and the stored token
 * is used without touching the link. If the user is no longer authorised, the quick path turns
 * into the interactive one.
 */
#include "online/accounts/apple_sign_in_controller.h"

#include "engine/services.h"
#include "online/accounts/account_transaction_controller.h"
#include "online/accounts/login_panel_controller.h"
#include "online/firebase_service_controller.h"
#include "shell/scenes/scene_controller.h"

namespace online {
namespace {

using Apple = platform::AppleSignIn;
using engine::LogInfo;
using engine::Prefs;

constexpr int kNonceLength = 32;

bool IsLinked() { return Prefs().GetInt(AccountTransactionController::kLoginAppleKey) == 1; }

}  // namespace

void AppleSignInController::OnStart() {
  if (IsSupported() && IsLinked()) Run(CheckLinkOnceInPlay());
}

// The check may turn into a whole sign-in, which needs the record loaded and a scene for its panel.
engine::Sequence AppleSignInController::CheckLinkOnceInPlay() {
  co_await engine::Until([] {
    const shell::SceneController& loader = *shell::SceneController::Instance();
    // The quick login reads the token and the code back from the credential store, so that has to
    // be ready too.
    return loader.currentScene.root && !loader.isLoading && engine::Platform().secrets.Ready();
  });
  // Asked again because the link may have been dropped during the wait, for instance when an
  // interrupted linking was undone.
  if (IsLinked()) AttemptQuickLogin();
}

void AppleSignInController::PerformLoginWithAppleIdAndFirebase() {
  Accounts().BeginLinking();
  const std::string rawNonce = GenerateRandomString(kNonceLength);
  // Apple gets the hash of the nonce and the cloud service the raw value, so the lambda keeps a
  // copy of the raw one until Apple answers. The service can then match the token to this request.
  const auto identified = [this, rawNonce](const Apple::IdCredential& credential) {
    // The user id is kept for AttemptQuickLogin, which asks Apple about it at a later launch.
    Prefs().SetString(AppleUserIdKey, credential.user);
    PerformFirebaseAuthentication(credential, rawNonce, false);
  };
  apple_->LogIn(GenerateSHA256NonceFromRawNonce(rawNonce), Bind(identified),
                Bind([](const Apple::Error& error) { Accounts().FailLinking(error.text); }));
}

void AppleSignInController::PerformFirebaseAuthentication(const std::optional<Apple::IdCredential>& appleIdCredential,
                                                          const std::string& rawNonce, bool ignoreCheckData) {
  platform::Secrets& secrets = engine::Platform().secrets;
  // A new credential replaces the stored pair first, so the lines below can read from the store in
  // both cases.
  if (appleIdCredential) {
    secrets.Set(kTokenName, appleIdCredential->identityToken);
    secrets.Set(kCodeName, appleIdCredential->authorizationCode);
  }
  Prefs().Save();
  const platform::Credential credential{platform::Credential::Provider::kApple, secrets.Get(kTokenName), rawNonce,
                                        secrets.Get(kCodeName)};
  // With empty callbacks neither the Apple flag nor the linking mark changes, whatever the service
  // answers.
  if (ignoreCheckData) return CloudService().SignIn(credential, {}, {});

  const auto signedIn = [](const std::string&) {
    // The flag is set only after the cloud service has accepted the identity; a refusal goes to
    // FailLinking, which sets it to 0.
    Prefs().SetInt(AccountTransactionController::kLoginAppleKey, 1);
    Prefs().Save();
    Accounts().FinishLinking();
  };
  CloudService().SignIn(credential, signedIn, [](const std::string& reason) { Accounts().FailLinking(reason); });
}

void AppleSignInController::AttemptQuickLogin() {
  const std::string user = Prefs().GetString(AppleUserIdKey);
  const auto answered = [this, user](Apple::CredentialState state) {
    if (state == Apple::CredentialState::kAuthorized) {
      LogInfo("{}", user);
      return PerformFirebaseAuthentication(std::nullopt, GenerateRandomString(kNonceLength), true);
    }
    LogInfo("{}", state == Apple::CredentialState::kRevoked ? "User ID was revoked. Go to login screen."
                                                            : "User ID was not found. Go to login screen");
    // Every state but kAuthorized ends here. The sign-in starts a linking of its own, so if it
    // fails the old link is dropped as well.
    PerformLoginWithAppleIdAndFirebase();
  };
  // Failing to get an answer says nothing about the link, so the flag stays and the check runs
  // again at the next launch. The message shows only if a login panel happens to be open.
  const auto failed = [](const Apple::Error& error) {
    engine::LogWarning("Quick Login Failed {} {}", error.code, error.text);
    if (const auto panel = engine::Find<LoginPanelController>()) panel->ShowFailReason(error.text);
  };
  apple_->GetCredentialState(user, Bind(answered), Bind(failed));
}

}  // namespace online
