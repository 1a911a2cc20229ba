/*
 * Marks a tutorial done before announcing it, so a listener that asks again gets false.
 */
#include "board/tutorial_cues.h"

#include "data/data_controller.h"

namespace board {

bool TutorialCues::ShowOnce(std::string_view tutorial) const {
  if (data::Hub().IsDoneTutorial(tutorial)) return false;
  data::Hub().AddDoneTutorial(tutorial);
  show(tutorial);
  return true;
}

}  // namespace board
