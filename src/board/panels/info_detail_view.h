// How the strip under the board looks.
#pragma once

#include "board/panels/info_detail_controller.h"

namespace board {

InfoDetailController& BuildInfoDetail(engine::Object& parent);

}  // namespace board
