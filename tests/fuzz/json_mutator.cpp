/*
 * Parses a text into a JSON tree, tries one to four random changes on it and writes it out again.
 * The seed alone drives the dice, so the same text and seed give the same result.
 */
#include "fuzz/json_mutator.h"

#include <nlohmann/json.hpp>
#include <random>

namespace fuzz {
namespace {

using nlohmann::json;

constexpr int kMaxDepth = 32;
constexpr int kMostChanges = 4;

const json kNumbers{0, 1, -1, 2, 7, 63, 169, 999, INT32_MAX, INT32_MIN, 0.5, 1e15, -1e300};
const json kTexts{"",  "0",     "-1",       "2147483647", "nan",         "x",
                  "_", "1_2_4", "9999_1_1", "Coin",       "../data.dat", "é<sprite="};

class Mutator {
 public:
  explicit Mutator(unsigned seed) : dice_(seed) {}

  void Mutate(json& document) {
    for (size_t changes = 1 + Below(kMostChanges); changes > 0; --changes) Change(document);
  }

 private:
  size_t Below(size_t limit) { return dice_() % limit; }
  auto AnyOf(auto& parent) { return std::next(parent.begin(), static_cast<std::ptrdiff_t>(Below(parent.size()))); }

  // Walks down at random, so a lone field is hit as often as a whole list.
  void Change(json& value) {
    // Of 24 throws, three end the walk here and 21 go one level down. An empty list or object is
    // left alone, as Below(0) would divide by zero.
    if (value.is_structured() && !value.empty()) {
      const auto part = AnyOf(value);
      switch (Below(24)) {
        case 0: return value.clear();
        case 1: return void(value.erase(part));
        case 2: return value.is_array() ? value.push_back(json(*part)) : void(*part = nullptr);
        default: return Change(*part);
      }
    }
    if (value.is_number()) value = *AnyOf(kNumbers);
    if (value.is_string()) value = *AnyOf(kTexts);
  }

  std::mt19937 dice_;
};

}  // namespace

std::optional<std::string> MutateJson(std::string_view text, unsigned seed) {
  // Drops what is nested 32 levels deep or more, which bounds the recursion in Change. The last
  // argument gives a discarded value for a bad text instead of an exception.
  json document = json::parse(text, [](int depth, auto, auto&) { return depth < kMaxDepth; }, false);
  if (document.is_discarded()) return std::nullopt;
  Mutator(seed).Mutate(document);
  return document.dump();
}

}  // namespace fuzz
