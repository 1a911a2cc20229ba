// The moments at which the board wants to teach something. The board decides when, and remembers what has been
// shown; the tutorials listen, and decide what is seen.
#pragma once

#include <string_view>

#include "engine/event.h"
#include "engine/geometry.h"

namespace board {

// The tutorials that change the board's rules or that more than one place asks about. One that introduces an item
// goes by that item's id.
inline constexpr std::string_view kFirstMergeTutorial = "3_1_3";
inline constexpr std::string_view kQueueTutorial = "11100000";
inline constexpr std::string_view kInventoryTutorial = "20000000";
inline constexpr std::string_view kBubbleTutorial = "tutorialDoubBubble";
inline constexpr std::string_view kRechargeTutorial = "tutorialRecharge";

struct TutorialCues {
  engine::Event<std::string_view /*tutorial*/> show;
  // A hand should drag between two points of the screen: one twin onto the other, or an item to the inventory.
  engine::Event<std::string_view /*item*/, engine::Vec2, engine::Vec2> hintMerge;
  engine::Event<engine::Vec2, engine::Vec2> hintStoring;

  // Shows a tutorial that is not done yet, and marks it done. Answers whether it did.
  bool ShowOnce(std::string_view tutorial) const;
};

}  // namespace board
