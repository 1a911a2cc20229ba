// Sign in with Apple, where the platform has it: the interactive sign-in, and the check at each launch that a link
// still holds. The token and the code live in the credential store only.
#pragma once

#include "core/utils.h"
#include "engine/scene/object.h"
#include "platform/sign_in.h"

namespace online {

class AppleSignInController : public engine::Component {
 public:
  static constexpr std::string_view AppleUserIdKey = "AppleUserId";
  static constexpr std::string_view kTokenName = "AppleUserIdKeyToken";
  static constexpr std::string_view kCodeName = "AppleUserIdKeyauthorizationCode";

  explicit AppleSignInController(engine::Ref<platform::AppleSignIn> apple) : apple_(std::move(apple)) {}

  bool IsSupported() const { return apple_->IsSupported(); }

  void PerformLoginWithAppleIdAndFirebase();
  // Without a credential it uses the stored one. With `ignoreCheckData` the outcome is not followed up.
  void PerformFirebaseAuthentication(const std::optional<platform::AppleSignIn::IdCredential>& appleIdCredential,
                                     const std::string& rawNonce, bool ignoreCheckData);
  void AttemptQuickLogin();

  static std::string GenerateRandomString(int length) { return core::Utils::GenerateRandomString(length); }
  static std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    return core::Utils::GenerateSHA256NonceFromRawNonce(rawNonce);
  }

 private:
  void OnStart() override;
  engine::Sequence CheckLinkOnceInPlay();

  engine::Ref<platform::AppleSignIn> apple_;
};

// Hides the Apple button on a platform without the service.
class ActiveBtnLoginApple : public engine::Component {
  void OnStart() override { Owner().SetActive(false); }
};

}  // namespace online
