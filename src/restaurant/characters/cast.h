// The people of the game: Lirra and her guests. They share one jointed figure, and a name is one of its skins.
//
// The figure stands on its object's origin. Its animations are "idle", "happy", "frustrating", "walk", "hello" and
// "act"; each ends as it begins, so any of them can loop.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/motion/skeleton.h"

namespace restaurant {

inline constexpr std::string_view kChef = "lirra";
inline constexpr std::array<std::string_view, 10> kGuests{"milo", "amara", "sunny", "kenji", "rosa",
                                                          "otto", "linh",  "finn",  "zuri",  "barnaby"};

// Heights above the feet, hats left out. The head is 150 wide.
inline constexpr float kFigureHeight = 310, kFigureWaist = 80;

std::shared_ptr<const engine::SkeletonData> CastSkeleton();
// Builds the figure on an object, with nothing playing.
engine::Skeleton& AddFigure(engine::Object& object, std::string_view name);
// A still picture from the waist up, 240 x 330.
inline std::string PortraitOf(std::string_view name) { return "portrait_" + std::string(name); }

}  // namespace restaurant
