/*
 * Picks the pair of items that the merge hint animates, and starts the lessons that depend on what
 * stands on the board. CheckCanMerge turns the views worth merging into candidates and keeps the
 * best pair in icCanMerge1 and icCanMerge2, which StopStaleHints and the full-board check read
 * afterwards. Newly spawned items pass through IntroduceItem, which can lead to a lesson on the
 * item or to a pointer at the first pair of twins.
 */
#include "board/game_play_controller.h"
#include "board/game_play_state.h"
#include "board/inventory/inventory_holder.h"
#include "board/rules/merge_rules.h"
#include "core/lists.h"
#include "data/data_controller.h"
#include "tutorial/pointing/passive_hints.h"
#include "tutorial/start.h"

namespace board {
namespace {

using data::Hub;
using engine::Ref;
using engine::Vec2;

constexpr std::array kIntroducedItems{tutorial::kCoinStack, tutorial::kChefsChest, tutorial::kMagicClock,
                                      tutorial::kBottledLightning};

// What an order is waiting for is never suggested for merging.
bool WorthHinting(const IItem& view) {
  const data::IngameItemData& item = *view.GetIngameItemData();
  // Only a free item is held back for an order; one that is not free may still be suggested
  // although it is required.
  const bool ordered = item.IsFree() && (view.TaskRequired() || view.DailyGameTaskRequired());
  return item.CanMerge() && !ordered && !view.IsMaxLevel();
}

bool WorthStoring(const Ref<IItem>& view) {
  return view->GetIngameItemData()->IsFree() && view->GetItemDataBase().ItemType == data::item_type::kPlain &&
         !view->TaskRequired();
}

Vec2 CellPositionOf(const IItem& view) { return Board().GetItemHolder(view.GetIngameItemData()->Point)->GetPosition(); }

}  // namespace

void GamePlayController::CheckCanMerge() {
  if (CurrentMoveItem) return;
  Views views;
  std::vector<HintCandidate> candidates;
  for (const Ref<IItem>& view : ItemControllers) {
    if (!WorthHinting(*view)) continue;
    view->CalculatePriority();
    // Both lists grow together, so the indices in the answered pair fit views as well as
    // candidates.
    views.push_back(view);
    candidates.push_back({view->GetIngameItemData()->ID, view->GetIngameItemData()->IsFree(), view->GetPriority()});
  }
  const std::optional<HintPair> pair = BestHintPair(candidates);
  if (!pair) return;

  icCanMerge1 = views[pair->from];
  icCanMerge2 = views[pair->onto];
  const Vec2 from = CellPositionOf(*icCanMerge1), onto = CellPositionOf(*icCanMerge2);
  // Each view gets a unit vector towards the other: with cells at (0, 0) and (3, 4) these are
  // (0.6, 0.8) and (-0.6, -0.8).
  icCanMerge1->DOCanMergeAnimation((onto - from).Normalized());
  icCanMerge2->DOCanMergeAnimation((from - onto).Normalized());
  if (candidates[pair->from].id == kFirstGenerator && !Hub().IsDoneTutorial(tutorial::kFridgeTwins)) {
    Hub().AddDoneTutorial(tutorial::kFridgeTwins);
    State().PassiveTutorialMerge1_4_2(from, onto);
  }
}

void GamePlayController::StopStaleHints() {
  // Walks a copy, because the list can lose views to RemoveItemDoCanMergeAnimation meanwhile.
  for (const Ref<IItem>& view : Views(ItemDoCanMergeAnimation)) {
    if (!IsHinted(*view)) view->KillCanMergeAnimation();
  }
}

void GamePlayController::CheckPassiveInventoryTutorial() {
  if (std::ssize(ItemControllers) != data::kBoardCells || CurrentMoveItem) return;
  // CheckCanMerge leaves the old pair standing when it finds none, so clearing it first makes
  // icCanMerge1 tell the result of this search.
  icCanMerge1 = icCanMerge2 = nullptr;
  CheckCanMerge();
  const auto spare = std::ranges::find_if(ItemControllers, WorthStoring);
  if (icCanMerge1 || spare == ItemControllers.end()) return;
  if (Hub().IsDoneTutorial(tutorial::kStorage)) {
    tutorial::AddPassiveHint<tutorial::PassiveInventoryItem>(State().Owner()).SetUpData(CellPositionOf(**spare));
  } else {
    BtnInventory->CanClick = false;
    tutorial::Start(tutorial::kStorage);
  }
}

void GamePlayController::IntroduceItem(const data::IngameItemData& item) {
  if (core::Contains(kIntroducedItems, item.ID)) tutorial::StartOnce(item.ID);
  if (item.ID == kSmallTimeSkipItem && IsBubble(item)) tutorial::StartOnce(tutorial::kBubble);
  if (item.ID == tutorial::kMoreGemsTwins) Check206_4_3Tutorial();
  if (item.ID == tutorial::kFewGemsTwins) {
    if (const auto twins = FirstTwins(tutorial::kFewGemsTwins))
      State().PassiveTutorialMerge206_4_2(twins->first, twins->second);
  }
}

void GamePlayController::Check206_4_3Tutorial() {
  if (const auto twins = FirstTwins(tutorial::kMoreGemsTwins))
    State().PassiveTutorialMerge206_4_3(twins->first, twins->second);
}

std::optional<std::pair<Vec2, Vec2>> GamePlayController::FirstTwins(std::string_view ID) {
  if (Hub().IsDoneTutorial(ID) || Hub().CountItem(ID) < 2) return std::nullopt;
  // Marked before the cells are looked up: with a count of 2 but only one cell found here, nothing
  // is pointed at and the lesson still does not come back.
  Hub().AddDoneTutorial(ID);
  const Cells cells = GetAllIHolerByItemID(ID);
  if (cells.size() < 2) return std::nullopt;
  return std::pair(cells[0]->GetPosition(), cells[1]->GetPosition());
}

}  // namespace board
