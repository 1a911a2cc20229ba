// The relax corner: a ladder of rewards that starts afresh each day, where each video pays the next rung.
// It keeps no state of its own. The rung is the day's count of its ad placement.
#pragma once

#include "data/records/pack.h"
#include "engine/graphics/image.h"
#include "engine/ui/controls.h"

namespace ads {

inline constexpr std::string_view kRelaxPlacement = "Ad_Relax";
inline constexpr int kRelaxRungs = 20;

// One rung. Two other children come before the first, and a rung knows its number by its place among them.
class RelaxRewardElement : public engine::Component {
 public:
  engine::Ref<engine::Object> tickIcon;
  engine::Ref<engine::Label> rewardAmount, indexText;
  engine::Ref<engine::Image> rewardIcon, indexBackground;
  std::array<std::string, 2> indexSprites;  // not earned, earned

  void Init(const data::Pack& packdata);

 private:
  void OnEnable() override { indexText->SetText(std::to_string(Index() + 1)); }
  int Index() const { return Owner().SiblingIndex() - 2; }
};

class RelaxCornerController : public engine::Component {
 public:
  engine::Ref<engine::Object> watchAdsBtn, waitBtn, comebackLateMessage, progressBar, miniPack;
  std::vector<engine::Ref<RelaxRewardElement>> activeElements;
  engine::Ref<engine::Label> countDownText, rewardCountDownText;
  engine::Ref<engine::ScrollView> rewardScroll;

  // How many rungs have been earned today.
  static int CurrentRewardIndex();

  void Init(bool ignoreStartSizeBar);
  void InitAdsBtn();
  void ClickWatchAd();
  void OnClickClose();

 private:
  void OnStart() override;
  void InitRungs();
  void ScrollToRung();
  float BarWidthAt(int rung) const;
  engine::Sequence CountToMidnight();
  engine::Sequence CountCooldown();

  data::Packs rewardsData_;
  float originWidth_ = 0;
};

// The menu's way in, with a dot while a rung can be earned.
class RelaxCornerIcon : public engine::Component {
 public:
  engine::Ref<engine::Object> notification;

  static bool CanShowRelaxCornerAds();
  void OnClick();
  // Opens the corner only while it has a rung left.
  void OnLinkClick();

 private:
  void OnStart() override;
  void OnEnable() override { Run(WatchDot()); }
  engine::Sequence WatchDot();
};

// For a player who leaves the shop empty-handed: opens the corner, but at most once in half an hour.
void OfferRelaxCorner();

// In relax_corner_view.cpp.
extern const engine::Template kRelaxCorner;
void AddRelaxCornerIcon(engine::Object& column);

}  // namespace ads
