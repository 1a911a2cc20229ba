// The screen the game launches on: the logo above a progress bar.
#pragma once

#include "engine/scene/object.h"

namespace shell {

// Answers the bar's filling, which grows from its left end and is built at full width.
engine::Object& BuildLoadingScreen(engine::Object& screen);

}  // namespace shell
