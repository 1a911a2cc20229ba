// Picks one object out of the game: lifts it above the shade, frames it, and lays the step's tap target over it.
// It follows the object wherever it moves, and ends the tutorial if the object goes away.
#pragma once

#include "engine/ui/controls.h"
#include "tutorial/pointing/hand.h"
#include "tutorial/pointing/lift.h"
#include "tutorial/tutorial.h"

namespace tutorial {

class Spotlight : public engine::Component {
 public:
  // Asked when the spotlight shows, and again if that object goes. Without one, the step's other components call Aim.
  Target target;
  engine::Ref<engine::Object> spot;  // as large as the object
  // Both are empty for a spotlight that only shows something.
  engine::Ref<engine::Button> iteractBtn;
  engine::Ref<Hand> hand;

  void Aim(engine::Object& object);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  engine::Ref<engine::Object> aimedAt_;
  Lift lift_;
};

// It fills `step` and keeps fingers off the lifted object itself.
Spotlight& AddSpotlight(engine::Object& step, bool tappable);

}  // namespace tutorial
