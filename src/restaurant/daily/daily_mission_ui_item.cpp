/*
 * Draws one mission row from its table row and its saved entry, pays the reward and leads the
 * player to where the mission is done. SetUpData caches the table row, and the reward and the
 * claim both depend on it. A claim changes the saved entry first, then grants, redraws the row,
 * saves, and finally refreshes the chests and the red dot.
 */
#include "restaurant/daily/daily_mission_ui_item.h"

#include "board/game_play_state.h"
#include "core/saturate.h"
#include "data/data_controller.h"
#include "engine/services.h"
#include "online/firebase_service_controller.h"
#include "restaurant/daily/daily_mission_panel_controller.h"
#include "restaurant/daily/daily_missions_controller.h"
#include "restaurant/scene/main_menu_state.h"
#include "shell/rewards/flights.h"
#include "shell/top_bar/top_bar_controller.h"

namespace restaurant {
namespace {

using data::Hub;
using engine::Prefs;

constexpr std::string_view kFirstClaimKey = "LogDailyMissionStart";

// The time of the last report is kept in the preferences, apart from the game record. Without one
// the time reads as 0, so the very first claim is measured from the epoch. Later claims on the
// same day return early.
void ReportFirstClaimOfTheDay() {
  if (!core::ToolHelper::IsPassNextDay(data::ParseDouble(Prefs().GetString(kFirstClaimKey, "0")))) return;
  Prefs().SetString(kFirstClaimKey, data::NumberText(core::ToolHelper::ConvertToUnixTimeNow()));
  Prefs().Save();
  online::CloudService().LogStartDailyMission();
}

}  // namespace

void DailyMissionUIItem::SetUpData() {
  data_ = Missions().GetDailyMissionsData(ID);
  const data::KeyValue* entry = Missions().GetDailyMissionsSave(ID);
  Owner().SetActive(data_ && entry && !data_->Rewards.empty());
  // Past this point the table row, the entry and at least one reward exist, which the code below
  // and Reward rely on.
  if (!Owner().ActiveSelf()) return;

  const data::KeyValue reward = Reward();
  iconEnergy->SetActive(reward.Key == data::kEnergyKey);
  iconGem->SetActive(reward.Key == data::kGemKey);
  iconCash->SetActive(reward.Key == data::kCoinKey);
  txtReward->SetText(reward.Value);
  txtName->SetKey(fmt::format("txt_Mission_Name_{}", ID));

  const bool claimed = entry->GetValueToInt() == DailyMissionsController::kClaimed;
  const bool claimable = Missions().CanClaim(ID);
  // A claimed entry holds -1 in place of its progress. Showing the target instead gives 5/5 rather
  // than -1/5.
  const int progress = claimed ? data_->Count : entry->GetValueToInt();
  txtCount->SetText(fmt::format("{}/{}", progress, data_->Count));
  // The divisor is at least 1, so a target of 0 does not divide by zero.
  imgProgress->fillAmount = static_cast<float>(progress) / static_cast<float>(std::max(data_->Count, 1));
  imgIcon->grey = claimed;
  goInfo->SetActive(!claimed);
  goClaimed->SetActive(claimed);
  btnClaim->SetActive(claimable);
  btnFind->SetActive(!claimable);
  if (claimed) Owner().SetAsLastSibling();
  // Each claimable row goes above those refreshed before it, so the order in which the panel
  // refreshes its rows decides the order on screen.
  if (claimable) Owner().SetAsFirstSibling();
}

// Coins grow with the player's level.
data::KeyValue DailyMissionUIItem::Reward() const {
  const data::KeyValue& first = data_->Rewards.front();
  if (first.Key != data::kCoinKey) return first;
  // The product is taken in 64 bits before it is saturated. A base of 50 coins at level 8 pays
  // 400.
  return {first.Key, std::to_string(core::Saturate(int64_t{first.GetValueToInt()} * Hub().Level()))};
}

void DailyMissionUIItem::OnBtnClaimClick() {
  if (!data_ || !Owner().ActiveSelf() || !Missions().CanClaim(ID)) return;
  ReportFirstClaimOfTheDay();
  // CanClaim has just proved that the entry exists. Marking it before the grant makes a second
  // click fail that test.
  Missions().GetDailyMissionsSave(ID)->Value = std::to_string(DailyMissionsController::kClaimed);
  const shell::GrantRule rule{.currencies = {.gem = fmt::format("gem_earn_dailyMission_{}", ID)}};
  const auto topBar = engine::Find<shell::TopBarController>();
  // Grant runs once, whether or not a top bar is found; without one only the flying effect is
  // missing.
  for (const shell::Payout& payout : shell::Grant({Reward()}, rule)) {
    if (topBar) topBar->SpawnEarnEffect(payout, Owner().ScreenPosition());
  }
  SetUpData();
  Hub().SaveData(false);
  Owner().GetInParents<DailyMissionPanelController>()->CheckDailyMissionMileStone();
  Missions().CheckNotification();
}

void DailyMissionUIItem::OnBtnFindClick() {
  Owner().GetInParents<DailyMissionPanelController>()->OnHide();
  switch (ID) {
    case mission::kClaimDailySupply:
    case mission::kBuyItem: return engine::Find<shell::TopBarController>()->OnClickOpenShop("ItemsShop");
    case mission::kBuyEnergy: return engine::Find<shell::TopBarController>()->OnClickEnergyBtn();
    case mission::kSpendEnergy:
    case mission::kMerge:
    case mission::kServeOrder:
    case mission::kOpenBubble:
    case mission::kSkipTime:
      if (const auto menu = engine::Find<MainMenuState>()) menu->OnClickStartBtn();
      return;
    case mission::kBuySkin:
      if (const auto state = engine::Find<board::GamePlayState>()) state->OnClickMenuBtn();
      return;
    // Mission 1 ends here, as its progress comes from the daily reset and there is nowhere to go.
    default: return;
  }
}

}  // namespace restaurant
