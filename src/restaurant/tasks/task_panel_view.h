// How the task list, its rows and the task detail look.
#pragma once

#include "engine/scene/object.h"

namespace restaurant {

extern const engine::Template kTaskPanel;
extern const engine::Template kTaskRow;
extern const engine::Template kTaskDetail;

}  // namespace restaurant
