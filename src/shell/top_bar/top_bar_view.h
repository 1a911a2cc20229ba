// How the top bar looks.
#pragma once

#include "shell/top_bar/top_bar_controller.h"

namespace shell {

// What is left of the screen begins this far below the parent's top.
inline constexpr float kTopBarHeight = 190;

// Hangs the bar from the top of `parent`, which should keep clear of any notch.
TopBarController& BuildTopBar(engine::Object& parent);

}  // namespace shell
