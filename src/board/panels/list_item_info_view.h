// How the merge-chain pop-up and its cells look.
#pragma once

#include "engine/scene/object.h"

namespace board {

extern const engine::Template kChainPanel;

}  // namespace board
