// The icons in which the task and level panels show what is asked for and what is paid.
#pragma once

#include "data/records/progress_rows.h"
#include "shell/widgets/display_item.h"

namespace restaurant {

// Makes an icon the button that opens an item's merge chain.
void ShowChainOnTap(shell::DisplayItem& icon, const std::string& itemID);

// A tile for each condition row, with a tick when it is met and "held/needed" when it is not.
void AddConditionTiles(engine::Object& parent, const data::GameTask& task, float side);

// A reward with its name below it, and its amount unless that is 1.
shell::DisplayItem& AddNamedReward(engine::Object& parent, const data::KeyValue& reward);

// A well with a caption along its top. Answers the row inside.
engine::Object& AddShelf(engine::Object& parent, std::string_view captionKey, float height);
inline constexpr float kShelfWidth = 800, kRewardShelfHeight = 280;

}  // namespace restaurant
