/*
 * Keeps the open mission panel in step with the saved record. Starting it subscribes to the timer
 * and draws everything; after that each tick renews the clock, and the last second of the day
 * resets the missions. Rows redraw themselves and then call back for the bar and chests, which are
 * derived from the number of claimed missions.
 */
#include "restaurant/daily/daily_mission_panel_controller.h"

#include "core/audio/audio_controller.h"
#include "data/data_controller.h"
#include "online/firebase_service_controller.h"
#include "restaurant/daily/daily_missions_controller.h"
#include "shell/kit/countdown.h"
#include "shell/kit/motion.h"
#include "shell/ui_controller.h"
#include "shop/offers/starter_pack_icon.h"
#include "tutorial/start.h"

namespace restaurant {
namespace {

using core::GlobalTimer;
using data::Hub;

// Never 0: at 23:59:59 it is 1, and at midnight it jumps to a whole day. That is why OnTick
// compares with 1.
int SecondsToMidnight() { return core::kSecondsPerDay - core::DateTime::Now().SecondsOfDay(); }

}  // namespace

void DailyMissionPanelController::OnStart() {
  GlobalTimer::Instance()->SubcribeITimer(this);
  // The day can also end while the app sleeps, with no tick at its last second.
  GlobalTimer::Instance()->dayEnded.Connect(*this, &DailyMissionPanelController::SetUpData);
  SetUpData();
  shop::OfferMiniPack(*miniPack);
  ShowTimeLeft();
}

void DailyMissionPanelController::SetUpData() {
  // The first row goes last, so that it heads the claimable ones.
  for (size_t i = 1; i <= DailyMissionUIItems.size(); ++i) {
    // With ten rows the indices run 1 to 9 and then 0. An empty list skips the loop, so the
    // remainder is never taken by zero.
    DailyMissionUIItems[i % DailyMissionUIItems.size()]->SetUpData();
  }
  CheckDailyMissionMileStone();
}

void DailyMissionPanelController::CheckDailyMissionMileStone() {
  // Four claimed of ten fill 0.4 of the bar, exactly where the second chest stands.
  imgBar->fillAmount = static_cast<float>(Missions().ClaimedCount()) / DailyMissionsController::kMissionCount;
  for (int chest = 0; chest < std::ssize(kChestItems); ++chest) {
    const bool claimable = Missions().CanOpenChest(chest);
    List1[chest]->SetActive(!claimable);
    ListCanClaim[chest]->SetActive(claimable);
    ListTick[chest]->SetActive(chest < Hub().gameData.DailyMissionMilstone);
    if (claimable) tutorial::StartOnce(tutorial::kMissionChest);
  }
}

void DailyMissionPanelController::OnMilestoneRewardClick(int ID) {
  const int chest = ID - 1;
  if (chest < 0 || chest >= std::ssize(kChestItems) || !Missions().CanOpenChest(chest)) return;
  // Raising the count makes CanOpenChest false for this chest, so a repeated click pays nothing.
  ++Hub().gameData.DailyMissionMilstone;
  shell::UIController::Instance()->SpawnReward(std::string(kChestItems[chest]), *List1[chest], true);
  if (ID == std::ssize(kChestItems)) online::CloudService().LogFinishDailyMission();
  CheckDailyMissionMileStone();
  Hub().SaveData(false);
  Missions().CheckNotification();
  core::PlaySound("sfx_collect_experience");
}

void DailyMissionPanelController::OnTick() {
  ShowTimeLeft();
  if (SecondsToMidnight() > 1) return;
  // The record must be reset before SetUpData reads it.
  Missions().ReSetDailyMissions();
  SetUpData();
}

void DailyMissionPanelController::ShowTimeLeft() { txtTimeCOuntDown->SetText(kit::ClockText(SecondsToMidnight())); }

void DailyMissionPanelController::OnHide() {
  GlobalTimer::Instance()->UnSubcribeITimer(this);
  kit::Dismiss(*this);
  Missions().CheckNotification();
}

}  // namespace restaurant
