// How the mission panel looks.
#pragma once

#include "engine/scene/object.h"

namespace restaurant {

extern const engine::Template kDailyMissionPanel;

}  // namespace restaurant
