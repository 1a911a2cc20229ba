// The inventory's button beside the board: a tap opens the panel, and it decides whether an item dropped on it may be
// stored. The item's view does the storing, as its drag ends.
#pragma once

#include "engine/input/pointer.h"

namespace board {

class BaseItemController;
class InventoryPanelController;

class InventoryHolder : public engine::Component, public engine::DropHandler {
 public:
  engine::Ref<InventoryPanelController> ipc;
  engine::Ref<engine::Object> effect;  // lights up when a drop is accepted
  engine::Ref<engine::Object> newTag;  // a pack has brought slots that the player has not seen
  bool CanClick = true;

  void OnDrop(const engine::PointerEvent& event) override;
  void OnClick();

 private:
  void OnStart() override;
  void Accept(BaseItemController& item);
};

}  // namespace board
