/*
 * Answers questions about item rows: what numbers an id is made of, how many charges an item can
 * hold, whether its type drops items, and how likely a bubble is, by odds taken from the hub.
 */
#include "data/records/item_rows.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/saturate.h"
#include "data/data_controller.h"

namespace data {
namespace {

constexpr int kFamilyWithoutBubbles = 36;

}  // namespace

ItemIdParts ItemIdParts::Of(std::string_view id) {
  const size_t first = id.find('_'), last = id.rfind('_');
  // Equal positions mean one underscore or none. In "209_4_1" they are 3 and 5. A fourth number
  // would leave an underscore in the middle part, which ParseInt refuses.
  if (first == last) throw std::invalid_argument(fmt::format("\"{}\" is not an item id", id));
  return {.family = ParseInt(id.substr(0, first)),
          .type = ParseInt(id.substr(first + 1, last - first - 1)),
          .level = ParseInt(id.substr(last + 1))};
}

int ItemDataBase::MaxItemCanDrop() const { return core::Saturate(int64_t{NumberDropPerStack} * MaxStack); }

int ItemDataBase::MaxSubTypeCanDrop() const { return core::Saturate(int64_t{MaxStackSubType} * DropPerStackSubType); }

bool ItemDataBase::CanDropItem() const {
  using namespace item_type;
  return ItemType == kGenerator || ItemType == kOneShot || ItemType == kCobwebOneShot || ItemType == kFreeOneShot;
}

int ItemDataBase::GetDropDoubleBubblePercent(bool isTaskConditionContainItem) const {
  const DoubleBubbleConfig& odds = Hub().DoubleBubbleConfig();
  switch (ItemType) {
    // With a base of 10, 2 per level and a maximum of 15, a level 4 item gets min(15, 18) = 15
    // when the flag is set, and 8 otherwise.
    case item_type::kPlain:
      return std::min(odds.Max[0],
                      (isTaskConditionContainItem ? odds.BasePercent[0] : 0) + ItemLevel * odds.PerLevel[0]);
    case item_type::kGenerator: return std::min(odds.Max[1], ItemLevel * odds.PerLevel[1]);
    case item_type::kOneShot: return isTaskConditionContainItem ? odds.BasePercent[2] : 0;
    case item_type::kConsumable: return ItemTypeID == kFamilyWithoutBubbles ? 0 : odds.BasePercent[3];
    default: return 0;
  }
}

std::optional<KeyValue> ShopItemConfig::GetCost(std::string_view costType) const {
  const KeyValue* entry = FindKey(Cost, costType);
  return entry ? std::optional(*entry) : std::nullopt;
}

}  // namespace data
