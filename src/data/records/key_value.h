// The pair of texts that every reward, requirement and counter list is made of.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/json.h"

namespace data {

// The keys of a reward list that are currencies. Any other key is an item id.
inline constexpr std::string_view kCoinKey = "Coin";
inline constexpr std::string_view kGemKey = "Gem";
inline constexpr std::string_view kEnergyKey = "Energy";

constexpr bool IsCurrencyKey(std::string_view key) { return key == kCoinKey || key == kGemKey || key == kEnergyKey; }

// Decimal text, the same under every locale. Reading throws std::invalid_argument for anything but a number.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
std::string NumberText(double number);

struct KeyValue {
  std::string Key;
  std::string Value;
  JSON_FIELDS(Key, Value)

  int GetKeyToInt() const { return ParseInt(Key); }
  float GetKeyToFloat() const { return ParseFloat(Key); }
  int GetValueToInt() const { return ParseInt(Value); }
  float GetValueToFloat() const { return ParseFloat(Value); }
  double GetValueToDouble() const { return ParseDouble(Value); }

  bool operator==(const KeyValue&) const = default;
};

using KeyValues = std::vector<KeyValue>;

// The first entry with that key, or null.
const KeyValue* FindKey(const KeyValues& list, std::string_view key);
KeyValue* FindKey(KeyValues& list, std::string_view key);
// Adds one to the count kept under a key, which starts at 0.
void CountKey(KeyValues& list, std::string_view key);

}  // namespace data
