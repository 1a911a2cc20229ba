// The yardstick for a frame's cost: one background, 63 cells and 63 icons, drawn straight through SDL.
#pragma once

#include <chrono>
#include <functional>

namespace benchmarks {

// The median time of `frame`, after a warm-up.
double MedianMilliseconds(const std::function<void()>& frame);

// Measured once a run, at 540 x 960, before any other window is opened.
double FloorMilliseconds();

// The middle of a cell, and the sizes of a cell and an icon, in pixels.
struct FloorLayout {
  static constexpr int kColumns = 9, kCells = 63, kCell = 56, kIcon = 48;
  static constexpr int X(int index) { return 38 + index % kColumns * 58; }
  static constexpr int Y(int index) { return 370 + index / kColumns * 58; }
};

}  // namespace benchmarks
