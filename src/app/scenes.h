// The scenes that the loader can go to. The first scene is the launch's own.
#pragma once

#include <string_view>

namespace app {

void RegisterScenes();

// Where a player enters the game: the board the first time, and from then on the restaurant.
std::string_view FirstPlayableScene();

}  // namespace app
