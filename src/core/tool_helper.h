// Small shared tools: copies, random picks, resetting objects and shortening large numbers.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/scene/object.h"

namespace core::ToolHelper {

// Records hold their lists by value, so a copy shares nothing with its source.
template <std::copyable T>
T Clone(const T& source) {
  return source;
}

template <std::copyable T>
std::shared_ptr<T> Clone(const std::shared_ptr<T>& source) {
  return source ? std::make_shared<T>(*source) : nullptr;
}

// A copy of only what the type writes to JSON. The caller includes <nlohmann/json.hpp>.
template <class T, class Json = nlohmann::json>
T CloneJson(const T& source) {
  return Json(source).template get<T>();
}

// Throws for an empty list.
template <class T>
T GetRandomInList(const std::vector<T>& list) {
  return list.at(engine::Random().Range(0, static_cast<int>(list.size())));
}

// The index of every entry that equals the smallest.
std::vector<int> GetIndexOfSmallestNumber(const std::vector<int>& numbers);

// Activates the object and puts it on its anchor at full size. Its rotation stays.
void SetDefaultTransform(engine::Object& object);
void SetRectTransform(engine::Object& object, const engine::Object& target);
void DelaySetActive(engine::Object& object, bool active, float realSeconds);

// Answers the first 80 characters of a page, or "" when it cannot be had.
engine::Sequence GetHtmlFromUri(std::string resource, engine::Request<std::string> answer);

// The suffix that stands for 1000 to the power of the index: " ", " K", " M", " B", " T", " a" ... " az".
const std::vector<std::string>& TextFormat();
// "999", "1.50 K" and so on up to " T", then "1.00e15".
std::string FormatLong(int64_t value);
// The same, with two decimals below 1000 too.
std::string FormatMultiplier(double value);
// "999", "2 K", "1.50 a" and so on through TextFormat(); "" beyond it.
std::string FormatDouble(double value);
std::string FormatDouble2(double value);
// At most two decimals.
std::string FormatFloat(double value);

}  // namespace core::ToolHelper
