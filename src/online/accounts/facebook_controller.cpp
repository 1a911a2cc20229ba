/*
 * Wraps the Facebook SDK: start-up, sign-in, sign-out and the player's profile files. Once the SDK
 * is up, a session left from an earlier run is passed to the cloud service in the background. An
 * interactive login goes through the account controller, which is told whether it succeeded. The
 * profile calls query the Graph API and write what they get to the data folder.
 */
#include "online/accounts/facebook_controller.h"

#include "data/json.h"
#include "engine/services.h"
#include "engine/time.h"
#include "online/accounts/account_transaction_controller.h"
#include "online/firebase_service_controller.h"

namespace online {
namespace {

using platform::Reply;

constexpr double kPictureSettleSeconds = 0.1;

// Follows the shape of the Graph answer, {"data": {"url": ...}}.
struct PictureAnswer {
  struct Picture {
    std::string url;
    JSON_FIELDS(url)
  };
  Picture data;
  JSON_FIELDS(data)
};

struct NameAnswer {
  std::string name;
  JSON_FIELDS(name)
};

}  // namespace

void FacebookController::OnRegistration() {
  if (facebook_->IsInitialized()) return OnInitialized();
  // The second callback stops game time while the game is hidden and restores it to normal speed
  // afterwards.
  facebook_->Init(Bind([this] { OnInitialized(); }),
                  [](bool gameShown) { engine::Time().SetScale(gameShown ? 1 : 0); });
}

void FacebookController::OnInitialized() {
  // Set before the check, so a failed start counts as well. The undo of an interrupted linking
  // waits for this flag and would otherwise hang.
  started_ = true;
  if (!facebook_->IsInitialized()) return engine::LogError("Failed to Initialize the Facebook SDK");
  facebook_->ActivateApp();
  RunAsync(SignInSilently());
}

engine::Sequence FacebookController::SignInSilently() {
  if (!IsLoggedIn()) co_return;
  co_await engine::Until([] { return CloudService().isFirebaseInited; });
  // Both conditions may have changed during the wait. While linking, the sign-in belongs to
  // AuthCallback or is about to be undone, so this one must stay out of it.
  if (IsLoggedIn() && !Accounts().IsLinking()) CloudService().SignInWithFBToken(facebook_->AccessToken(), {}, {});
}

void FacebookController::LoginWithFaceBook() {
  Accounts().BeginLinking();
  facebook_->LogIn({"public_profile"}, Bind([this](const Reply& result) { AuthCallback(result); }));
}

void FacebookController::AuthCallback(const Reply& result) {
  // The SDK's session decides, not the reply, so a cancelled login fails here too, with whatever
  // error text the reply holds.
  if (!IsLoggedIn()) return Accounts().FailLinking(result.error);
  CloudService().SignInWithFBToken(
      facebook_->AccessToken(), [](const std::string&) { Accounts().FinishLinking(); },
      [](const std::string& reason) { Accounts().FailLinking(reason); });
}

void FacebookController::LogOutFacebook() {
  facebook_->LogOut();
  CloudService().SignOutAuth();
}

void FacebookController::GetFacebookProfilePicture(std::function<void()> callback) {
  // There is one slot for the callback, so a later request replaces the callback of one still
  // under way.
  callback_ = std::move(callback);
  // With redirect=false the answer is JSON with the picture's address instead of the picture
  // itself, which takes a second download.
  facebook_->GraphGet("/me/picture?redirect=false&width=512&height=512", Bind([this](const Reply& reply) {
                        if (reply.value)
                          RunAsync(DownloadPicture(data::FromJson<PictureAnswer>(*reply.value).data.url));
                      }));
}

engine::Sequence FacebookController::DownloadPicture(std::string url) {
  const platform::WebResponse response = co_await engine::Fetch({.url = std::move(url)});
  platform::Platform& platform = engine::Platform();
  // A failed download becomes an empty bitmap, so it shares the error branch with an unreadable
  // picture and a failed write.
  const platform::Bitmap picture =
      response.Succeeded() ? platform.rasteriser.Decode(response.body) : platform::Bitmap();
  // The picture is encoded again, so the file is a PNG as its name says, whatever format was
  // served.
  if (picture.Empty() || !platform.data.Write(kPictureFile, platform.rasteriser.EncodePng(picture))) {
    engine::LogError("The profile picture could not be fetched. {}", response.error);
    co_return;
  }
  co_await engine::GameSeconds(kPictureSettleSeconds);
  // The copy keeps the function alive while it runs, even if it asks for another picture and so
  // replaces callback_.
  if (const auto callback = callback_) callback();
}

void FacebookController::GetFacebookProfileName(std::function<void()> callback) {
  callback_ = std::move(callback);
  facebook_->GraphGet("me?fields=name", Bind([](const Reply& reply) {
                        if (!reply.value) return;
                        // An answer without a value has already returned above, so an earlier name
                        // file is left as it was.
                        const std::string name = data::FromJson<NameAnswer>(*reply.value).name;
                        engine::LogInfo("fbName: {}", name);
                        engine::Platform().data.Write(kNameFile, name);
                      }));
}

}  // namespace online
