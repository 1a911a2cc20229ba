// What floats above the furniture: the two bubbles of a piece and the ring of a long press.
#pragma once

#include "engine/scene/object.h"

namespace restaurant {

class DecorationItem;

// `tip` is where the bubble points, from the item's object.
void AddTaskBubble(DecorationItem& item, engine::Vec2 tip);
void AddRenovateBubble(DecorationItem& item, engine::Vec2 tip);
engine::Template HoldIndicator();

}  // namespace restaurant
