/*
 * Plays one clip on game time; the final pose is applied before playing stops.
 */
#include "engine/motion/timeline.h"

#include "engine/time.h"

namespace engine {

void Timeline::OnLateUpdate() {
  if (!playing_) return;
  time_ += Time().Delta();
  binding_.Apply(time_, clip_.loops);
  playing_ = clip_.loops || time_ < clip_.length;
}

}  // namespace engine
