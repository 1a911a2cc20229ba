// Random choices that come out the same with every compiler and library: the standard fixes the engine's numbers,
// but not those of its distributions or of std::shuffle.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace content {

class Dice {
 public:
  explicit Dice(uint32_t seed) : engine_(seed) {}

  // From 0 up to, but not including, `bound`.
  int Below(int bound) { return static_cast<int>(engine_() % static_cast<uint32_t>(bound)); }

  template <typename T>
  void Shuffle(std::vector<T>& values) {
    for (int left = static_cast<int>(values.size()); left > 1; --left) std::swap(values[left - 1], values[Below(left)]);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace content
