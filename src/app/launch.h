// Starts Merge Lirra in the running engine: registers its scenes and opens the first.
#pragma once

namespace app {

void Launch();

}  // namespace app
