// Pixels in memory: rows from the top, colours not multiplied by alpha.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Rgba&) const = default;
};

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;

  Bitmap() = default;
  Bitmap(int w, int h, Rgba fill = {}) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

  bool Empty() const { return pixels.empty(); }
  Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Rgba& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace platform
