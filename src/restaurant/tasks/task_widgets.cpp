/*
 * Makes the icons and shelves that the task panels share. Condition tiles take their numbers from
 * NeedOf, so they agree with the rule that decides whether a task can be finished.
 */
#include "restaurant/tasks/task_widgets.h"

#include <fmt/format.h>

#include "engine/localisation.h"
#include "restaurant/tasks/task_rules.h"
#include "shell/ui_controller.h"

namespace restaurant {

using engine::Object;
using shell::DisplayItem;
using shell::IconName;

void ShowChainOnTap(DisplayItem& icon, const std::string& itemID) {
  // The id is copied into the handler, which runs long after the caller's string may have gone.
  kit::MakeButton(icon.Owner(), {icon, [itemID] { shell::UIController::Instance()->ShowLisItemByItemTypeID(itemID); }});
}

void AddConditionTiles(Object& parent, const data::GameTask& task, float side) {
  for (size_t row = 0; row < task.CompleteCondition.size(); ++row) {
    const Need need = NeedOf(task, row);
    const std::string& item = task.CompleteCondition[row].Key;
    const auto tile = shell::DisplayTile(parent, side);
    // The tick and the text exclude each other: 2 held of 3 shows "2/3", while 3 of 3 shows the
    // tick.
    tile->SetUpData(IconName(item), fmt::format("{}/{}", need.held, need.required), need.Met(), !need.Met(), false);
    ShowChainOnTap(*tile, item);
  }
}

DisplayItem& AddNamedReward(Object& parent, const data::KeyValue& reward) {
  Object& root = parent.Child("Reward").Sized(236, 210);
  auto& item = root.Add<DisplayItem>();
  item.image = kit::Picture(root, "").At(0, -38);
  item.txtText = kit::Text(root, "", kit::kBody.Sized(30), {230, 76}).Named("Name").At(0, 66);
  item.SetUpData(IconName(reward.Key), engine::Translate("name_" + reward.Key), true);
  // The amount is compared and shown as text, exactly as the data spells it.
  if (reward.Value != "1") {
    kit::Text(root, "", kit::kOutlined.Sized(40), {130, 50}).Named("Amount").At(52, 4)->SetText("x" + reward.Value);
  }
  return item;
}

Object& AddShelf(Object& parent, std::string_view captionKey, float height) {
  Object& well = kit::Well(parent, {kShelfWidth, height});
  kit::Text(well, captionKey, kit::kNote, {kShelfWidth - 60, 46}).Pinned(engine::kTop).At(0, 12);
  // The caption starts 12 from the top and is 46 high, so the row begins at 58, right below it.
  return kit::Row(well, 16).Stretched(0, 58, 0, 12);
}

}  // namespace restaurant
