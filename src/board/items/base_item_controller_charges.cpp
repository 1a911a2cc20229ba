/*
 * Spends the charges of an item on the board and keeps its badges and animation in step with what
 * is left. A tap pays, takes a charge and spawns through DropItemWhenClick, while ticks and time
 * skips let the item's clocks credit new ones. Both ways lead to CheckCanDropItem, which reads the
 * two charge counts in the shared record and hands an item with neither to RetireSpentItem.
 */
#include <fmt/core.h>

#include "board/items/base_item_controller.h"
#include "core/audio/audio_controller.h"
#include "data/data_controller.h"
#include "online/push_notification_controller.h"
#include "shell/ui_controller.h"

namespace board {
namespace {

using core::KeshMessageType;
using data::Hub;
using enum ITEM_EFFECT;
namespace item_type = data::item_type;

constexpr int kLastLevelWithTapMe = 5;

}  // namespace

void BaseItemController::DropItemWhenClick() {
  const engine::Ref<IHolder> cell = BoardController->GetEmptyItemHolderNearest(Point());
  if (!cell) {
    core::PlaySound("sfx_cant_spawn");
    EffectItemController->Flash(goFull, kComplaintSeconds);
    return;
  }
  // A source saved empty before it has vanished would come back full.
  const data::SaveHold hold;
  // The cell was found first, so a full board costs neither energy nor a charge.
  if (!PayForDrop()) return;
  core::PlaySound("sfx_spawn_manual");
  // With 2 charges, 1 is left and Stack is 1; the last charge leaves 0 and 0, and a Stack of 0 is
  // what lets the recharge clock show.
  itemData->Stack = --itemData->CurrentItemCandrop > 0 ? 1 : 0;
  if (itemData->Stack == 0) online::PushNotificationController::Instance()->ReSetNoti_ItemRecharged();

  std::string id = GetInitItemID(fmt::format("{}_{}", itemDataBase->ItemTypeID, itemDataBase->ItemType));
  if (id.empty()) id = itemData->GetItemCanDropID(*itemDataBase);
  const bool cobwebbed = itemDataBase->ItemType == item_type::kCobwebOneShot;
  BoardController->SpawnItemController(id, *cell, Owner().ScreenPosition(),
                                       cobwebbed ? ITEM_STATUS::COBWEBBED : ITEM_STATUS::NONE);
  core::Send(KeshMessageType::OnItemSpawned, id, itemData->ITEM_STATUS);
  core::Send(KeshMessageType::OnItemOnBoardChange);
  CheckCanDropItem();
}

bool BaseItemController::PayForDrop() {
  if (DropsWithoutEnergy(*itemDataBase) || Hub().IsInfinityEnergy) return true;
  if (Hub().Energy() <= 0) {
    if (const auto& hub = shell::UIController::Instance()) hub->ShowBuyEnergy();
    return false;
  }
  Hub().AddEnergy(-1, true);
  return true;
}

void BaseItemController::CheckCanDropItem() {
  if (!Live()) return;
  BoardController->OnReShowInfo(itemData);
  const bool charged = itemData->CurrentItemCandrop > 0, dropsSoon = itemData->CurrentSubTypeItemCandrop > 0;
  if (charged || dropsSoon) EffectItemController->HideClock();
  SetActiveItemEff(goTapMe, charged && Hub().Level() <= kLastLevelWithTapMe);
  SetActiveItemEff(effCanDropSub, !charged && dropsSoon);
  DOCanDropItemAnimation();
  // Last, since it may replace or remove the item. An item that is only recharging gets here too;
  // its empty DropItemLastID is what keeps it on the board.
  if (!charged && !dropsSoon) RetireSpentItem();
}

void BaseItemController::DOCanDropItemAnimation() {
  const bool charged = itemData->CurrentItemCandrop > 0;
  const int type = itemDataBase->ItemType;
  SetActiveItemEff(effChestCanDrop, charged && type != item_type::kGenerator && type != item_type::kConsumable);
  SetActiveItemEff(effCanDrop, charged && !DropsWithoutEnergy(*itemDataBase));
  PlayRestingAnimation();
}

void BaseItemController::RetireSpentItem() {
  const std::string& remains = itemDataBase->DropItemLastID;
  if (remains.empty()) return;
  if (remains == data::kRemoveItemId) return Vanish();
  Change2OtherItem(remains, false);
  OnReSelectItem();
}

void BaseItemController::CheckSubTypeDrop() {
  // DropItem answers true once no charge is left; while some still wait for a cell, the animation
  // stays as it is.
  if (!SubTypeController || !SubTypeController->DropItem()) return;
  PlayRestingAnimation();
  BoardController->CheckKillCanMergeAnimation(*this);
}

void BaseItemController::OnTick() {
  if (isSource && ItemSourceController->OnTick()) CheckCanDropItem();
  if (SubTypeController && SubTypeController->OnTick()) CheckCanDropItem();
}

void BaseItemController::OnAddTime(int sec) {
  const bool waits = isSource || IsUnlocking();
  // Moving the stamp back counts as having waited longer: at 1060, a stamp of 1000 less 600 gives
  // 660 seconds, not 60.
  if (waits) itemData->DropItemTimeStamp -= sec;
  if (SubTypeController) itemData->SubTypeDropTimeStamp -= sec;
  if (waits || SubTypeController) EffectItemController->Flash(effUseTimeSkip, kEffectSeconds);
  OnTick();
}

}  // namespace board
