// Holds objects of the game above a tutorial's shade, where they are seen and take fingers, until they are lowered.
#pragma once

#include "engine/graphics/graphic.h"
#include "engine/scene/object.h"

namespace tutorial {

class Lift {
 public:
  // A canvas that the object already has is left alone: the newer one counts while it is there.
  void Raise(engine::Object& object);
  void LowerAll();

 private:
  std::vector<engine::Ref<engine::Canvas>> canvases_;
  std::vector<engine::Ref<engine::Object>> tiles_;
};

}  // namespace tutorial
