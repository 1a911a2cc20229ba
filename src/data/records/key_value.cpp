/*
 * Turns texts into numbers and back, and finds or counts entries in key lists by scanning from the
 * front.
 */
#include "data/records/key_value.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "core/saturate.h"

namespace data {
namespace {

template <class Number>
Number Parse(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // from_chars stops at the first character it cannot use, so "12a" is refused for its unread end.
  // A leading space or plus sign and a number out of range are refused too.
  if (error != std::errc() || stop != end) throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
  return number;
}

}  // namespace

int ParseInt(std::string_view text) { return Parse<int>(text); }
float ParseFloat(std::string_view text) { return Parse<float>(text); }
double ParseDouble(std::string_view text) { return Parse<double>(text); }
std::string NumberText(double number) { return fmt::format("{}", number); }

const KeyValue* FindKey(const KeyValues& list, std::string_view key) {
  const auto found = std::ranges::find(list, key, &KeyValue::Key);
  return found == list.end() ? nullptr : &*found;
}

KeyValue* FindKey(KeyValues& list, std::string_view key) {
  // as_const picks the const overload, where a plain call would come back here without end. The
  // cast only takes off the const that was added for it.
  return const_cast<KeyValue*>(FindKey(std::as_const(list), key));
}

void CountKey(KeyValues& list, std::string_view key) {
  if (KeyValue* entry = FindKey(list, key)) {
    entry->Value = std::to_string(core::Saturate(int64_t{entry->GetValueToInt()} + 1));
  } else {
    list.push_back({std::string(key), "1"});
  }
}

}  // namespace data
