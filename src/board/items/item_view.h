// How an item and its badges look.
#pragma once

#include "data/resource_helper.h"

namespace board {

// Items and cells are laid out at this size, and the whole grid is then scaled to the screen.
inline constexpr float kCellSide = 144;

extern const engine::Template kItemView;

// Gives the scene's registry the badges, covers and companions that item views ask it for.
void RegisterItemLooks(data::ResourceHelper& registry);
// Lets the catalogue answer the icon ids that begin with "spine_". Once for an app.
void RegisterAnimatedIcons();

// Short bursts over the place where an item stands. They outlast the item and clean up after themselves.
void BurstSparkles(const engine::Object& item);
void BurstCarton(const engine::Object& item);
void BurstFoam(const engine::Object& item);

}  // namespace board
