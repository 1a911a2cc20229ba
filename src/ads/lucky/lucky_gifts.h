// Gifts that turn up by themselves and hold a small random prize, in return for a video.
#pragma once

#include "ads/ad_routines.h"
#include "ads/lucky/lucky_prize.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"

namespace ads {

// A bubble over a character, there whenever its placement allows a video.
class CharacterGift : public engine::Component {
 public:
  static constexpr LuckyOdds kOdds{.gemsBelow = 15, .coinsBelow = 55, .energyBelow = 95, .mostEnergy = 22};

  std::string adsName = "Ad_Luckygift_Map";
  // Its first child is the picture that pulses.
  engine::Ref<engine::Object> giftPopUp;

  virtual void OnClickFreeGift();

 protected:
  virtual engine::Sequence OfferGift();
  bool CanOffer() const;
  RewardedVideo OnRewardGift() const;

 private:
  void OnStart() override { Run(OfferGift()); }
  void Pulse(engine::Vec2 originGiftScale);
};

// A visitor beside the board, who stays for twenty seconds and then keeps away for the placement's cool-down. Both
// spans last through a restart. The first visit is a tutorial, and free.
class IngameLuckyGift : public CharacterGift {
 public:
  engine::Ref<engine::Object> goGift;
  engine::Ref<engine::Label> txtCoolDown;
  engine::Ref<engine::Image> MaskClock;

  void OnClickFreeGift() override;

 private:
  enum class Visit { kAwaited, kUnderWay, kOver };

  engine::Sequence OfferGift() override;
  void Resume();
  void Arrive();
  void Stay();
  void ShowGift();
  void NoteLeaving();
  int Cooldown() const { return Ads().GetAdsSettingByName(adsName).adsCooldown; }

  Visit visit_ = Visit::kAwaited;
  double TimeStampIGLGLastActive_ = 0, TimeStampIGLGLastDeactive_ = 0;
  bool isTutorial_ = false;
};

// In lucky_gifts_view.cpp. `height` is how far above the character's feet the bubble's tip is.
engine::Object& AddCharacterGift(engine::Object& character, float height);
void AddIngameLuckyGift(engine::Object& spot);

}  // namespace ads
