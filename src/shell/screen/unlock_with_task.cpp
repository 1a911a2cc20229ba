/*
 * Decides once, at start; without a DataController the object stays as it is.
 */
#include "shell/screen/unlock_with_task.h"

#include "data/data_controller.h"

namespace shell {

void UnlockWithTask::OnStart() {
  if (const auto& hub = data::DataController::Instance())
    Owner().SetActive(WithLevel ? hub->Level() >= Level : hub->IsDoneTask(taskId));
}

}  // namespace shell
