#include <cstdlib>

namespace {

// Tests draw with the software renderer: OpenGL drivers keep memory that the leak checker would blame on the game.
[[maybe_unused]] const int kSoftwareDrawing = setenv("SDL_VIDEODRIVER", "dummy", 0);

}  // namespace
