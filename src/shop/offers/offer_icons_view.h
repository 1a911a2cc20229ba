// What the shop puts in the playable scenes, and the panels of the packs it offers there.
#pragma once

#include "engine/scene/object.h"
#include "shell/kit/theme.h"

namespace shell {
class TopBarController;
}

namespace shop {

// The pack on offer and the daily pack, as icons in one of the restaurant's columns.
void AddOfferIcons(engine::Object& column, shell::TopBarController& bar);
// The board has no room for the icons, but makes the same offers.
void AddUnseenOffers(engine::Object& scene);
// Answers the button, whose own parent is the object to place. Both stay out of the way until the shop opens.
engine::Object& AddShopButton(engine::Object& parent, kit::Tone tone = kit::Tone::kCream,
                              engine::Vec2 size = {124, 130});

}  // namespace shop
