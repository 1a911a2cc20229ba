/*
 * Builds the pop-up that explains daily orders in three illustrated rules above an OK button.
 * Closing it leads on to the daily order tutorial.
 */
#include "restaurant/daily/info_daily_task_controller.h"

#include "shell/kit/popup.h"
#include "tutorial/start.h"

namespace restaurant {
namespace {

using engine::kLeft;
using engine::Object;

constexpr float kCloseSeconds = 0.25f;

void AddRule(Object& column, std::string_view picture, std::string_view key) {
  Object& well = kit::Well(column, {800, 170});
  kit::Picture(well, picture, {116, 116}).Anchored(kLeft).At(90, 0);
  // The left inset of 180 keeps the text clear of the picture.
  kit::Text(well, key, kit::kBody.Aligned(kLeft), {}).Stretched(180, 10, 24, 10);
}

void Build(Object& root) {
  auto& panel = root.Add<InfoDailyTaskController>();
  Object& column = kit::FitToColumn(kit::MakePopup(root, {.titleKey = "txt_daily_orders"}), 20);
  AddRule(column, "ui_clock", "txt_daily_orders_hurry");
  AddRule(column, kit::kCoinIcon, "txt_daily_orders_served");
  AddRule(column, kit::Glyph("🌙"), "txt_daily_orders_missed");
  kit::Button(column, "OnHide", {panel, &InfoDailyTaskController::OnHide}, kit::Tone::kGreen, "txt_ok");
}

}  // namespace

const engine::Template kInfoDailyTask{"InfoDailyTask", Build};

void InfoDailyTaskController::OnHide() {
  // The tutorial waits for Dismiss to answer true, so a press that it turns down starts nothing.
  // StartOnce is called as soon as the closing begins, not from a callback after it.
  if (kit::Dismiss(*this, kCloseSeconds)) tutorial::StartOnce(tutorial::kDailyOrder);
}

}  // namespace restaurant
