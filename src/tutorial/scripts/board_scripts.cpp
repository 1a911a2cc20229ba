// The tutorials of the merge scene: the first game and the lessons that follow it, and the items that introduce
// themselves when they first appear.
#include "board/game_play_controller.h"
#include "board/inventory/inventory_holder.h"
#include "board/inventory/inventory_panel_controller.h"
#include "board/panels/info_detail_controller.h"
#include "board/panels/list_item_info_panel_controller.h"
#include "board/rules/item_rules.h"
#include "restaurant/level/panel_level_controller.h"
#include "restaurant/orders/new_task_ui_controller.h"
#include "tutorial/forwarding/board_controls.h"
#include "tutorial/forwarding/progress_controls.h"
#include "tutorial/ids.h"
#include "tutorial/scripts/catalogue.h"
#include "tutorial/scripts/script.h"
#include "tutorial/steps/board_steps.h"

namespace tutorial {
namespace {

using board::InfoDetailController;
using engine::Object;
using engine::Ref;

constexpr char kIcePack[] = "1_1_1", kCoolBag[] = "1_1_2", kCoolBox[] = "1_1_3", kEgg[] = "2_1_1", kBoat[] = "30_2_1";
// For an item to fly to its cell, or for a panel to spring open.
constexpr float kLandingSeconds = 0.7f;

// Lays out a step with a dialog and a hand but no spotlight. Step needs a handTutorial field; the
// points between which the hand moves are left to that component, as none are given here.
template <class Step>
Step& Drag(Script& script, std::string_view key) {
  Object& step = script.Instruct(kTopDialog, key).Owner();
  Step& drag = step.Add<Step>();
  drag.handTutorial = AddHand(step, kHandOrder);
  return drag;
}

void Merge(Script& script, std::string_view key, std::string_view itemId) {
  Drag<MergeEventListenerTutorial>(script, key).itemId = itemId;
  // The pause is part of the helper, so a caller can add the next step straight away without it
  // starting while the piece is still moving.
  script.Pause(kLandingSeconds);
}

void Produce(Script& script, std::string_view key, std::string_view generator, std::string_view drop, int count) {
  // Point takes no target, so the listener is handed the spotlight as focusFrame to aim it. No
  // AdvanceOnTap follows, unlike in Select and Use: one tap must not finish a step that asks for
  // several drops, such as the 2 eggs in FirstGame.
  const auto step = script.Point(kTopDialog, key, &MergeSpawnEventListener::OnClickItem);
  step.actor.focusFrame = step.spotlight;
  step.actor.itemId = generator;
  step.actor.spawnId = drop;
  step.actor.numberRequired = count;
  script.Pause(kLandingSeconds);
}

void Select(Script& script, std::string_view key, std::string_view itemId) {
  // The item may no longer be on the board, so its cell is required before a step is laid on it.
  script.Require(CellWith(std::string(itemId)));
  const auto step = script.Point<MergeItemFocusTutorial>(kTopDialog, key, &MergeItemFocusTutorial::OnClickItem);
  step.actor.focusFrame = step.spotlight;
  step.actor.itemId = itemId;
  // One tap is the whole task here, so the tap itself moves the tutorial on.
  Script::AdvanceOnTap(step.dialog, step.spotlight);
}

void Use(Script& script, std::string_view key, std::string_view itemId) {
  script.Require(CellWith(std::string(itemId)));
  const auto step = script.Point(kTopDialog, key, &TapHereTutorial::OnClickOnItem);
  step.actor.tfResetPosition = step.spotlight;
  step.actor.ItemID = itemId;
  // A second listener on the same tap, besides the OnClickOnItem that was given to Point.
  step.spotlight.iteractBtn->onClick.Connect(step.actor, &TapHereTutorial::ResetIgnoreLoopTutorial);
  Script::AdvanceOnTap(step.dialog, step.spotlight);
}

void ShowItem(Script& script, std::string_view key, std::string_view itemId) {
  script.Require(CellWith(std::string(itemId)));
  // The cell serves twice, as a requirement and as the spotlight's target. The target is asked
  // again if the cell goes while the step is up. No component acts on the item, so it is framed
  // and nothing more.
  script.Show(kTopDialog, key, CellWith(std::string(itemId)));
}

// Asked whenever the spotlight needs its object. Null is a normal answer when there is no order,
// and the spotlight then ends the tutorial.
Ref<Object> FirstServeButton() { return FirstOrderCard() ? FirstOrderCard()->BtnFinish : nullptr; }

Ref<Object> InventoryButton() { return board::Board().BtnInventory->Owner(); }

// Lays out the opening lesson, in which later steps build on earlier ones: the 2 eggs that Produce
// asks for are what the next Merge works with, and serving comes before finishing the level. The
// steps are only set up here and are played afterwards, so the order of the calls is the order the
// player sees.
void FirstGame(Script& script) {
  script.Pause(0.4f);
  script.Say("tut_welcome");
  script.Show(kMiddleDialog, "tut_first_guest", FirstWantedItem);
  Merge(script, "tut_merge", kIcePack);
  Merge(script, "tut_merge_cobweb", kCoolBag);
  Merge(script, "tut_merge_fridge", kCoolBox);
  Produce(script, "tut_fridge", board::kFirstGenerator, kEgg, 2);
  Merge(script, "tut_merge_eggs", kEgg);
  script.Tap(kMiddleDialog, "tut_serve", FirstServeButton, &InstructionServeTutorial::OnBtnGoClick);
  script.Pause(1.6f);
  // The frame lies on a control of the order bar, but the handler presses the top bar's level
  // button. The pause after it gives the panel with BtnLevelUp, the next target, time to open. The
  // control is named by text, which the compiler does not check, so the spelling has to stay as it
  // is.
  script.Tap(kMiddleDialog, "tut_finish_level", Within<restaurant::NewTaskUIController>("OnBtnFinishAllTaskCick"),
             &InstructionFinishLevelTutorial::OnBtnFinishLevelClick);
  script.Pause(1.2f);
  script.Tap(kTopDialog, "tut_level_up", FieldOf(&restaurant::PanelLevelController::BtnLevelUp),
             &InstructionFinishLevelTutorial::OnBtnFinishLevel2Click);
}

void Queue(Script& script) {
  script.Pause(0.4f);
  // Point leaves the target empty and this component is not handed the spotlight, so the target is
  // set here.
  script.Point(kMiddleDialog, "tut_queue", &QueueItemTutorial::OnClickQueueItem).spotlight.target = QueueButton;
  script.Pause(kLandingSeconds);
  Use(script, "tut_fridge_energy", board::kFirstGenerator);
}

void Storage(Script& script) {
  // Sits on the script's root and not on a step, so that it does not come and go with a single
  // step.
  script.Root().Owner().Add<InventoryUnlocker>();
  script.Require(CellWith(kCoolBag));
  script.Pause(kLandingSeconds);
  Drag<DropInventoryTutorial>(script, "tut_storage");
  script.Pause(kLandingSeconds);
  script.Say("tut_storage_done", kTopDialog);
}

void TakeFromInventory(Script& script) {
  // The stored items can only be pointed at once the panel is open, hence the order of open,
  // pause, take and close. The flag is set for this script; Toolbox uses the same component and
  // leaves it alone.
  script.Tap(kMiddleDialog, "tut_inventory_open", InventoryButton, &GetItemFromInventoryTutorial::OnBtnInventoryClick)
      .actor.isGetItemFromInventoryTutorial = true;
  script.Pause(0.4f);
  script.Tap(kBottomDialog, "tut_inventory_take", FirstStoredItem, &GetItemFromInventoryTutorial::OnItemClick);
  script.Pause(kLandingSeconds);
  script.Tap(kBottomDialog, "tut_inventory_close", Within<board::InventoryPanelController>("OnHide"),
             &GetItemFromInventoryTutorial::OnBtnCloseClick);
}

// Goes from a wanted item to the panel that explains it, then to the chain, the source and the way
// out. The later targets lie in what the earlier taps open, so the pauses between them matter.
void OrderInfo(Script& script) {
  script.Pause(1.6f);
  script.Tap(kMiddleDialog, "tut_order_tap", FirstWantedItem, &ShowOrderInfoController::OnShowOrderClick);
  script.Pause(kLandingSeconds);
  Spotlight& chain = script.Show(kBottomDialog, "tut_order_chain", FocusedChainCell);
  // Show answers only a spotlight and no component, so the controller is fetched separately and
  // given the frame of the chain step.
  script.With<ShowOrderInfoController>().ChangePosition = chain;
  script.Tap(kTopDialog, "tut_order_source", FirstChainSource, &ShowOrderInfoController::OnSourceClick);
  script.Pause(1.2f);
  script.Tap(kBottomDialog, "tut_order_close", Within<board::ListItemInfoPanelController>("OnHide"),
             &ShowOrderInfoController::OnBtnCloseClick);
}

// Game time is stopped throughout, or the bubble might burst under the hand.
void Bubble(Script& script) {
  script.Pause(kLandingSeconds);
  // The bubble is tapped first because the unlock button of the next step belongs to the info bar,
  // which deals with the selected item.
  const auto select = script.Point(kTopDialog, "tut_bubble", &BreakDoubleBubbleTutorial::OnSelectBubleClick);
  select.actor.tfResetPosition = select.spotlight;
  Script::AdvanceOnTap(select.dialog, select.spotlight);
  const auto unlock = script.Tap(kMiddleDialog, "tut_bubble_unlock", FieldOf(&InfoDetailController::btnUnlock),
                                 &BreakDoubleBubbleTutorial::OnBtnUnlockBubleClick);
  // A step holds references, so writing through these copies reaches the real components. The
  // pause is set on each dialog; leaving it off one would let game time run during that step.
  for (const auto& step : {select, unlock}) {
    step.actor.ItemID = board::kSmallTimeSkipItem;
    step.dialog.shouldPauseGame = true;
  }
}

void Recharge(Script& script) {
  script.Pause(0.4f);
  // No Select comes before this, so the script counts on the info bar already showing an item with
  // this button. If the button is not there, the spotlight ends the tutorial.
  script.Tap(kMiddleDialog, "tut_recharge", FieldOf(&InfoDetailController::btnRechargeOrSpeedUp),
             &RechargeTutorial::OnClickBtnRecharge);
}

void HarbourDoor(Script& script) {
  script.Require(QueueButton);
  // The tap on the queue and the landing pause come before Select, because the portal has to be on
  // the board before its cell can be found.
  script.Tap(kMiddleDialog, "tut_harbour_queue", QueueButton, &QueueItemTutorial::OnClickQueueItem2);
  script.Pause(kLandingSeconds);
  Select(script, "tut_harbour_door", board::kPortalToHarbour);
}

void Harbour(Script& script) {
  script.Pause(0.4f);
  ShowItem(script, "tut_harbour_boat", kBoat);
  ShowItem(script, "tut_harbour_back", board::kPortalToKitchen);
}

void Toolbox(Script& script) {
  script.Pause(kLandingSeconds);
  // The open button belongs to the info bar of the selected item, so the selection has to come
  // first.
  Select(script, "tut_toolbox", kToolbox);
  script.Tap(kMiddleDialog, "tut_chest_open", FieldOf(&InfoDetailController::BtnOpenChest),
             &GetItemFromInventoryTutorial::OnBtnUnlockChestClick);
}

void ChefsChest(Script& script) {
  script.Pause(kLandingSeconds);
  Select(script, "tut_chefs_chest", kChefsChest);
  // Text and button are those of Toolbox, but the handler is another one, so a change to one
  // chest's step does not reach the other.
  script.Tap(kMiddleDialog, "tut_chest_open", FieldOf(&InfoDetailController::BtnOpenChest),
             &ItemInformationTutorial::OnClickOpenChest);
}

// One step that has the player use the item, or that only shows one that is better kept for later.
template <const std::string_view& itemId, void (*introduce)(Script&, std::string_view, std::string_view)>
constexpr Entry Introduction() {
  // The id and the helper are template parameters, so the lambda captures nothing and each pairing
  // is a function of its own.
  return {itemId, [](Script& script) {
            script.Pause(kLandingSeconds);
            // The text key is made from the id: kCoinStack, "204_4_3", gives "tut_204_4_3". The
            // string lives only until introduce returns, so a helper must not keep the view it is
            // given.
            introduce(script, "tut_" + std::string(itemId), itemId);
          }};
}

}  // namespace

// Pairs the name of each tutorial of the merge scene with the function that lays out its steps; a
// new script has to be added here to be part of the answer. The toolbox and the chef's chest are
// items too, but need a second tap on the open button, so they have scripts of their own instead
// of an Introduction.
std::vector<Entry> BoardScripts() {
  return {{kFirstGame, FirstGame},
          {kQueue, Queue},
          {kStorage, Storage},
          {kTakeFromInventory, TakeFromInventory},
          {kOrderInfo, OrderInfo},
          {kBubble, Bubble},
          {kRecharge, Recharge},
          {kHarbourDoor, HarbourDoor},
          {kHarbour, Harbour},
          {kToolbox, Toolbox},
          {kChefsChest, ChefsChest},
          Introduction<kCoinStack, Use>(),
          Introduction<kCrownJewel, Use>(),
          Introduction<kGemPouch, Use>(),
          Introduction<kFortuneCookie, ShowItem>(),
          Introduction<kMagicClock, ShowItem>(),
          Introduction<kBottledLightning, ShowItem>()};
}

}  // namespace tutorial
