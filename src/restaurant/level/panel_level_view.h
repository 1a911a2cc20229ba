// How the level panel and the markers of its milestone strip look.
#pragma once

#include "engine/scene/object.h"

namespace restaurant {

extern const engine::Template kLevelPanel;
extern const engine::Template kMilestoneMarker;

}  // namespace restaurant
