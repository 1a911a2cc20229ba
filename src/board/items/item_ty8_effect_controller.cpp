/*
 * Keeps one of two badges on show, depending on whether the player has the first item in the
 * container's Slot1. SetUpData starts afresh for a new config, and each board change while the
 * component is enabled runs SetEffect again.
 */
#include "board/items/item_ty8_effect_controller.h"

#include "board/items/effect_item_controller.h"
#include "core/pool/smart_pool.h"
#include "data/data_controller.h"
#include "shell/widgets/display_item.h"

namespace board {

void ItemTy8EffectController::OnEnable() { core::Subscribe(core::KeshMessageType::OnItemOnBoardChange, *this); }

void ItemTy8EffectController::OnDisable() { core::Unsubscribe(core::KeshMessageType::OnItemOnBoardChange, *this); }

void ItemTy8EffectController::SetUpData(const data::ItemType8Config& config) {
  // Only the address is kept, so the config must outlive its use here.
  it8c = &config;
  Release(go1);
  Release(go2);
  SetEffect();
}

void ItemTy8EffectController::SetEffect() {
  if (!it8c || it8c->Slot1.empty()) return;
  const std::string& wanted = it8c->Slot1.front();
  const bool available = data::Hub().CountItem(wanted) > 0;
  Release(available ? go1 : go2);
  engine::Ref<engine::Object>& badge = available ? go2 : go1;
  // The right badge is already up, so repeated board messages spawn no second one.
  if (badge) return;
  badge = core::SmartPool::Instance()->Spawn(available ? Type8_9EffectCanPutin : Type8_9Effect, Owner());
  badge->Get<shell::DisplayItem>()->SetUpData(shell::IconName(wanted));
}

}  // namespace board
