#include "tutorial/pointing/lift.h"

#include "board/item_holder.h"
#include "board/items/item.h"
#include "shell/kit/widgets.h"

namespace tutorial {

void Lift::Raise(engine::Object& object) {
  canvases_.emplace_back(object.Add<engine::Canvas>(kit::kLiftedOrder));
  // The board draws its tiles apart from its cells, so a lifted cell needs one of its own.
  if (!object.Get<board::IHolder>()) return;
  engine::Object& tile = kit::Picture(object, "board_tile_light");
  tile.Add<engine::Canvas>(kit::kLiftedOrder - 1);
  tiles_.emplace_back(tile);
}

void Lift::LowerAll() {
  for (const engine::Ref<engine::Canvas>& canvas : std::exchange(canvases_, {})) {
    if (canvas) canvas->Remove();
  }
  for (const engine::Ref<engine::Object>& tile : std::exchange(tiles_, {})) {
    if (tile) tile->Destroy();
  }
}

}  // namespace tutorial
