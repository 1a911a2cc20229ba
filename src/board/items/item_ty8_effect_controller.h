// The thought bubble of a recipe container. It shows the item that the container takes, and lights up while the player
// has one on either board.
#pragma once

#include "core/message.h"
#include "data/records/item_rows.h"
#include "engine/scene/object.h"

namespace board {

class ItemTy8EffectController : public engine::Component, public core::IMessageHandle {
 public:
  engine::Template Type8_9EffectCanPutin, Type8_9Effect;

  void SetUpData(const data::ItemType8Config& config);
  void SetEffect();
  void Handle(const core::Message&) override { SetEffect(); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  const data::ItemType8Config* it8c = nullptr;
  engine::Ref<engine::Object> go1, go2;  // the plain badge and the lit one
};

}  // namespace board
