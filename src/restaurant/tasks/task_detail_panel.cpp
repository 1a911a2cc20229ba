/*
 * Shows one task and carries out its claim. Spawn hands over the task, OnStart fills the panel
 * from it, and the buttons follow from whether the task can be finished at that moment. A claim
 * first settles everything in the player's data in one go, then waits a moment, changes the
 * furniture and closes the panel. The restaurant's next step, a tutorial or the offer to remove
 * ads, starts just before the panel goes.
 */
#include "restaurant/tasks/task_detail_panel.h"

#include "ads/ads_controller.h"
#include "ads/remove_ads/remove_ads.h"
#include "board/rules/item_rules.h"
#include "core/lists.h"
#include "core/message_manager.h"
#include "data/data_controller.h"
#include "online/firebase_service_controller.h"
#include "restaurant/decoration/decoration_data_controller.h"
#include "restaurant/scene/main_menu_state.h"
#include "restaurant/tasks/task_panel_view.h"
#include "restaurant/tasks/task_rules.h"
#include "restaurant/tasks/task_widgets.h"
#include "shell/kit/motion.h"
#include "shell/rewards/flights.h"
#include "shell/ui_controller.h"
#include "tutorial/start.h"

namespace restaurant {
namespace {

using data::Hub;

constexpr std::string_view kFirstTask = "0_1_1";
constexpr float kTileSide = 150;
constexpr float kItemLandingScale = 0.5f;
constexpr double kRenovationDelay = 1;

// The first tasks leave the fridge with just enough charges for the next.
void RationFridgeAfter(std::string_view taskID) {
  constexpr std::array<std::string_view, 3> kFirstTasks{kFirstTask, "0_1_2", "0_1_3"};
  if (!core::Contains(kFirstTasks, taskID)) return;
  if (const data::ItemPtr fridge = Hub().GetRandomIngameItemData(board::kFirstGenerator)) {
    fridge->Stack = 1;
    fridge->CurrentItemCandrop = 2;
  }
}

// Answers whether the task has a tutorial to follow it that the player has not seen.
bool StartTutorialAfter(std::string_view taskID) {
  constexpr std::pair<std::string_view, std::string_view> kFollowUps[] = {
      {"0_1_9", tutorial::kRedecorating}, {"0_2_1", tutorial::kDecorationMode}, {"0_1_13", tutorial::kNextPiece}};
  for (const auto& [task, lesson] : kFollowUps) {
    // A lesson already done is passed over, which leads to false and leaves the caller free to
    // show something else.
    if (task != taskID || Hub().IsDoneTutorial(lesson)) continue;
    ads::Ads().HideBannerAds();
    return tutorial::StartOnce(lesson);
  }
  return false;
}

}  // namespace

TaskDetailPanel& TaskDetailPanel::Spawn(const data::GameTask& task) {
  TaskDetailPanel& panel = *engine::Instantiate(kTaskDetail).Get<TaskDetailPanel>();
  // OnStart reads the task through this pointer, so it has to be set before the panel starts.
  panel.Init(task);
  return panel;
}

void TaskDetailPanel::OnStart() {
  taskTitle->SetKey(task->TaskID + "_title");
  ShowButtons();
  levelCondition->SetActive(task->IsGated());
  if (task->IsGated()) {
    unlockDescription->SetText(std::to_string(LevelNeededBy(*task)));
  } else {
    AddConditionTiles(*conditions, *task, kTileSide);
  }
  // PayRewards finds an icon by its place among these children, so the row must hold one icon for
  // each reward, in the order of the list, and nothing else.
  for (const data::KeyValue& reward : task->Rewards) {
    shell::DisplayItem& icon = AddNamedReward(*rewards, reward);
    // Only items have a merge chain to open, so a currency gets no tap.
    if (!data::IsCurrencyKey(reward.Key)) ShowChainOnTap(icon, reward.Key);
  }
  rewards->Parent()->SetActive(!task->Rewards.empty());
  if (task->TaskID == kFirstTask) tutorial::StartOnce(tutorial::kFirstClaim);
}

void TaskDetailPanel::ShowButtons() {
  // A task that can be claimed offers the claim alone, without a way to play on or close.
  const bool claimable = CanFinish(*task);
  claimBtn->SetActive(claimable);
  playBtn->SetActive(!claimable);
  closeBtn->SetActive(!claimable);
}

void TaskDetailPanel::OnClickClaim() {
  if (!claimBtn->interactable) return;
  // The items may have gone since the panel opened. Then nothing is taken, and the buttons are
  // brought up to date instead.
  if (!CanFinish(*task)) return ShowButtons();
  // Stays off for good: it keeps a second tap from paying again while Claim waits, and the panel
  // closes when Claim ends.
  claimBtn->interactable = false;
  Run(Claim());
}

engine::Sequence TaskDetailPanel::Claim() {
  {
    // The block has no wait inside, so no frame can come between taking the items and paying for
    // them. It closes before the delay, which ends the hold there.
    const data::SaveHold hold;
    TakeItemsFor(*task, [](const data::ItemPtr& item) { Hub().RemoveIngameItemData(item); });
    // Comes before the recheck, which then finds this task among the done ones and no longer among
    // the open ones.
    RecordAsDone();
    RationFridgeAfter(task->TaskID);
    Hub().ReCheckGameTask();
    PayRewards();
    Hub().SaveData(false);
  }
  co_await engine::RealSeconds(kRenovationDelay);

  // Only a choice that names a skin changes the furniture. The task is still read here although it
  // has left the open list, because that list holds pointers and erasing one does not destroy the
  // task.
  if (const auto choice = data::FurnitureChoice::Parse(task->FunitureID); choice && choice->skin) {
    Decorations().SetDecorationSkin(choice->furniture, *choice->skin, true);
  }
  // The level ring has moved on.
  core::Send(core::KeshMessageType::OnDataChange);
  // The offer has to wait for another claim when a tutorial starts, so the two never open together
  // from here.
  if (!StartTutorialAfter(task->TaskID) && ads::RemoveAdsIcon::IsRemoveAdsActive() &&
      ads::RemoveAdsPopup::ShouldShowRemovePopUp()) {
    engine::Instantiate(ads::kRemoveAdsPopup);
  }
  OnClickClose();
}

void TaskDetailPanel::RecordAsDone() const {
  core::EraseFirst(Hub().ListGameCurrentTasks, Hub().GetCurrentTaskData(task->TaskID));
  core::EraseFirst(Hub().gameData.CurrentTasks, task->TaskID);
  online::CloudService().LogEventTaskEnd(task->TaskID);
  online::CloudService().SetUserProperty("task_played", task->TaskID);
  Hub().gameData.DoneTasks.push_back(task->TaskID);
}

void TaskDetailPanel::PayRewards() const {
  const shell::EarnSources sources = shell::EarnSources::Named("taskReward").WithoutEnergy();
  const engine::Vec2 queue = shell::UIController::Instance()->QueueTarget()->ScreenPosition();
  for (const shell::Payout& payout : shell::Grant(task->Rewards, {.currencies = sources, .items = sources})) {
    // A claim made before the first frame finds no icons yet.
    const engine::Object& icon = payout.row < rewards->Children().size() ? *rewards->Children()[payout.row] : *rewards;
    shell::FlyPayout(payout, icon.ScreenPosition(), queue, kItemLandingScale);
  }
}

void TaskDetailPanel::OnClickPlay() {
  // Without a main menu in the scene, the button only closes the panel.
  if (const auto menu = engine::Find<MainMenuState>()) menu->OnClickStartBtn();
  OnClickClose();
}

void TaskDetailPanel::OnClickClose() { kit::Dismiss(*this); }

}  // namespace restaurant
