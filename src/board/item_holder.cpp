/*
 * Tracks which item stands in a cell and turns pointer events during a drag into a drop target and
 * merge hints. Enter, exit and drop all go through OfferTo, which may make this cell the target
 * and tells whether the two items would merge. The cell moves nothing itself; it only leaves the
 * target on the dragged item.
 */
#include "board/item_holder.h"

#include "board/game_play_controller.h"

namespace board {

using engine::PointerEvent;
using engine::Ref;

// The coordinates come from the touchable object's name, so that name must be set before the cell
// awakes and must describe its place.
void ItemHolder::OnAwake() { Point = data::Point(Owner().Touchable().name); }

// Also mends the reference. The known occupant counts if it is still a child of the cell or is the
// item being moved; otherwise the children are searched, and whatever is found, or null, is kept.
bool ItemHolder::IsEmptyHolder() {
  const bool stillHere = ItemController && (ItemController->GetTransform().Parent() == &Owner() ||
                                            ItemController == Board().CurrentMoveItem);
  if (!stillHere) ItemController = Owner().GetInChildren<IItem>();
  return !ItemController;
}

data::ItemPtr ItemHolder::GetChildIngameItemData() const {
  return ItemController ? ItemController->GetIngameItemData() : nullptr;
}

bool ItemHolder::MergesWith(const IItem& dragged) const {
  const data::IngameItemData& record = *dragged.GetIngameItemData();
  return ItemController && record.IsFree() && ItemController->CanMerge(record.ID);
}

// True means a merge and therefore an occupant, which is why callers use ItemController without a
// check. False may still have set the target, for an empty cell or a swap.
bool ItemHolder::OfferTo(IItem& dragged) {
  if (ItemController == &dragged) return false;
  if (!ItemController || ItemController->CanSwap()) dragged.SetPlaceHolderParent(this);
  return MergesWith(dragged);
}

void ItemHolder::OnPointerEnter(const PointerEvent& event) {
  const Ref<IItem> dragged = Board().ItemDraggedBy(event);
  if (!dragged || !OfferTo(*dragged)) return;
  ItemController->DOCanMergeAnimation({});
  dragged->SetActiveItemEff(ITEM_EFFECT::effCanMerge, true);
}

void ItemHolder::OnPointerExit(const PointerEvent& event) {
  const Ref<IItem> dragged = Board().ItemDraggedBy(event);
  if (!dragged || !OfferTo(*dragged)) return;
  ItemController->KillCanMergeAnimation();
  dragged->SetActiveItemEff(ITEM_EFFECT::effCanMerge, false);
  Board().CheckKillCanMergeAnimation(*ItemController);
  Board().CheckKillCanMergeAnimation(*dragged);
}

// A cobwebbed twin makes no room, so it becomes the target only here. Any other fixed item leaves the target at the
// last cell that the finger crossed.
void ItemHolder::OnDrop(const PointerEvent& event) {
  const Ref<IItem> dragged = Board().ItemDraggedBy(event);
  if (!dragged) return;
  if (ItemController == dragged) {
    dragged->SetPlaceHolderParent(nullptr);
  } else if (OfferTo(*dragged)) {
    dragged->SetPlaceHolderParent(this);
  }
}

}  // namespace board
