// A piece of scenery that appears with the player's progress and then plays its object's looping Timeline now and
// again.
#pragma once

#include "engine/motion/timeline.h"
#include "shell/screen/unlock_with_task.h"

namespace shell {

class InteractiveTimeLine : public UnlockWithTask {
 private:
  void OnStart() override;
  engine::Sequence PlayNowAndAgain(engine::Ref<engine::Timeline> director);
};

}  // namespace shell
