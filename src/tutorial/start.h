// How the rest of the game starts a tutorial. Starting never interrupts: the tutorial waits in the scene on show until
// the one before it is over and the screen is calm, and leaves with that scene.
#pragma once

#include <string>
#include <string_view>

#include "tutorial/ids.h"

namespace tutorial {

// The asset catalogue's folder that has a template for each id.
inline constexpr std::string_view kFolder = "Tutorials";

std::string KeyOf(std::string_view id);

// Records nothing. A tutorial that is already showing or waiting is not started again.
void Start(std::string_view id);
// Records a tutorial that the player has not seen, and starts it. Answers whether it did.
bool StartOnce(std::string_view id);

}  // namespace tutorial
