/*
 * Credits an item with the charges that time has earned it and picks its next drop. Both credit
 * methods count whole periods since a stamp, add the earnings up to a cap and move the stamp on. A
 * tap drop takes an id whose guarantee counter has reached 0, or else rolls against the weights,
 * and then updates the saved counters.
 */
#include "data/records/ingame_item_data.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/global_timer.h"
#include "core/saturate.h"
#include "engine/random.h"

namespace data {
namespace {

// A whole number, held in a double because a stamp of 0 lies more periods back than an int can multiply.
double PeriodsSince(double stamp, int periodSeconds) {
  if (periodSeconds == 0) return 0;
  // A clock that stands before the stamp gives a negative count, which becomes 0, so the callers
  // leave the stamp where it is.
  const double periods = std::trunc((core::TimerNow() - stamp) / periodSeconds);
  return std::isfinite(periods) && periods > 0 ? periods : 0;
}

// The position of a weighted pick; nothing when the weights do not reach the number drawn.
std::optional<size_t> Roll(const KeyValues& weights) {
  const int drawn = engine::Random().Range(1, kTotalDropWeight);
  int64_t sum = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i].GetValueToInt();
    // With weights 60, 30 and 10, a draw of 75 passes the first sum, 60, and stops at the second,
    // 90: position 1.
    if (sum >= drawn) return i;
  }
  return std::nullopt;
}

// Winds up every counter that has run out, and answers the id of the last of them.
std::string TakeForcedDrop(KeyValues& counters, const KeyValues& configured) {
  std::string forced;
  for (size_t i = 0; i < counters.size(); ++i) {
    if (counters[i].GetValueToInt() != 0) continue;
    counters[i].Value = configured[i].Value;
    forced = counters[i].Key;
  }
  return forced;
}

// The id that dropped starts over at its configured count and the others come one nearer to 0. A
// counter at 5 reaches 0 after five drops of other ids, and the next call forces its id.
void CountDrop(KeyValues& counters, const KeyValues& configured, std::string_view dropped) {
  for (KeyValue& counter : counters) {
    if (counter.Key != dropped) {
      counter.Value = std::to_string(core::Saturate(int64_t{counter.GetValueToInt()} - 1));
    } else if (const KeyValue* start = FindKey(configured, dropped)) {
      counter.Value = start->Value;
    }
  }
}

}  // namespace

IngameItemData::IngameItemData() : IngameItemData("") {}

IngameItemData::IngameItemData(std::string id, data::Point point)
    : ID(std::move(id)), Point(point), InstanceID(engine::Random().Guid()) {}

void IngameItemData::SetCurrentItemCandrop(const ItemDataBase& idb) {
  const int period = std::max(idb.StackRecharge, 1);
  const double periods = PeriodsSince(DropItemTimeStamp, period);
  const double earned = std::min<double>(periods, idb.MaxStack) * idb.NumberDropPerStack;
  CurrentItemCandrop = std::min(std::max(core::Saturate(CurrentItemCandrop + earned), 0), idb.MaxItemCanDrop());
  // The uncapped count moves the stamp and the remainder stays: with a period of 60 and 150
  // seconds gone, it moves by 120, and 30 seconds count towards the next charge.
  DropItemTimeStamp += periods * period;
  Stack = CurrentItemCandrop != 0 ? 1 : 0;
}

void IngameItemData::SetCurrentSubTypeItemCandrop(const ItemDataBase& idb) {
  const double periods = PeriodsSince(SubTypeDropTimeStamp, idb.SubTypeRecharge);
  const double earned = periods * idb.DropPerStackSubType;
  CurrentSubTypeItemCandrop = std::min(core::Saturate(CurrentSubTypeItemCandrop + earned), idb.MaxSubTypeCanDrop());
  StackSubType = core::Saturate(periods);
  SubTypeDropTimeStamp += periods * idb.SubTypeRecharge;
}

std::string IngameItemData::GetItemCanDropID(const ItemDataBase& idb) {
  // Counters of another length than the configured list start afresh, which keeps the lookups by
  // position below within range.
  if (DropItemPoint.size() != idb.DropItemPoint.size()) DropItemPoint = idb.DropItemPoint;
  std::string choice = TakeForcedDrop(DropItemPoint, idb.DropItemPoint);
  if (const std::optional<size_t> rolled = choice.empty() ? Roll(idb.DropItem) : std::nullopt) {
    choice = idb.DropItem[*rolled].Key;
    if (*rolled < DropItemPoint.size()) DropItemPoint[*rolled].Value = idb.DropItemPoint[*rolled].Value;
  }
  CountDrop(DropItemPoint, idb.DropItemPoint, choice);
  return choice.empty() ? idb.DropItem.at(0).Key : choice;
}

std::string IngameItemData::GetItemSubTypeCanDropID(const ItemDataBase& idb) {
  SubTypeDropPoint = idb.SubTypeDropPoint;
  std::string forced = TakeForcedDrop(SubTypeDropPoint, idb.SubTypeDropPoint);
  if (!forced.empty()) return forced;
  const std::optional<size_t> rolled = Roll(idb.SubTypeDrop);
  return rolled ? idb.SubTypeDrop[*rolled].Key : "";
}

}  // namespace data
