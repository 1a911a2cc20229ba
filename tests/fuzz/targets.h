// What the fuzzer can be aimed at: each place where bytes from outside enter the game. A target gives them to a running
// game by the way they really come. It throws, or trips a sanitizer, when they do harm.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

class Target {
 public:
  virtual ~Target() = default;

  // Sound inputs to start from.
  virtual std::vector<std::string> Seeds() = 0;
  virtual void Feed(const std::string& input) = 0;
};

// "save", "counters", "tables", "campaigns" or "gift". Null for any other name.
std::unique_ptr<Target> MakeTarget(std::string_view name);

}  // namespace fuzz
