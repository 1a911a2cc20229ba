// The one place that knows every layer: it makes the managers that live as long as the app, hands them their outside
// services, and connects the hooks by which the lower layers reach the features.
#pragma once

namespace app {

// Throws when the game cannot start, such as with a broken built-in table.
void CreateManagers();
void ConnectHooks();

}  // namespace app
