/*
 * Turns waiting time into charges on an item's record. Each keeper needs SetUpData before its
 * first tick, then measures from a time stamp in the record, shows the clock while it waits and
 * credits when the period is over. A true answer from a tick asks the view to look at badges and
 * animation again.
 */
#include "board/items/charges.h"

#include "board/board_controller.h"
#include "core/audio/audio_controller.h"
#include "data/data_controller.h"
#include "online/push_notification_controller.h"

namespace board {

using data::IngameItemData;
namespace item_type = data::item_type;

void ChargeKeeper::SetUpData(data::ItemPtr item, const data::ItemDataBase& row, board::EffectItemController& effects) {
  itemData = std::move(item);
  itemDataBase = &row;
  EffectItemController = effects;
}

double ChargeKeeper::SecondsSince(double& stamp, int& stack) {
  const double now = core::TimerNow();
  // With a stamp of 500 and a clock at 440, the stamp becomes 440 and the answer 0, so the result
  // is never negative.
  if (now < stamp) {
    stamp = now;
    stack = 0;
  }
  return now - stamp;
}

bool ItemSourceController::SetCurrentItemCandrop() {
  switch (itemDataBase->ItemType) {
    case item_type::kOneShot:
    case item_type::kCobwebOneShot:
    case item_type::kFreeOneShot:
      // Only a count of zero is filled, so a one-shot with 3 charges left keeps 3.
      if (itemData->CurrentItemCandrop == 0) itemData->CurrentItemCandrop = itemDataBase->MaxItemCanDrop();
      return false;
    case item_type::kChest:
    case item_type::kOven: return OpenWhenDue();
    default: break;
  }
  const bool wasEmpty = itemData->CurrentItemCandrop == 0;
  itemData->SetCurrentItemCandrop(*itemDataBase);
  if (wasEmpty && itemData->CurrentItemCandrop > 0)
    online::PushNotificationController::Instance()->ReSetNoti_ItemRecharged();
  return true;
}

bool ItemSourceController::OpenWhenDue() {
  // Only an unlocking item can move on, so its charges are filled once, not on each later call.
  if (itemData->UnlockStart != IngameItemData::kUnlocking) return itemData->UnlockStart == IngameItemData::kOpen;
  if (core::TimerNow() - itemData->DropItemTimeStamp < itemDataBase->StackRecharge) return false;
  itemData->CurrentItemCandrop = itemDataBase->MaxItemCanDrop();
  itemData->UnlockStart = IngameItemData::kOpen;
  if (itemDataBase->ItemType == item_type::kChest) data::Hub().SetCurrentUnlockChest("");
  EffectItemController->HideClock();
  return true;
}

bool ItemSourceController::OnTick() {
  const int period = itemDataBase->StackRecharge;
  // The time waited is never below 0, so a period of 0 would credit on every tick.
  if (period == 0) return false;
  const double waited = SecondsSince(itemData->DropItemTimeStamp, itemData->Stack);
  if (waited >= period) return SetCurrentItemCandrop();
  if (itemData->Stack <= 0) EffectItemController->ShowClock(static_cast<float>(waited / period), false);
  return false;
}

bool SubTypeController::OnTick() {
  const int period = itemDataBase->SubTypeRecharge;
  const double waited = SecondsSince(itemData->SubTypeDropTimeStamp, itemData->StackSubType);
  if (waited >= period) {
    itemData->SetCurrentSubTypeItemCandrop(*itemDataBase);
    return true;
  }
  // Charges that still wait for a free cell keep the clock hidden as well.
  if (itemData->StackSubType <= 0 && itemData->CurrentSubTypeItemCandrop <= 0) {
    EffectItemController->ShowClock(static_cast<float>(waited / period), false);
  }
  return false;
}

bool SubTypeController::DropItem() {
  int& charges = itemData->CurrentSubTypeItemCandrop;
  for (const engine::Ref<IHolder>& cell : BoardController->GetNeighborsPoint(itemData->Point)) {
    // With 2 charges and 3 empty cells, two are filled and the third is passed over; with 1 empty
    // cell, a charge is left and the answer is false.
    if (charges <= 0 || !cell->IsEmptyHolder()) continue;
    itemData->StackSubType = --charges > 0 ? 1 : 0;
    BoardController->SpawnItemController(itemData->GetItemSubTypeCanDropID(*itemDataBase), *cell,
                                         Owner().ScreenPosition(), ITEM_STATUS::NONE);
    core::PlaySound("sfx_spawn_auto");
    if (charges == 0) BoardController->OnReShowInfo(itemData);
  }
  if (charges > 0) return false;
  EffectItemController->SetActiveItemEff(ITEM_EFFECT::effCanDropSub, false);
  return true;
}

}  // namespace board
