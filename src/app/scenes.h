// The scenes that the loader can go to. The first scene is the launch's own.
#pragma once

#include <string_view>

namespace app {

// Done once the player has arrived on the board for the first time.
inline constexpr std::string_view kBoardSeenTutorial = "3_1_3";

void RegisterScenes();

// Where a player enters the game: the board the first time, and from then on the restaurant.
std::string_view FirstPlayableScene();

}  // namespace app
