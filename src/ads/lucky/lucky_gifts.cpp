/*
 * Offers random gifts on a timer and pays them out, as a rule in return for a video. CharacterGift
 * looks every ten seconds and shows or hides its bubble as CanOffer decides. IngameLuckyGift
 * replaces that loop with one-second steps through awaited, under way and over, and keeps two
 * stamps in the preferences so that Resume can pick up the right state. Both pay through
 * OnRewardGift, which leads to GiveLuckyGift.
 */
#include "ads/lucky/lucky_gifts.h"

#include "core/audio/audio_controller.h"
#include "core/saturate.h"
#include "data/data_controller.h"
#include "engine/services.h"
#include "online/firebase_service_controller.h"
#include "tutorial/ids.h"
#include "tutorial/start.h"

namespace ads {
namespace {

using core::TimerNow;
using data::Hub;
using engine::Ease;
using engine::Prefs;

constexpr int kFirstLevelWithGifts = 5;
constexpr double kSecondsBetweenLooks = 10;
constexpr float kPulse = 1.15f;

constexpr int kVisitSeconds = 20;
constexpr std::string_view kLastShownKey = "TimeStampIGLGLastActive", kLastHiddenKey = "TimeStampIGLGLastDeactive";

double StampNow(std::string_view key) {
  // Saved at once, so the span survives even if the game is killed.
  Prefs().SetString(key, data::NumberText(TimerNow()));
  Prefs().Save();
  return TimerNow();
}

double StoredStamp(std::string_view key) { return data::ParseDouble(Prefs().GetString(key, "0")); }

}  // namespace

bool CharacterGift::CanOffer() const { return Hub().Level() >= kFirstLevelWithGifts && CanOfferVideo(adsName); }

RewardedVideo CharacterGift::OnRewardGift() const {
  return {.delay = RewardedVideo::Delay::kOneFrame,
          .record = RewardedVideo::Record::kNever,
          .grant = [placement = adsName] { GiveLuckyGift(placement, kOdds); }};
}

engine::Sequence CharacterGift::OfferGift() {
  // Read once, before any pulse. Read later, it could catch the picture in mid-pulse and the size
  // would drift.
  const engine::Vec2 originGiftScale = giftPopUp->Children().front()->scale;
  for (bool reported = false;;) {
    co_await engine::GameSeconds(kSecondsBetweenLooks);
    giftPopUp->SetActive(CanOffer());
    if (!giftPopUp->ActiveSelf()) continue;
    // Reports the offer the first time the bubble shows, not at every look.
    if (!std::exchange(reported, true)) online::CloudService().LogAdsShow(adsName);
    Pulse(originGiftScale);
  }
}

void CharacterGift::Pulse(engine::Vec2 originGiftScale) {
  Animate(*giftPopUp).ScaleTo(kPulse, 0.25f).With(Ease::kOutBack);
  Animate(*giftPopUp).ScaleTo(1, 0.2f).After(0.2f);
  engine::Object& picture = *giftPopUp->Children().front();
  // This second beat is over after about 5.5 seconds, well before the next look at ten starts
  // another pulse.
  Animate(picture).ScaleTo(originGiftScale * kPulse, 0.3f).With(Ease::kOutBack).After(5);
  Animate(picture).ScaleTo(originGiftScale, 0.25f).With(Ease::kOutBack).After(5.25f);
}

void CharacterGift::OnClickFreeGift() {
  giftPopUp->SetActive(false);
  // Asked again, since up to ten seconds have passed since the last look.
  if (CanOffer()) ShowRewardedVideo(*this, OnRewardGift());
}

engine::Sequence IngameLuckyGift::OfferGift() {
  Resume();
  for (;;) {
    co_await engine::GameSeconds(1);
    // Hides the gift but leaves visit_ alone, so the clock of a visit under way runs on by its
    // stamp.
    if (!Hub().IsDoneTutorial(tutorial::kShop) || !CanOffer()) {
      goGift->SetActive(false);
      continue;
    }
    online::CloudService().LogAdsShow(adsName);
    // Separate tests and not a chain, so a visit that has just arrived gets its clock in the same
    // pass, and one that has just run out is hidden in it.
    if (visit_ == Visit::kAwaited) Arrive();
    if (visit_ == Visit::kUnderWay) Stay();
    if (visit_ != Visit::kOver) continue;
    goGift->SetActive(false);
    if (TimerNow() - TimeStampIGLGLastDeactive_ >= Cooldown()) visit_ = Visit::kAwaited;
  }
}

// A stamp that lies ahead, because the clock was set back, counts as long past.
void IngameLuckyGift::Resume() {
  const auto within = [](double stamp, int seconds) { return stamp <= TimerNow() && TimerNow() - stamp < seconds; };
  TimeStampIGLGLastActive_ = StoredStamp(kLastShownKey);
  TimeStampIGLGLastDeactive_ = StoredStamp(kLastHiddenKey);
  if (within(TimeStampIGLGLastActive_, kVisitSeconds)) visit_ = Visit::kUnderWay;
  // Comes second so that it wins: after a tap in mid-visit both stamps are recent, and the
  // cool-down must hold. If neither is, the visit stays awaited.
  if (within(TimeStampIGLGLastDeactive_, Cooldown())) visit_ = Visit::kOver;
}

void IngameLuckyGift::Arrive() {
  visit_ = Visit::kUnderWay;
  TimeStampIGLGLastActive_ = StampNow(kLastShownKey);
  if (goGift->ActiveSelf()) return;
  ShowGift();
  isTutorial_ = !Hub().IsDoneTutorial(tutorial::kLuckyGift);
  if (isTutorial_) tutorial::Start(tutorial::kLuckyGift);
}

void IngameLuckyGift::Stay() {
  // The tutorial holds the clock at 19, so that visit cannot run out. Otherwise 7 seconds after
  // arrival leave 13, and the mask is filled to 1 - 13/20 = 0.35. The upper bound matters when the
  // clock is set back during a visit, which would give more than 20.
  const int left =
      isTutorial_ ? kVisitSeconds - 1
                  : std::min(kVisitSeconds, core::Saturate(kVisitSeconds - (TimerNow() - TimeStampIGLGLastActive_)));
  MaskClock->fillAmount = 1 - static_cast<float>(left) / kVisitSeconds;
  txtCoolDown->SetText(std::to_string(left));
  // Called at every step, as it also brings back a gift that the loop has hidden meanwhile.
  if (left > 0) return ShowGift();
  visit_ = Visit::kOver;
  NoteLeaving();
}

void IngameLuckyGift::ShowGift() {
  if (goGift->ActiveSelf()) return;
  goGift->SetActive(true);
  core::PlaySound("sfx_happy");
}

void IngameLuckyGift::NoteLeaving() { TimeStampIGLGLastDeactive_ = StampNow(kLastHiddenKey); }

void IngameLuckyGift::OnClickFreeGift() {
  goGift->SetActive(false);
  // Reading the flag clears it, so only one tap is free and the visit's clock starts to count
  // down.
  if (std::exchange(isTutorial_, false)) return RewardWithoutVideo(*this, OnRewardGift());
  NoteLeaving();
  if (CanOffer()) ShowRewardedVideo(*this, OnRewardGift());
}

}  // namespace ads
