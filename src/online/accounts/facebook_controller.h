// Facebook login: the interactive sign-in, the silent one at each launch, and the player's name and picture.
#pragma once

#include "engine/scene/singleton.h"
#include "platform/sign_in.h"

namespace online {

class FacebookController : public engine::Singleton<FacebookController> {
 public:
  static constexpr std::string_view kPictureFile = "profile_pic.png";
  static constexpr std::string_view kNameFile = "profile_name.text";

  explicit FacebookController(engine::Ref<platform::Facebook> facebook) : facebook_(std::move(facebook)) {}

  // Its start-up has ended, well or badly.
  bool HasStarted() const { return started_; }
  bool IsLoggedIn() const { return facebook_->IsLoggedIn(); }

  void LoginWithFaceBook();
  // Signs out of the authentication service too.
  void LogOutFacebook();

  // Each writes its file in the data folder. Only the picture calls back, and only when it has been written.
  void GetFacebookProfilePicture(std::function<void()> callback);
  void GetFacebookProfileName(std::function<void()> callback);

 private:
  void OnRegistration() override;
  void OnInitialized();
  engine::Sequence SignInSilently();
  void AuthCallback(const platform::Reply& result);
  engine::Sequence DownloadPicture(std::string url);

  engine::Ref<platform::Facebook> facebook_;
  std::function<void()> callback_;
  bool started_ = false;
};

}  // namespace online
