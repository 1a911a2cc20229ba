#include "engine/random.h"

#include <fmt/core.h>

namespace engine {

// SplitMix64. The standard distributions differ between libraries, which would make a seed mean different games.
uint64_t RandomSource::Next() {
  uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float RandomSource::Between(float min, float max) {
  return min + (max - min) * static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24);
}

std::string RandomSource::Guid() {
  const uint64_t high = Next();
  return fmt::format("{:016x}{:016x}", high, Next());
}

}  // namespace engine
