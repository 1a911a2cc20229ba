#include "board/items/item_ty8_effect_controller.h"

#include "board/items/effect_item_controller.h"
#include "core/pool/smart_pool.h"
#include "data/data_controller.h"
#include "shell/widgets/display_item.h"

namespace board {

void ItemTy8EffectController::OnEnable() { core::Subscribe(core::KeshMessageType::OnItemOnBoardChange, *this); }

void ItemTy8EffectController::OnDisable() { core::Unsubscribe(core::KeshMessageType::OnItemOnBoardChange, *this); }

void ItemTy8EffectController::SetUpData(const data::ItemType8Config& config) {
  it8c_ = &config;
  Release(go1_);
  Release(go2_);
  SetEffect();
}

void ItemTy8EffectController::SetEffect() {
  if (!it8c_ || it8c_->Slot1.empty()) return;
  const std::string& wanted = it8c_->Slot1.front();
  const bool available = data::Hub().CountItem(wanted) > 0;
  Release(available ? go1_ : go2_);
  engine::Ref<engine::Object>& badge = available ? go2_ : go1_;
  if (badge) return;
  badge = core::SmartPool::Instance()->Spawn(available ? Type8_9EffectCanPutin : Type8_9Effect, Owner());
  badge->Get<shell::DisplayItem>()->SetUpData(shell::IconName(wanted));
}

}  // namespace board
