// Puts people into the restaurant's world. Places are in the world's layout units.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace restaurant {

class CharacterAI;

CharacterAI& AddChef(engine::Object& world, engine::Vec2 place);
// The guest starts on the first of the spots and wanders among them.
void AddGuest(engine::Object& world, std::string_view name, const std::vector<engine::Vec2>& spots);

}  // namespace restaurant
