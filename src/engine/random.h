// The game's dice. One seed gives one sequence, on every machine.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed) : state_(seed) {}

  // From `min` up to, but not including, `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Between(float min, float max);
  // 32 lowercase hexadecimal digits.
  std::string Guid();

 private:
  uint64_t Next();

  uint64_t state_;
};

RandomSource& Random();

}  // namespace engine
