/*
 * Plays both sign-in services through one shared dialog, which the settings can skip with a
 * failure or a cancellation. The Facebook side stores the account that signed in and derives its
 * login state, token and graph answers from it. The Apple side stores nothing and builds its user
 * id from the account setting each time.
 */
#include "sandbox/sandbox_sign_in.h"

#include <nlohmann/json.hpp>

#include "engine/graphics/image.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "sandbox/sandbox_accounts.h"
#include "sandbox/test_screen.h"

namespace sandbox {
namespace {

using engine::Object;
using engine::Settings;
using platform::Reply;

constexpr std::string_view kAccountKey = "account";
constexpr int kAppleError = 1000;

const std::string& Account() { return Settings().Text("sandbox.signIn.account"); }

void Ask(engine::Component& service, std::string_view titleKey, Reply::Callback done) {
  // The timer belongs to the service, and the dialog's buttons and the skipped dialog alike reply
  // through it.
  const auto answer = [&service, done](Reply reply) { service.AfterRealSeconds(0, [done, reply] { done(reply); }); };
  const Reply cancelled{Reply::Status::kCancelled, "The sign-in was cancelled."};
  const std::string& outcome = Settings().Text("sandbox.signIn.dialog");
  if (outcome == "fail") return answer(Reply::Failed("The sandbox is set to fail."));
  if (outcome == "cancel") return answer(cancelled);

  Object& screen = AddTestScreen(service.Owner(), "SignInDialog");
  Object& card = AddPlate(screen, "Card", kLightSlate).Sized(880, 1080);
  card.Child("Picture").At(0, -360).Sized(220, 220).Add<engine::Image>("sandbox_sign_in_picture");
  AddText(card, titleKey, kHeading).At(0, -170).Sized(780, 90);
  AddText(card, "", kBody).At(0, 10).Sized(740, 240).Get<engine::Label>()->SetKey("sandbox_sign_in_body", {Account()});
  // Makes the tap handler for one button, with its own copy of the reply. The dialog is hidden and
  // given up before the reply is sent on its way.
  const auto choice = [&screen, answer](Reply reply) {
    return [&screen, answer, reply] {
      screen.Hidden().Destroy();
      answer(reply);
    };
  };
  OnTap(AddButton(card, "SignInContinue", "txt_continue", kGo).At(0, 240), service, choice({}));
  OnTap(AddButton(card, "SignInCancel", "txt_cancel", kSlate).At(0, 395), service, choice(cancelled));
}

// Paths are matched just as the callers spell them. The picture path may carry a query such as
// "/me/picture?width=100", while the name path must match in full. Any other path leaves the
// answer null and fails.
Reply GraphAnswer(const std::string& path, const std::string& account) {
  nlohmann::json answer;
  if (path.starts_with("/me/picture")) answer["data"]["url"] = Settings().Text("sandbox.signIn.pictureUrl");
  if (path == "me?fields=name") answer["name"] = account;
  return answer.is_null() ? Reply::Failed("unknown path") : Reply{.value = answer.dump()};
}

}  // namespace

SandboxFacebook::SandboxFacebook() : state_(engine::Platform().data, "sandbox/facebook.json") {}

void SandboxFacebook::Init(std::function<void()> done, std::function<void(bool)> gameShown) {
  gameShown_ = std::move(gameShown);
  // done is called whether or not the service started, so the caller has to ask IsInitialized
  // afterwards.
  AfterRealSeconds(0, [this, done] {
    initialized_ = Settings().Flag("sandbox.signIn.facebookStarts");
    done();
  });
}

void SandboxFacebook::ActivateApp() { engine::LogInfo("Sandbox Facebook: the app is active"); }

// An account stored in an earlier run counts as logged in, but only once Init has finished
// successfully.
bool SandboxFacebook::IsLoggedIn() const { return initialized_ && !state_.GetString(kAccountKey).empty(); }

std::string SandboxFacebook::AccessToken() const {
  return IsLoggedIn() ? FacebookToken(state_.GetString(kAccountKey)) : "";
}

void SandboxFacebook::LogIn(const std::vector<std::string>&, Reply::Callback done) {
  if (!initialized_) {
    AfterRealSeconds(0, [done] { done(Reply::Failed("Facebook is not available.")); });
    return;
  }
  // initialized_ can be true only after Init has stored gameShown_, so the check above also covers
  // this call. The game hears false before the dialog and true before done, whichever way it ends.
  gameShown_(false);
  Ask(*this, "sandbox_sign_in_facebook", [this, done](const Reply& reply) {
    gameShown_(true);
    // Stored before done is called, so the callback can already read the access token.
    if (reply.Succeeded()) Remember(Account());
    done(reply);
  });
}

void SandboxFacebook::GraphGet(const std::string& path, Reply::Callback done) {
  // The reply is worked out now and only delivered later, so logging out in between does not
  // change it.
  const Reply reply = IsLoggedIn() ? GraphAnswer(path, state_.GetString(kAccountKey)) : Reply::Failed("not logged in");
  AfterRealSeconds(0, [done, reply] { done(reply); });
}

void SandboxFacebook::Remember(std::string_view account) {
  state_.SetString(kAccountKey, account);
  state_.Save();
}

bool SandboxApple::IsSupported() const { return Settings().Flag("sandbox.signIn.appleSupported"); }

void SandboxApple::LogIn(const std::string& hashedNonce, std::function<void(IdCredential)> done,
                         std::function<void(Error)> failed) {
  Ask(*this, "sandbox_sign_in_apple", [=](const Reply& reply) {
    // A failure and a cancellation arrive with the same error code and differ only in their text.
    if (!reply.Succeeded()) return failed({kAppleError, reply.error});
    platform::Crypto& crypto = engine::Platform().crypto;
    // The account "ann" gets the user id "apple.ann". The token is tied to the caller's hashed
    // nonce, and the last value is the hash of 16 fresh random bytes.
    done({"apple." + Account(), AppleToken(Account(), hashedNonce), crypto.Sha256(crypto.RandomBytes(16))});
  });
}

void SandboxApple::GetCredentialState(const std::string& user, std::function<void(CredentialState)> done,
                                      std::function<void(Error)> failed) {
  AfterRealSeconds(0, [=] {
    const std::string& state = Settings().Text("sandbox.signIn.appleCredential");
    if (state == "fail") return failed({kAppleError, "The sandbox is set to fail."});
    // Only the id built from the current account setting is known. After a change of account the
    // earlier id is not found, even when the setting says "revoked".
    if (state == "notFound" || user != "apple." + Account()) return done(CredentialState::kNotFound);
    done(state == "revoked" ? CredentialState::kRevoked : CredentialState::kAuthorized);
  });
}

}  // namespace sandbox
