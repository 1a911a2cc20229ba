/*
 * Builds the look of the task list, its row and the task detail, and ties the widgets to the
 * fields and handlers of their controllers. The builders know no task: titles and numbers start
 * empty, and both variants of a row or panel are built, for the controllers to fill and to show or
 * hide. A field left unset here would fail there, since the controllers use these without a check.
 */
#include "restaurant/tasks/task_panel_view.h"

#include "restaurant/characters/cast.h"
#include "restaurant/tasks/task_detail_panel.h"
#include "restaurant/tasks/task_panel_controller.h"
#include "restaurant/tasks/task_widgets.h"
#include "shell/kit/popup.h"

namespace restaurant {
namespace {

using namespace engine;
using kit::Tone;

constexpr Vec2 kListSize{840, 1060};
constexpr float kShortestList = 528;
constexpr Vec2 kRowButton{250, 108};

// Grows with the list, until the list has to scroll.
struct HugsList : Layout {
  Ref<Object> list;

  // The 20 makes room for the margin of 10 above and below the list. Content 300 high gives the
  // shortest well, 528; 700 gives 720; 2000 is held at 1060, and the rest scrolls.
  void Arrange() override { Owner().size.y = std::clamp(list->size.y + 20, kShortestList, kListSize.y); }
};

// "Reach level" and a disc for the number, which is the answer.
Label& AddLevelNeed(Object& row) {
  kit::Text(row, "txt_reach_level", kit::kBody, {300, 100});
  Object& disc = kit::Picture(row, "ui_level_disc", {130, 130});
  return *kit::Text(disc, "", kit::TextOn(Tone::kBlue).Sized(54), {84, 70}).Named("Level");
}

Object& AddNeedsRow(Object& card) {
  const auto row = kit::Row(card, 14, {500, 130}).Pinned(kLeft).At(30, 26);
  row->alignment = kLeft;
  return row;
}

void BuildRow(Object& root) {
  auto& row = root.Sized(kListSize.x - 20, 240).Add<TaskItemController>();
  kit::Card(root, root.size);
  row.taskTitle = kit::Text(root, "", kit::kHeading.Sized(38).Aligned(kLeft), {760, 56}).Named("Title").At(0, -76);
  // Tiles go straight into the row that is shown for item tasks, so hiding goType1 hides them too.
  // The level row lies on the same spot, as SetUpData shows just one of the two.
  row.Content = row.goType1 = AddNeedsRow(root);
  row.goType4_5 = AddNeedsRow(root);
  row.txtTaskDes = AddLevelNeed(*row.goType4_5);

  // Finish and Go share this holder and get no places of their own, because only one of them is
  // shown at a time.
  Object& action = root.Child("Action").Anchored(kRight).At(-152, 28);
  row.BtnFinish = kit::Button(action, "OnBtnFinishClick", {row, &TaskItemController::OnBtnFinishClick}, Tone::kGreen,
                              "txt_finish", kRowButton);
  row.BtnGo = kit::Button(action, "OnBtnGoClick", {row, &TaskItemController::OnBtnGoClick}, Tone::kOrange, "txt_go",
                          kRowButton);
}

void BuildList(Object& root) {
  auto& panel = root.Add<TaskPanelController>();
  const kit::Popup popup = kit::MakePopup(root, {.titleKey = "txt_orders",
                                                 .size = kListSize,
                                                 .close = {panel, &TaskPanelController::OnHide},
                                                 .closeName = "OnHide"});
  Object& well = kit::Well(kit::FitToColumn(popup, 0), kListSize + Vec2{20, 0});
  panel.TaskContent = kit::ScrollList(well, Axis::kVertical, {}, 14).Stretched(10)->content;
  // Follows the content, which grows with its rows, and not the scrolling frame around it, which
  // takes its size from the well.
  well.Add<HugsList>().list = panel.TaskContent;
  // Belongs to the well and not to TaskContent, whose children are destroyed on each refill.
  panel.goNoTasks = kit::Column(well, 10).Named("NoTasks");
  kit::Picture(*panel.goNoTasks, PortraitOf(kChef));
  kit::Text(*panel.goNoTasks, "txt_all_served", kit::kBody.Sized(44), {700, 130});
}

void BuildDetail(Object& root) {
  auto& panel = root.Add<TaskDetailPanel>();
  const kit::Popup popup =
      kit::MakePopup(root, {.titleKey = "txt_order", .close = {panel, &TaskDetailPanel::OnClickClose}});
  // Looked up by name: no closeName is given above, so this relies on the name that the kit gives
  // a close button by default.
  panel.closeBtn = popup.frame.Find("OnClickClose");
  Object& column = kit::FitToColumn(popup, 22);
  panel.taskTitle = kit::Text(column, "", kit::kBody.Sized(46), {kShelfWidth, 120}).Named("TaskTitle");
  panel.conditions = AddShelf(column, "txt_needed", 240);
  // Shares the shelf with the condition tiles. OnStart shows it for a level task and adds tiles
  // only for the others, so they never appear side by side.
  panel.levelCondition = kit::Row(*panel.conditions, 10, {440, 130});
  panel.unlockDescription = AddLevelNeed(*panel.levelCondition);
  // This is the row inside the shelf. OnStart hides its parent to remove the caption as well, so
  // the row must stay a direct child of the well.
  panel.rewards = AddShelf(column, "txt_rewards", kRewardShelfHeight);
  panel.claimBtn =
      kit::Button(column, "OnClickClaim", {panel, &TaskDetailPanel::OnClickClaim}, Tone::kGreen, "txt_claim");
  panel.playBtn = kit::Button(column, "OnClickPlay", {panel, &TaskDetailPanel::OnClickPlay}, Tone::kOrange, "txt_play");
}

}  // namespace

const Template kTaskPanel{"TaskPanel", BuildList};
const Template kTaskRow{"TaskRow", BuildRow};
const Template kTaskDetail{"TaskDetail", BuildDetail};

}  // namespace restaurant
