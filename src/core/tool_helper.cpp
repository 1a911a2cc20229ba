/*
 * Shortens large numbers to text, and resets, aligns or switches scene objects. The number
 * formatters share InThousands, which counts how often a value can be divided by 1000, and
 * TextFormat, whose suffixes that count indexes. They differ in how they show small values and in
 * what they do with very large ones. A delayed switch runs on a helper object under the persistent
 * one.
 */
#include "core/tool_helper.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/scenes.h"
#include "engine/services.h"
#include "engine/utf8.h"

namespace core::ToolHelper {
namespace {

constexpr double kThousand = 1000;
constexpr double kScientificFrom = 1e15;
constexpr size_t kHtmlPreviewLetters = 80;

struct Scaled {
  double value;
  size_t thousands;
};

Scaled InThousands(double value) {
  Scaled scaled{value, 0};
  // 1500000 becomes 1.5 with a count of 2. The second condition ends the loop for infinity as
  // well, but the count can then equal the list's size, one past the last suffix.
  for (; scaled.value >= kThousand && scaled.thousands < TextFormat().size(); ++scaled.thousands)
    scaled.value /= kThousand;
  return scaled;
}

// Adding 0.0 turns a negative zero into a plain one, so -0.5 gives "0" and not "-0".
std::string WholePart(double value) { return fmt::format("{:.0f}", std::trunc(value) + 0.0); }

std::string Abbreviated(double value) {
  // Below this limit four divisions are enough, so the lettered suffixes are not needed here.
  if (value >= kScientificFrom) {
    std::string text = fmt::format("{:.2e}", value);
    std::erase(text, '+');
    return text;
  }
  const Scaled scaled = InThousands(value);
  return fmt::format("{:.2f}{}", scaled.value, TextFormat().at(scaled.thousands));
}

// Lives outside the object it switches, which may be inactive all the while.
class DelayedSwitch : public engine::Component {
 public:
  engine::Sequence Switch(engine::Ref<engine::Object> target, bool active, float realSeconds) {
    co_await engine::RealSeconds(realSeconds);
    // The target may have been destroyed during the wait. The helper object goes away in either
    // case.
    if (target) target->SetActive(active);
    Owner().Destroy();
  }
};

}  // namespace

std::vector<int> GetIndexOfSmallestNumber(const std::vector<int>& numbers) {
  std::vector<int> indices;
  const auto smallest = std::ranges::min_element(numbers);
  for (size_t i = 0; i < numbers.size(); ++i) {
    // The minimum is read only inside the loop, because for an empty list there is no element to
    // read.
    if (numbers[i] == *smallest) indices.push_back(static_cast<int>(i));
  }
  return indices;
}

void SetDefaultTransform(engine::Object& object) {
  object.SetActive(true);
  object.At(0, 0).Scaled(1);
}

void SetRectTransform(engine::Object& object, const engine::Object& target) {
  object.anchorMin = target.anchorMin;
  object.anchorMax = target.anchorMax;
  object.scale = target.scale;
  object.Pivoted(target.pivot).At(target.position).Sized(target.size);
}

void DelaySetActive(engine::Object& object, bool active, float realSeconds) {
  auto& delayed = engine::Scenes().Persistent().Child("DelaySetActive").Add<DelayedSwitch>();
  delayed.Run(delayed.Switch(object, active, realSeconds));
}

engine::Sequence GetHtmlFromUri(std::string resource, engine::Request<std::string> answer) {
  const platform::WebResponse response = co_await engine::Fetch({.url = std::move(resource)});
  // Decoded first so that the cut counts whole characters and cannot split one that takes several
  // bytes.
  const std::u32string page = response.Succeeded() ? engine::DecodeUtf8(response.body) : U"";
  answer.Resolve(engine::EncodeUtf8(page.substr(0, kHtmlPreviewLetters)));
}

const std::vector<std::string>& TextFormat() {
  static const std::vector<std::string> suffixes = [] {
    std::vector<std::string> all{" ", " K", " M", " B", " T"};
    // The first round fills indices 5 to 30 with " a" to " z", the second 31 to 56 with " aa" to "
    // az".
    for (const std::string prefix : {" ", " a"}) {
      for (char letter = 'a'; letter <= 'z'; ++letter) all.push_back(prefix + letter);
    }
    return all;
  }();
  return suffixes;
}

std::string FormatLong(int64_t value) {
  const auto real = static_cast<double>(value);
  // Negative numbers take the first branch whatever their size, so -5000 is written out in full.
  return real < kThousand ? std::to_string(value) : Abbreviated(real);
}

std::string FormatMultiplier(double value) {
  return value < kThousand ? fmt::format("{:.2f}", value) : Abbreviated(value);
}

std::string FormatDouble(double value) {
  if (value < kThousand) return WholePart(value);
  const Scaled scaled = InThousands(value);
  // Must come before the suffix lookup, since InThousands can stop one past the end of the list.
  if (scaled.thousands >= TextFormat().size()) return "";
  std::string digits = fmt::format("{:.2f}", scaled.value);
  if (digits.ends_with(".00")) digits.erase(digits.find('.'));
  return digits + TextFormat()[scaled.thousands];
}

std::string FormatDouble2(double value) {
  // The logarithm of zero is not finite, so zero is answered before it is taken.
  if (value == 0) return "0";
  return std::abs(std::trunc(std::log10(value))) <= 2 ? WholePart(value) : FormatDouble(value);
}

std::string FormatFloat(double value) {
  std::string text = fmt::format("{:.2f}", value);
  // Trimming stops at the point, so 100.00 becomes "100." and keeps its whole zeros; the next step
  // removes the point.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  // -0.001 is rounded to "-0.00" and trimmed to "-0".
  return text == "-0" ? "0" : text;
}

}  // namespace core::ToolHelper
