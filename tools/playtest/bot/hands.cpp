/*
 * Turns planned moves into taps, drags and turns of the wheel, looking up each target on the
 * screen just before it is touched. One call to Play may carry out only part of a move, such as
 * selecting an item or scrolling to an order. The rest follows when the same move is planned
 * again. Panels are handled by trying a ranked list of button names and pressing the first that
 * can be reached.
 */
#include "playtest/bot/hands.h"

#include "board/game_play_controller.h"
#include "board/inventory/inventory_panel_controller.h"
#include "data/data_controller.h"
#include "restaurant/daily/daily_mission_panel_controller.h"
#include "restaurant/orders/new_task_ui_controller.h"

namespace playtest::bot {
namespace {

using board::Board;
using data::ItemPtr;
using engine::Object;
using engine::Vec2;

constexpr double kPanelSeconds = 0.5, kFlightSeconds = 1;
constexpr float kScrollNotches = 3;

// What to press in a panel, best first: ways past a question, things to collect, ways out.
constexpr std::string_view kAnswers[] = {"ConsentAgree",
                                         "OnClickAgree",
                                         "CloseAd",
                                         "StoreCancel",
                                         "OnClickNo",
                                         "OnBtnClaimMilestoneClick",
                                         "OnBtnLevelUpClick",
                                         "OnClickClaim",
                                         "OnBtnClaimClick",
                                         "OnClickApplyBtn",
                                         "OnClickClose",
                                         "OnHide",
                                         "OnBtnCloseClick",
                                         "OnClickCloseBtn",
                                         "OnClickContinue",
                                         "OnClickHideCheat",
                                         "Close"};

// Searches depth first, in the order of the children, and skips everything under an inactive
// object. A match that is covered does not end the search, so a later object of the same name can
// still be found. The scope itself is not tested.
const Object* FindReachable(const Object& scope, std::string_view name) {
  for (const auto& child : scope.Children()) {
    if (!child->ActiveSelf()) continue;
    if (child->name == name && Reachable(*child)) return child.get();
    if (const Object* found = FindReachable(*child, name)) return found;
  }
  return nullptr;
}

Vec2 CellOf(const ItemPtr& item) { return Board().GetItemHolder(item->Point)->GetPosition(); }

bool IsSelected(const ItemPtr& item) {
  return Board().CurrentSelectedItem && Board().CurrentSelectedItem->GetIngameItemData() == item;
}

// A view counts as landed only when its position is exactly zero.
bool AnItemIsFlying() {
  return board::GamePlayController::instance && std::ranges::any_of(Board().ItemControllers, [](const auto& view) {
           return view->GetTransform().position != Vec2{};
         });
}

}  // namespace

// The order matters: the instance is tested before the board is used, and `isInit` before its
// holders are.
bool Hands::BoardIsClear() {
  return board::GamePlayController::instance && Board().isInit && Reachable(*Board().itemHoldersContain);
}

void Hands::LetItemsLand() {
  // The wait is capped, so a view that never settles cannot hold up the bot: at 0.25 seconds a
  // frame it lasts four frames at most.
  for (double waited = 0; waited < kFlightSeconds && AnItemIsFlying(); waited += driver_.FrameSeconds())
    driver_.Frame();
}

void Hands::Play(const Move& move) {
  using enum Move::Kind;
  switch (move.kind) {
    case kServe: return Serve(move.order);
    case kLevelUp: return void(Press("OnBtnFinishAllTaskCick") || Press("OnClickLevelBtn"));
    case kDrag: return Drag(move.item, CellOf(move.target));
    case kUse: return driver_.Tap(CellOf(move.item));
    case kUnlock: return PressForItem(move.item, {"OnBtnBtnOpenChestClick"});
    case kSell: return PressForItem(move.item, {"OnBtnSellClick", "OnBtnConfirmSellClick"});
    case kStore: return Drag(move.item, driver_.Locate("BtnInventory"));
    case kFetch: return Fetch(move.item);
    case kUnqueue: return void(Press(FindOnScreen("ItemInQueue/OnClick")));
    case kWait:
    case kLeave: return;
  }
}

bool Hands::AnswerPanel() {
  // Chests go first, since the list of names also holds the ways out of a panel. The search stops
  // at the first press, so each call makes one at most.
  return ClaimMissionChest() || std::ranges::any_of(kAnswers, [this](std::string_view name) { return Press(name); });
}

bool Hands::Press(std::string_view name) { return Press(FindReachable(engine::Root(), name)); }

// True means that the button was tapped, not that the tap had an effect. The pause gives a panel
// time to open or close before anything else is looked up.
bool Hands::Press(const Object* button) {
  if (!button || !Reachable(*button)) return false;
  driver_.Tap(MiddleOf(*button));
  driver_.Wait(kPanelSeconds);
  return true;
}

void Hands::Drag(const ItemPtr& item, Vec2 to) {
  driver_.Press(CellOf(item));
  driver_.MoveTo(to);
  driver_.Release(to);
}

// The strip under the board shows the buttons of the selected item, as they were when it was selected.
void Hands::PressForItem(const ItemPtr& item, std::initializer_list<std::string_view> buttons) {
  // The first call only selects the item; a later one finds it selected and presses a button. For
  // a sale the confirming button is tried only when the selling button cannot be pressed.
  if (!IsSelected(item)) return driver_.Tap(CellOf(item));
  if (std::ranges::any_of(buttons, [this](std::string_view name) { return Press(name); })) return;
  constexpr Vec2 kNudge{30, 0};
  // No button could be pressed although the item is selected, so the strip may be out of date. A
  // short drag handles the item again, and the next call looks anew.
  Drag(item, CellOf(item) + kNudge);
}

void Hands::Serve(std::string_view order) {
  const auto bar = engine::Find<restaurant::NewTaskUIController>();
  const auto card = bar->GetNewTaskUIItemController(order);
  if (!card || Press(card->BtnFinish.Get())) return;
  const Vec2 middle = MiddleOf(bar->scroll->Owner());
  // A card left of the middle turns the wheel by 3 notches, any other by -3. The order is served
  // by a later call, once its button has come into reach.
  driver_.Wheel(middle, card->BtnFinish->ScreenPosition().x < middle.x ? kScrollNotches : -kScrollNotches);
}

void Hands::Fetch(const ItemPtr& item) {
  if (!Press("BtnInventory")) return;
  const auto panel = engine::Find<board::InventoryPanelController>();
  const data::ItemList& stored = data::Hub().gameData.IIDInInventory;
  // The slots are taken to stand in the order of the saved list: the third stored item is child 2.
  const auto slot = static_cast<size_t>(std::ranges::find(stored, item) - stored.begin());
  if (panel) Press(FindReachable(*panel->TaskContent->Children().at(slot), "OnItemClick"));
}

bool Hands::ClaimMissionChest() {
  const auto missions = engine::Find<restaurant::DailyMissionPanelController>();
  if (!missions) return false;
  return std::ranges::any_of(missions->ListCanClaim, [this](const auto& chest) { return Press(chest.Get()); });
}

}  // namespace playtest::bot
