// Reads the running game's screen the way a player would. A target is an object's name, "Name#2" for the second visible
// object of that name, "Panel/Name" for one below another, or "X,Y" in layout units.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace playtest {

std::optional<engine::Vec2> ParsePoint(std::string_view target);
// Null when it is inactive, faded out, scrolled away or off the screen.
engine::Object* FindOnScreen(std::string_view target);
bool OnScreen(const engine::Object& object);
inline bool OnScreen(std::string_view target) { return FindOnScreen(target) != nullptr; }
// The text of the first label at or below a target; "" without one.
std::string TextOf(std::string_view target);

// The middle of the part that can be seen.
engine::Vec2 MiddleOf(const engine::Object& object);
// What a finger aimed at the object would hit instead of it; null when nothing is in the way.
engine::Object* CoverOf(const engine::Object& object);
// On screen, uncovered and taking input.
bool Reachable(const engine::Object& object);
std::string PathOf(const engine::Object& object);

// The visible objects with their rectangles, pictures and texts, one to a line.
std::string DescribeScreen();
// What a careful eye would mind: text that has had to shrink too far or shows its key, and buttons that stick out of
// the screen.
std::vector<std::string> Blemishes();

}  // namespace playtest
