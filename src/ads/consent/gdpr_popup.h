// The game's own agree-or-deny pop-up, which guesses from the time zone who is in Europe. It stands apart from the
// launch, which relies on the consent service alone.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace ads {

class GDPRPopup : public engine::Component {
 public:
  // The preference with the answer: 1 agreed, 0 denied.
  static constexpr std::string_view GDPR = "gdpr";

  static bool CanDisplayGDPRPopup();
  static bool IsUserAllowAdsConsent();

  void OnclickPrivacy();
  void OnClickAgree() { Answer(true); }
  void OnClickDeny() { Answer(false); }

 private:
  void Answer(bool agreed);
};

engine::Template GDPRPopupTemplate();

}  // namespace ads
