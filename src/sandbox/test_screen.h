// The plain slate look of whatever a stand-in puts on the screen, so that nobody takes it for part of the game.
#pragma once

#include <functional>
#include <string>

#include "engine/graphics/label.h"

namespace sandbox {

// Above everything the game draws.
inline constexpr int kBannerOrder = 900, kTestScreenOrder = 910;

inline constexpr engine::Colour kSlate = engine::Colour::Hex(0x1f2a44);
inline constexpr engine::Colour kLightSlate = engine::Colour::Hex(0x3a4a72);
inline constexpr engine::Colour kAmber = engine::Colour::Hex(0xffc83d);
inline constexpr engine::Colour kGo = engine::Colour::Hex(0x2f9be6);

inline constexpr engine::TextStyle kHeading{.size = 64};
inline constexpr engine::TextStyle kBody{.size = 40, .colour = engine::Colour::Hex(0xc9d3ee), .wraps = true};

// Covers the game and takes every finger. Answers the backdrop, a child of `parent`, which carries the "test" badge.
engine::Object& AddTestScreen(engine::Object& parent, std::string name);

// Each makes a child for the caller to place and size.
engine::Object& AddPlate(engine::Object& parent, std::string name, engine::Colour colour);
engine::Object& AddText(engine::Object& parent, std::string_view key, const engine::TextStyle& style);
engine::Object& AddTestBadge(engine::Object& parent);
engine::Object& AddButton(engine::Object& parent, std::string name, std::string_view key, engine::Colour colour);

// Makes the object a button whose action lasts as long as `owner`.
engine::Object& OnTap(engine::Object& object, engine::Component& owner, std::function<void()> action);

}  // namespace sandbox
