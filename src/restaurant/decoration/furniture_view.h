// The furniture as the scene shows it: the pieces with their bubbles, the visuals of their skins, and the scenery.
#pragma once

#include "engine/scene/object.h"

namespace restaurant {

struct Piece;

// Offers every skin's pictures to the art library and its visual to the catalogue.
void InstallFurniture();

void AddPiece(engine::Object& world, const Piece& piece);
void AddScenery(engine::Object& world);

}  // namespace restaurant
