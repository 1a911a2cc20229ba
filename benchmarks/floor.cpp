/*
 * Times a fixed picture drawn with bare SDL calls, as a yardstick for the cost of the game's
 * frames. The first call to FloorMilliseconds opens a window of its own, draws the picture many
 * times and closes everything again; later calls return the kept result. MedianMilliseconds is the
 * timer for this and for MeasureFrames, so both medians come from the same method.
 */
#include "floor.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace benchmarks {
namespace {

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, SDL_BlendMode blend) {
  const std::vector<Uint32> pixels(static_cast<size_t>(width) * height, 0xc080a0e0);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  // The pitch is in bytes, four to a pixel: a row 540 pixels wide takes 2160.
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

double MeasureFloor() {
  // At default priority the SDL_VIDEODRIVER environment variable still wins over this list, whose
  // drivers are tried from left to right.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen,dummy", SDL_HINT_DEFAULT);
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("floor", 0, 0, 540, 960, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  // If the window could not be made, making its renderer fails too, so this one check covers both.
  if (!renderer) throw std::runtime_error(SDL_GetError());
  SDL_Texture* background = MakeTexture(renderer, 540, 960, SDL_BLENDMODE_NONE);
  SDL_Texture* sheet = MakeTexture(renderer, 128, 128, SDL_BLENDMODE_BLEND);

  const double milliseconds = MedianMilliseconds([&] {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, background, nullptr, nullptr);
    for (int i = 0; i < FloorLayout::kCells; ++i) {
      for (const int side : {FloorLayout::kCell, FloorLayout::kIcon}) {
        // The layout gives centres, while SDL wants the top left corner. Cell 0 is centred on (38,
        // 370), so its 56-pixel square starts at (10, 342).
        const SDL_Rect place{FloorLayout::X(i) - side / 2, FloorLayout::Y(i) - side / 2, side, side};
        SDL_RenderCopy(renderer, sheet, nullptr, &place);
      }
    }
    // Reading a pixel back waits until the frame has really been drawn.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    SDL_RenderPresent(renderer);
  });
  // This also frees the renderer's textures, so they are not destroyed one by one.
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return milliseconds;
}

}  // namespace

double MedianMilliseconds(const std::function<void()>& frame) {
  constexpr int kWarmUp = 30, kFrames = 400;
  std::vector<double> times;
  // Frames with a negative index are the warm-up: they are drawn but their times are not kept.
  for (int i = -kWarmUp; i < kFrames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    if (i >= 0)
      times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(times);
  // Of the 400 sorted times this is number 200 counting from 0, the upper of the two in the
  // middle.
  return times[times.size() / 2];
}

double FloorMilliseconds() {
  static const double kFloor = MeasureFloor();
  return kFloor;
}

}  // namespace benchmarks
