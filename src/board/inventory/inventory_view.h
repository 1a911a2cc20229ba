// How the inventory's button, its panel and the queue's widget look.
#pragma once

#include "board/inventory/inventory_holder.h"
#include "board/inventory/inventory_panel_controller.h"

namespace board {

// The buttons under the board.
inline constexpr engine::Vec2 kMenuButtonSize{170, 132};

extern const engine::Template kQueueWidget;

// Adds the button to `menu` and its panel, hidden, to `scene`.
InventoryHolder& BuildInventory(engine::Object& menu, engine::Object& scene);

}  // namespace board
