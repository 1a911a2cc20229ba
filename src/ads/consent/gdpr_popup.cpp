/*
 * Keeps the answer in one preference and weighs it against the time zone. Outside the zone ads are
 * allowed whatever is stored; inside it only a stored agreement counts, so a player not yet asked
 * reads as a no.
 */
#include "ads/consent/gdpr_popup.h"

#include "core/time_base.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "shell/kit/motion.h"

namespace ads {
namespace {

constexpr int kNotAsked = -1, kDenied = 0, kAgreed = 1;
constexpr int kEasternmostEuropeanOffset = 3 * core::kSecondsPerHour;

int StoredAnswer() { return engine::Prefs().GetInt(GDPRPopup::GDPR, kNotAsked); }

bool InEuropeanTimeZone() {
  const int offset = engine::Platform().clock.UtcOffsetSeconds();
  // Both ends count: 0 and 10800 seconds pass, -3600 does not.
  return offset >= 0 && offset <= kEasternmostEuropeanOffset;
}

}  // namespace

bool GDPRPopup::CanDisplayGDPRPopup() { return StoredAnswer() == kNotAsked && InEuropeanTimeZone(); }

bool GDPRPopup::IsUserAllowAdsConsent() { return StoredAnswer() == kAgreed || !InEuropeanTimeZone(); }

void GDPRPopup::OnclickPrivacy() {
  engine::Platform().links.Open(engine::Settings().Text("websiteUrl") + "/privacy.htm");
}

void GDPRPopup::Answer(bool agreed) {
  // Nothing is stored unless this call is the one that dismisses the pop-up.
  if (!kit::Dismiss(*this)) return;
  engine::Prefs().SetInt(GDPR, agreed ? kAgreed : kDenied);
  engine::Prefs().Save();
}

}  // namespace ads
