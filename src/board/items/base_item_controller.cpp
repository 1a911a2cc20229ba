/*
 * Binds a pooled item view to its record and keeps the cover, icon, badges and companions in line
 * with it. SetUpData clears what the last record left, ReSetUpData derives everything from the
 * current one, and OnRemove detaches the view from board and cell. A bubble that runs out, or any
 * other change of item, waits for the end of the frame and then binds a new record to the same
 * view. Companions come from the pool through Take and go back in Unbind.
 */
#include "board/items/base_item_controller.h"

#include "board/items/item_view.h"
#include "data/data_controller.h"
#include "data/resource_helper.h"
#include "engine/random.h"
#include "restaurant/daily/daily_tasks_manager.h"
#include "shell/widgets/display_item.h"

namespace board {
namespace {

using data::Hub;
using data::IngameItemData;
using engine::Ref;
using enum ITEM_EFFECT;

constexpr std::string_view kAnimatedIconMark = "spine";
constexpr int kFirstCartonPicture = 3, kCartonPictures = 3;

data::ResourceHelper& Registry() { return *data::ResourceHelper::Instance(); }

// Those of the bubble and the cobweb have their status's number.
const std::string& CoverPicture(ITEM_STATUS status) {
  // A carton's picture is drawn at random from index 3 on, so setting the same carton up again may
  // change its look.
  const bool carton = status == ITEM_STATUS::SEAL_CARTON || status == ITEM_STATUS::SEAL_TO_NONE;
  return Registry().statusPictures.at(carton ? kFirstCartonPicture + engine::Random().Range(0, kCartonPictures)
                                             : static_cast<int>(status));
}

template <class Companion>
void GiveBack(Ref<Companion>& companion) {
  // The reference is cleared as the companion is given back, so a second Unbind does nothing and
  // the next Take fetches a new one.
  if (companion) core::SmartPool::Instance()->Despawn(std::exchange(companion, nullptr)->Owner());
}

}  // namespace

void BaseItemController::SetBoadController() {
  if (!BoardController) BoardController = Registry().BoardController;
}

// Runs while itemData still holds the old record, which is null on the first binding. Leaving the
// global timer keeps a view without work from being ticked, and the cleared flags keep one item's
// drag or change from affecting the next.
void BaseItemController::Unbind() {
  StopSequences();
  core::GlobalTimer::Instance()->UnSubcribeITimer(this);
  if (itemData) KillCanMergeAnimation();
  EffectItemController->HideAllEffect();
  GiveBack(ItemSourceController);
  GiveBack(SubTypeController);
  GiveBack(ItemTy8EffectController);
  isSource = WatchingAdsBubble = isChange2OtherItem = IsDropInventory = IgnoreByTutorial = false;
}

void BaseItemController::SetUpData(data::ItemPtr record) {
  SetBoadController();
  Unbind();
  itemData = std::move(record);
  if (!GetItemDataBase(itemData->ID)) {
    BoardController->RemoveIngameItemData(itemData);
    itemData = data::NewItem(std::string(kStandInItem), Point());
    BoardController->AddIngameItemData(itemData);
  }
  itemDataBase = GetItemDataBase(itemData->ID);
  Owner().name = itemData->ID;
  ReSetUpData();
}

// The view must already have a parent, as it is used unchecked. If that parent is a cell, the cell
// learns here who stands in it.
void BaseItemController::ReSetUpData() {
  if (const Ref<IHolder> cell = Owner().Parent()->Get<IHolder>()) cell->SetIItem(this);
  SetUpItemStatus();
  if (isSource) CheckCanDropItem();
  if (!Live()) return;
  CheckTaskComplete();
  SetUpChestBadges();
}

void BaseItemController::SetUpItemStatus() {
  EffectItemController->PlayAnimationDefault();
  SetActiveItemEff(goImgEffect, !itemData->IsFree());
  SetIcon();
  if (itemData->IsFree()) return SetUpItemStatusNone();

  EffectItemController->SetImgEffect(CoverPicture(itemData->ITEM_STATUS));
  if (!IsBubble(*itemData)) return;
  // A bubble may have run out before it is bound. Stamped at 100, it is still whole at 158 and
  // over at 159, since kBubbleSeconds is 59. One that is still whole is put on the timer.
  if (BubbleIsOver()) return BurstBubble();
  EffectItemController->PlayAnimationItemBubble();
  core::GlobalTimer::Instance()->SubcribeITimer(this);
}

// An item that can neither move nor merge has its icon hidden. An IconID containing "spine" names
// a skeleton and not a picture, so when such an item is cobwebbed, its own id supplies the still
// picture. An empty IconID falls back to the id as well.
void BaseItemController::SetIcon() {
  const bool inSight = itemData->CanMove() || itemData->CanMerge();
  Icon->Owner().SetActive(inSight);
  if (!inSight) return;
  const std::string& iconId = itemDataBase->IconID;
  const bool animated = iconId.find(kAnimatedIconMark) != std::string::npos;
  Icon->grey = itemData->ITEM_STATUS == ITEM_STATUS::COBWEBBED;
  // Nothing stirs under a cobweb.
  if (animated && !Icon->grey) {
    Icon->SetPicture("");
    EffectItemController->SpawnSkeletonGraphic(iconId);
  } else {
    Icon->SetPicture(shell::IconName(animated || iconId.empty() ? itemData->ID : iconId));
    Icon->SetNativeSize();
  }
}

void BaseItemController::SetUpItemStatusNone() {
  SetActiveItemEff(effItemType4, Registry().CanEffectItemHightLightBlue(itemData->ID));
  EffectItemController->SetActiveMax(itemDataBase->MergeID == "0");
  SetUpCharges();
}

// An item gets the generator marker if it drops items or if its UnlockStart is anything but
// kClosed. An item that drops by itself gets the sub-type marker, and one item may have both.
// Badges are refreshed last, when both companions are bound to the record.
void BaseItemController::SetUpCharges() {
  isSource = itemDataBase->CanDropItem();
  bool badgesAreStale = DropsByItself(*itemDataBase);
  if (isSource || itemData->UnlockStart != IngameItemData::kClosed) {
    Take(ItemSourceController, Registry().pfGeneratorMarker);
    ItemSourceController->SetUpData(itemData, *itemDataBase, *EffectItemController);
    badgesAreStale |= ItemSourceController->SetCurrentItemCandrop();
  }
  if (DropsByItself(*itemDataBase)) {
    itemData->SetCurrentSubTypeItemCandrop(*itemDataBase);
    Take(SubTypeController, Registry().pfSubTypeMarker);
    SubTypeController->SetUpData(itemData, *itemDataBase, *EffectItemController);
    SubTypeController->BoardController = BoardController;
  }
  // One subscription serves charges, sub-type drops and unlocking alike, and Unbind ends it.
  if (isSource || SubTypeController || IsUnlocking()) core::GlobalTimer::Instance()->SubcribeITimer(this);
  if (badgesAreStale) CheckCanDropItem();
}

// CurrentUnlockChest must be empty, so no closed chest offers to open while another is being
// unlocked.
void BaseItemController::SetUpChestBadges() {
  const bool canOpen = itemDataBase->ItemType == data::item_type::kChest && itemData->IsFree() &&
                       itemData->UnlockStart == IngameItemData::kClosed && Hub().gameData.CurrentUnlockChest.empty();
  EffectItemController->SetActiveCanOpenChest(canOpen);
  SetActiveItemEff(goOpenMe, canOpen && !Registry().IsDoneTask0_1_12);
}

void BaseItemController::SetEnableCanOpenChest(bool active) {
  EffectItemController->SetEnableCanOpenChest(active && itemData->IsFree(), itemData->UnlockStart);
}

void BaseItemController::CheckTaskComplete() {
  if (!itemData->IsFree()) return;
  const bool forMainTask = Hub().TaskConditionContainItem(itemData->ID);
  EffectItemController->SetActiveTaskComplete(forMainTask);
  // A main task takes precedence: the daily orders are asked only when no main task wants the
  // item.
  if (forMainTask) return;
  EffectItemController->SetActiveDailyTaskComplete(
      restaurant::DailyOrders().DailyTaskConditionContainItem(itemData->ID));
}

void BaseItemController::OnReSelectItem() {
  // The former selection is dropped before CurrentSelectedItem changes hands. When this item is
  // selected already, only the mark and the panel are renewed.
  if (!IsSelected()) BoardController->OnDeselectCurrentItem();
  EffectItemController->SetActiveSelecting(true);
  BoardController->CurrentSelectedItem = this;
  BoardController->OnShowInfo(itemData);
}

// A carton opens into a cobweb and not into a free item. Any other status is left alone, so
// calling this on every neighbour does no harm.
void BaseItemController::UnLockSealCarton() {
  if (itemData->ITEM_STATUS != ITEM_STATUS::SEAL_CARTON) return;
  itemData->ITEM_STATUS = ITEM_STATUS::COBWEBBED;
  ReSetUpData();
  DOSpawnAnimation();
  BurstCarton(Owner());
}

void BaseItemController::BurstBubble() {
  Hub().RemoveListBubbleID(itemData->ID);
  Change2OtherItem(std::string(kBonusCoinsItem), false);
}

// The flag makes the first request win: later ones are ignored until Unbind clears it.
void BaseItemController::Change2OtherItem(std::string itemID1, bool saveData) {
  if (!std::exchange(isChange2OtherItem, true)) Run(ChangeAtEndOfFrame(std::move(itemID1), saveData));
}

// The wait lets the caller finish with the old record, for a bubble can burst in the middle of
// SetUpItemStatus. The old record leaves the board before its successor enters at the same point,
// and itemData must stay the old one until then, because Point() reads it.
engine::Sequence BaseItemController::ChangeAtEndOfFrame(std::string itemID, bool saveData) {
  co_await engine::EndOfFrame();
  BoardController->RemoveIngameItemData(itemData);
  const data::ItemPtr successor = data::NewItem(KnownId(std::move(itemID)), Point());
  BoardController->AddIngameItemData(successor);
  BoardController->ReSetCanMerge(*this);
  SetUpData(successor);
  DOSpawnAnimation();
  if (IsSelected()) OnReSelectItem();
  if (saveData) Hub().SaveData(false);
  core::Send(core::KeshMessageType::OnItemOnBoardChange);
}

void BaseItemController::OnRemove() {
  BoardController->RemoveIngameItemData(itemData);
  BoardController->RemoveItemController(*this);
  Hub().CheckCurrentUnlockChest(itemData->InstanceID);
  // During a drag the origin is parentToReturnTo; otherwise the cell is found by the record's
  // point. It has to be looked up before RemovePlaceHolder forgets the origin, and it is cleared
  // only if it still holds this view, as another item may have moved in.
  const Ref<IHolder> cell = parentToReturnTo ? parentToReturnTo : BoardController->GetItemHolder(Point());
  if (cell && cell->GetIItem() == this) cell->SetIItem(nullptr);
  Unbind();
  RemovePlaceHolder();
  SetLifted(false);
  Owner().StopTweens();
  // Stopping the tweens may cut short a flight during which canTap was false, so it is restored
  // for the next use.
  canTap = true;
}

void BaseItemController::Vanish() {
  OnRemove();
  BoardController->OnShowInfo(nullptr);
  BoardController->CheckSubTypeDrop();
}

}  // namespace board
