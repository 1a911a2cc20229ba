// Starts Merge Lirra in the running engine: checks the built-in tables, registers the scenes and tutorials, opens the
// empty launch scene, and makes and connects the managers. The first playable scene follows once the save is loaded.
#pragma once

namespace app {

void Launch();

}  // namespace app
