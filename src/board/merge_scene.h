// The merge scene, from the top down: the top bar, the guests at the counter, the board, the selected item's strip and
// the menu. A taller screen gets more sky, a wider one more counter.
#pragma once

#include "engine/scene/object.h"

namespace board {

// `scene` carries the registry already.
void BuildMergeScene(engine::Object& scene);

}  // namespace board
