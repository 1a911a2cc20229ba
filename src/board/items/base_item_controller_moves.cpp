/*
 * Moves an item between cells, into the inventory or back, and plays its merge hint. Lift opens a
 * drag, which may end in DoResetLocalPosition, OnMoveToPlaceHolderParent, OnSwap or
 * DropIntoInventory. In between, parentToReturnTo is the cell that was left and placeHolderParent
 * the one aimed at. A move has to change the cells, the item's point and the view's parent
 * together, or the board and the screen would disagree.
 */
#include "board/items/base_item_controller.h"
#include "board/rules/merge_rules.h"
#include "data/data_controller.h"

namespace board {
namespace {

using engine::Ease;
using engine::Object;
using engine::Ref;
using engine::Vec2;

constexpr float kFlightSeconds = 0.5f;
constexpr float kHopHeight = 130;
constexpr float kLiftedScale = 1.25f, kLiftSeconds = 0.1f;
constexpr float kLeanDistance = 18;

}  // namespace

bool BaseItemController::CanSwap() const {
  return itemData->ITEM_STATUS != ITEM_STATUS::COBWEBBED && itemData->ITEM_STATUS != ITEM_STATUS::SEAL_CARTON;
}

// The canvas keeps a lifted item above the panels, and above the shade of a tutorial.
void BaseItemController::SetLifted(bool lifted) {
  Owner().pointerThrough = lifted;
  Owner().OwnCanvas()->SetEnabled(lifted);
  Object& body = EffectItemController->animator->Owner();
  // A quick drop can come before the lift has finished growing; its tween would pull the body off
  // scale 1 again.
  body.StopTweens();
  if (lifted) {
    BoardController->CurrentMoveItem = this;
    Animate(body).ScaleTo(kLiftedScale, kLiftSeconds).InRealTime();
  } else {
    if (IsLifted()) BoardController->CurrentMoveItem = nullptr;
    body.Scaled(1);
  }
}

void BaseItemController::Lift() {
  // The cell is only noted, not emptied. It keeps the item until OnMoveToPlaceHolderParent, so a
  // drag that fails has no cell to restore.
  parentToReturnTo = BoardController->GetItemHolder(Point());
  placeHolderParent = nullptr;
  BoardController->OnDeselectCurrentItem();
  KillCanMergeAnimation();
  SetTranformParent(*BoardController->itemHoldersContain);
  SetLifted(true);
}

void BaseItemController::DoResetLocalPosition() {
  if (!parentToReturnTo) return;
  SetTranformParent(parentToReturnTo->GetTransform());
  SetLifted(false);
  RemovePlaceHolder();
  DoMoveToCenter(false);
}

void BaseItemController::DoMoveToCenter(bool ShowEffect) {
  canTap = false;
  SetActiveItemEff(ITEM_EFFECT::effCanMerge, false);
  Owner().Parent()->SetAsLastSibling();
  if (flight_) flight_->Stop();

  // A new item hops over to its cell; one that is only making room slides.
  const Vec2 from = Owner().position;
  const float hop = ShowEffect ? kHopHeight : 0;
  // The hop is a parabola: at t = 0.5 the factor 4 * 0.5 * 0.5 is 1, so the full 130 is reached
  // halfway, and at t = 1 both parts are zero, the centre of the cell.
  const auto fly = [this, from, hop](float t) { Owner().At(from * (1 - t) - Vec2{0, hop * 4 * t * (1 - t)}); };
  flight_ = Animate()
                .Value(0, 1, kFlightSeconds, fly)
                .With(ShowEffect ? Ease::kOut : Ease::kOutStrong)
                .Then([this, ShowEffect] {
                  canTap = true;
                  if (ShowEffect) EffectItemController->Flash(ITEM_EFFECT::effSpawn, kEffectSeconds);
                });
}

void BaseItemController::ChangePointAfterDrag() {
  SetTranformParent(placeHolderParent->GetTransform());
  Owner().At({});
  SetLifted(false);
  SetPoint(placeHolderParent->GetPoint());
}

void BaseItemController::OnMoveToPlaceHolderParent() {
  ChangePointAfterDrag();
  // Emptied before the other is filled, so the item keeps its place even if both are the same
  // cell.
  parentToReturnTo->SetIItem(nullptr);
  placeHolderParent->SetIItem(this);
  RemovePlaceHolder();
}

// There is always room for the occupant: at worst it takes the cell that this item has left.
void BaseItemController::OnSwap() {
  // Taken before the move, which puts this item in the occupant's cell.
  IItem& occupant = *placeHolderParent->GetIItem();
  OnMoveToPlaceHolderParent();
  // Point() is already the new cell here, so the occupant goes to the free cell nearest to where
  // it was.
  IHolder& refuge = *BoardController->GetEmptyItemHolderNearest(Point());
  refuge.SetIItem(occupant);
  occupant.SetPoint(refuge.GetPoint());
  occupant.SetTranformParent(refuge.GetTransform());
  occupant.DoMoveToCenter(false);
}

void BaseItemController::DropIntoInventory() {
  SetPoint(data::kInventoryPoint);
  itemData->InInventoryTimeStamp = core::TimerNow();
  // An unlocking chest is shut again, so its time in the inventory does not count.
  if (IsOpeningChest(*itemData, *itemDataBase)) itemData->UnlockStart = data::IngameItemData::kClosed;
  data::Hub().AddItemInventory(itemData);
  BoardController->OnShowInfo(nullptr);
  BoardController->CurrentSelectedItem = nullptr;
  OnRemove();
}

void BaseItemController::CalculatePriority() {
  const bool besideCarton =
      std::ranges::any_of(BoardController->GetNeighbor10Point(Point()), [](const Ref<IHolder>& cell) {
        const data::ItemPtr neighbour = cell->GetChildIngameItemData();
        return neighbour && neighbour->ITEM_STATUS == ITEM_STATUS::SEAL_CARTON;
      });
  Priority = HintPriority(itemData->ITEM_STATUS, besideCarton);
}

void BaseItemController::DOCanMergeAnimation(Vec2 direction) {
  if (!BoardController->AddItemDoCanMergeAnimation(*this)) return;
  if (direction == Vec2{}) {
    EffectItemController->PlayAnimationItemMergeOn();
  } else {
    LeanTowards(direction, 0);
  }
}

// Each lean starts the next from its last callback: 0.3 s out, 0.3 s of rest, 0.2 s back, then 1 s
// of delay, 1.8 s a round. It goes on until the icon's tweens are stopped, as
// KillCanMergeAnimation does.
void BaseItemController::LeanTowards(Vec2 direction, float delay) {
  Animate(Icon->Owner()).MoveTo(direction * kLeanDistance, 0.3f).After(delay).Then([this, direction] {
    Animate(Icon->Owner()).MoveTo({}, 0.2f).After(0.3f).Then([this, direction] { LeanTowards(direction, 1); });
  });
}

void BaseItemController::KillCanMergeAnimation() {
  BoardController->RemoveItemDoCanMergeAnimation(*this);
  Icon->Owner().At({}).StopTweens();
  PlayRestingAnimation();
}

void BaseItemController::PlayRestingAnimation() {
  // The first match wins: a bubble floats even if its item holds charges, and charges to tap for
  // come before those that fall by themselves.
  if (IsBubble(*itemData)) {
    EffectItemController->PlayAnimationItemBubble();
  } else if (itemData->CurrentItemCandrop > 0) {
    EffectItemController->PlayAnimationItemTouchIdle();
  } else if (itemData->CurrentSubTypeItemCandrop > 0) {
    EffectItemController->PlayAnimationItemMergeOn();
  } else {
    EffectItemController->PlayAnimationDefault();
  }
}

}  // namespace board
