/*
 * Runs a daily ladder on which each watched video pays one rung. The day's count for the placement
 * decides the bar, the ticks, the buttons and the payment, so it is asked for afresh each time and
 * never kept here. Init restarts the display: it is called on opening, after a payment, after a
 * cooldown and at midnight, and it replaces the running clocks and tweens. The menu icon and the
 * offer read the same placement from outside the panel.
 */
#include "ads/relax/relax_corner_controller.h"

#include "ads/ad_routines.h"
#include "data/data_controller.h"
#include "data/table.h"
#include "engine/services.h"
#include "shell/kit/countdown.h"
#include "shell/kit/motion.h"
#include "shell/rewards/reward_panel_controller.h"
#include "shell/widgets/display_item.h"
#include "shop/offers/starter_pack_icon.h"

namespace ads {
namespace {

using data::Hub;

constexpr int kFirstLevelWithIcon = 5;
constexpr std::string_view kTaskThatOpensIt = "0_1_9";
constexpr std::string_view kLastOfferKey = "relax_open_timestamp";
constexpr double kSecondsBetweenOffers = 1800;
constexpr int kTicksBetweenButtonChecks = 7;
constexpr float kBarDelay = 0.5f, kBarSeconds = 0.5f;

void PayNextRung(const std::vector<data::Pack>& rungs) {
  // Read once, before the view is recorded, so the grant and the reward panel speak of the same
  // rung. The index starts at zero: with 3 earned, rungs[3] pays, which is the fourth.
  const int rung = RelaxCornerController::CurrentRewardIndex();
  if (rung < 0 || rung >= std::ssize(rungs)) return;
  const auto sources = shell::EarnSources::Named("relax");
  shell::Grant(rungs[rung].Items, {.currencies = sources, .items = sources, .announcesEnergy = true});
  Ads().OnWatchAdsCompleted(kRelaxPlacement);
  // Saved after both the grant and the record of the view, so the two are stored together.
  Hub().SaveData(false);
  shell::RewardPanelController::Spawn(rungs[rung]);
}

}  // namespace

void RelaxRewardElement::Init(const data::Pack& packdata) {
  // Only the first item is shown, though PayNextRung grants them all. An empty pack makes at()
  // throw.
  const data::KeyValue& shown = packdata.Items.at(0);
  const bool earned = Index() < RelaxCornerController::CurrentRewardIndex();
  rewardAmount->SetText("x" + shown.Value);
  rewardIcon->SetPicture(shell::IconName(shown.Key));
  tickIcon->SetActive(earned);
  indexBackground->SetPicture(indexSprites[earned]);
}

int RelaxCornerController::CurrentRewardIndex() {
  // Asking about the quota is what clears yesterday's count.
  Ads().CanShowAdsWithQuota(kRelaxPlacement);
  return Ads().GetAdsDataByName(kRelaxPlacement).adsCount;
}

void RelaxCornerController::OnStart() {
  rewardsData_ = *data::Table<data::Packs>("relax_corner");
  // The full width must be noted before the next line shrinks the bar, as BarWidthAt scales from
  // it.
  originWidth_ = progressBar->size.x;
  progressBar->size.x = BarWidthAt(CurrentRewardIndex());
  ScrollToRung();
  InitRungs();
  Init(true);
}

float RelaxCornerController::BarWidthAt(int rung) const {
  // The bar spans the gaps between rungs. With 20 rungs there are 19: one earned gives 0, two give
  // 1/19 and twenty the full width. The clamp keeps zero earned from going negative.
  return originWidth_ *
         std::clamp(static_cast<float>(rung - 1) / static_cast<float>(activeElements.size() - 1), 0.f, 1.f);
}

void RelaxCornerController::ScrollToRung() {
  const float rungWidth = rewardScroll->content->Size().x / static_cast<float>(activeElements.size());
  rewardScroll->ScrollTo(rungWidth * static_cast<float>(CurrentRewardIndex() - 2));
}

void RelaxCornerController::InitRungs() {
  // The table needs a pack for each rung on screen, or at() throws.
  for (size_t i = 0; i < activeElements.size(); ++i) activeElements[i]->Init(rewardsData_.packs.at(i));
}

void RelaxCornerController::Init(bool ignoreStartSizeBar) {
  // Each call starts new clocks and a new tween, so the old ones must stop first or they would
  // pile up.
  StopOwnTweens();
  StopSequences();
  Run(CountToMidnight());
  if (Ads().GetAdsCooldownSecond(kRelaxPlacement) > 0) Run(CountCooldown());
  InitAdsBtn();

  const int rung = CurrentRewardIndex();
  // After a payment the bar starts one rung back and grows: with 3 of 20 earned, from 1/19 to
  // 2/19. Otherwise it moves from its present width.
  if (!ignoreStartSizeBar) progressBar->size.x = BarWidthAt(rung - 1);
  Animate()
      .Value(progressBar->size.x, BarWidthAt(rung), kBarSeconds, [this](float width) { progressBar->size.x = width; })
      .With(engine::Ease::kLinear)
      .After(kBarDelay)
      .Then([this] { InitRungs(); });
  shop::OfferMiniPack(*miniPack);
}

void RelaxCornerController::InitAdsBtn() {
  const bool available = CanOfferVideo(kRelaxPlacement);
  const bool left = CurrentRewardIndex() < std::ssize(activeElements);
  // Exactly one of the three is shown; a finished ladder leaves just the message.
  watchAdsBtn->SetActive(left && available);
  waitBtn->SetActive(left && !available);
  comebackLateMessage->SetActive(!left);
}

engine::Sequence RelaxCornerController::CountToMidnight() {
  const core::DateTime today = core::DateTime::Now().Date();
  for (int tick = 0; core::DateTime::Now().Date() == today; ++tick) {
    countDownText->SetText(kit::ClockText(core::kSecondsPerDay - core::DateTime::Now().SecondsOfDay()));
    // Availability can change while the panel is open, so it is checked at ticks 7, 14 and so on.
    // Tick 0 is skipped because Init has just done it.
    if (tick > 0 && tick % kTicksBetweenButtonChecks == 0) InitAdsBtn();
    co_await engine::GameSeconds(1);
  }
  ScrollToRung();
  Init(true);
}

engine::Sequence RelaxCornerController::CountCooldown() {
  while (const int left = Ads().GetAdsCooldownSecond(kRelaxPlacement)) {
    rewardCountDownText->SetText(kit::ClockText(left));
    co_await engine::GameSeconds(1);
  }
  rewardCountDownText->SetKey("txt_relax_watch");
  co_await engine::GameSeconds(1);
  // Init stops the component's sequences, this one among them, so it has to stay the last step.
  Init(true);
}

void RelaxCornerController::ClickWatchAd() {
  // The button may be some seconds out of date, so a click checks again and corrects the buttons
  // if no video can be offered.
  if (!CanOfferVideo(kRelaxPlacement)) return InitAdsBtn();
  ShowRewardedVideo(*this, {.record = RewardedVideo::Record::kNever,
                            .grant = [rungs = rewardsData_.packs] { PayNextRung(rungs); },
                            .onGranted =
                                [this] {
                                  Init(false);
                                  ScrollToRung();
                                }});
}

void RelaxCornerController::OnClickClose() { kit::Dismiss(*this); }

bool RelaxCornerIcon::CanShowRelaxCornerAds() {
  return CanOfferVideo(kRelaxPlacement) && Hub().IsDoneTask(kTaskThatOpensIt);
}

void RelaxCornerIcon::OnStart() { Owner().SetActive(Hub().Level() >= kFirstLevelWithIcon); }

engine::Sequence RelaxCornerIcon::WatchDot() {
  for (;;) {
    notification->SetActive(CanOfferVideo(kRelaxPlacement) &&
                            RelaxCornerController::CurrentRewardIndex() < kRelaxRungs);
    co_await engine::GameSeconds(1);
  }
}

void RelaxCornerIcon::OnClick() { engine::Instantiate(kRelaxCorner); }

void RelaxCornerIcon::OnLinkClick() {
  if (RelaxCornerController::CurrentRewardIndex() < kRelaxRungs) OnClick();
}

void OfferRelaxCorner() {
  const double now = core::TimerNow();
  // An offer made at 10000 blocks the next until after 11800. A refused offer leaves the stored
  // time alone.
  if (!RelaxCornerIcon::CanShowRelaxCornerAds() ||
      now - engine::Prefs().GetFloat(kLastOfferKey) <= kSecondsBetweenOffers)
    return;
  engine::Prefs().SetFloat(kLastOfferKey, static_cast<float>(now));
  engine::Prefs().Save();
  engine::Instantiate(kRelaxCorner);
}

}  // namespace ads
