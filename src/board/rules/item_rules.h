// The items that the rules know by name, and small questions about any item.
#pragma once

#include "data/records/ingame_item_data.h"

namespace board {

using data::ITEM_STATUS;

inline constexpr std::string_view kStandInItem = "204_4_1";  // for an id that the tables do not know
inline constexpr std::string_view kBonusCoinsItem = "204_4_3";
inline constexpr std::string_view kSmallTimeSkipItem = "209_4_1";
inline constexpr std::string_view kLuckyGiftItem = "300_1_1";
inline constexpr std::string_view kFirstGenerator = "1_2_4";
inline constexpr std::string_view kPortalToHarbour = "901_10_1";
inline constexpr std::string_view kPortalToKitchen = "902_10_1";

// The level at which the portal to the harbour is handed out, and its tutorials begin.
inline constexpr int kHarbourLevel = 92;

inline bool IsBubble(const data::IngameItemData& item) { return item.ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE; }

inline bool DropsByItself(const data::ItemDataBase& row) { return row.SubType == 1; }

// Chests and ovens.
inline bool NeedsUnlocking(const data::ItemDataBase& row) {
  return row.ItemType == data::item_type::kChest || row.ItemType == data::item_type::kOven;
}

inline bool DropsWithoutEnergy(const data::ItemDataBase& row) {
  return row.ItemType == data::item_type::kChest || row.ItemType == data::item_type::kFreeOneShot;
}

inline bool BelongsToBoard(const data::ItemDataBase& row, int layout) {
  return row.BoardConfig == data::kBothBoards || row.BoardConfig == layout;
}

inline bool IsClosedChest(const data::IngameItemData& item, const data::ItemDataBase& row) {
  return row.ItemType == data::item_type::kChest && item.UnlockStart == data::IngameItemData::kClosed;
}

// The three things that a player can pay to hurry.
inline bool IsOpeningChest(const data::IngameItemData& item, const data::ItemDataBase& row) {
  return row.ItemType == data::item_type::kChest && item.UnlockStart == data::IngameItemData::kUnlocking;
}

inline bool IsSpentGenerator(const data::IngameItemData& item, const data::ItemDataBase& row) {
  return row.ItemType == data::item_type::kGenerator && item.CurrentItemCandrop == 0;
}

inline bool IsSpentAutoDropper(const data::IngameItemData& item, const data::ItemDataBase& row) {
  return DropsByItself(row) && item.CurrentSubTypeItemCandrop == 0;
}

inline bool CanBeHurried(const data::IngameItemData& item, const data::ItemDataBase& row) {
  return IsOpeningChest(item, row) || IsSpentGenerator(item, row) || IsSpentAutoDropper(item, row);
}

}  // namespace board
