// Holds objects of the game above a tutorial's shade, where they are seen and take fingers, until they are lowered.
#pragma once

#include "engine/graphics/graphic.h"
#include "engine/scene/object.h"
#include "shell/kit/theme.h"

namespace tutorial {

class Lift {
 public:
  // A canvas that the object already has is left alone: the newer one counts while it is there.
  void Raise(engine::Object& object) { canvases_.emplace_back(object.Add<engine::Canvas>(kit::kLiftedOrder)); }

  void LowerAll() {
    for (const engine::Ref<engine::Canvas>& canvas : std::exchange(canvases_, {})) {
      if (canvas) canvas->Remove();
    }
  }

 private:
  std::vector<engine::Ref<engine::Canvas>> canvases_;
};

}  // namespace tutorial
