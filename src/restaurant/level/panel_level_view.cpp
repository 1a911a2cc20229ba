/*
 * Builds the object trees of the level panel and of one strip marker. BuildPanel adds the
 * controller first and then stacks the sections in one column, while each helper stores the parts
 * that will change in the controller's public fields. The offer blocks and action buttons start
 * hidden and are left for the controller to switch on. Button presses reach it through member
 * function pointers.
 */
#include "restaurant/level/panel_level_view.h"

#include "restaurant/level/panel_level_controller.h"
#include "restaurant/tasks/task_widgets.h"
#include "shell/kit/popup.h"

namespace restaurant {
namespace {

using namespace engine;
using kit::Tone;
using Panel = PanelLevelController;

constexpr Vec2 kBlockSize{kShelfWidth, 130};
constexpr Vec2 kActionSize{380, 130};
constexpr Vec2 kVideoSize{250, 108};

// The tick, the throbbing current icon and the lock share one spot, so they overlap unless the
// controller shows just one of them.
void BuildMarker(Object& root) {
  auto& marker = root.Sized(62, 100).Add<MileStoneItemController>();
  Object& spot = root.Child("Spot").At(0, -18);
  marker.GoTick = kit::Picture(spot, "ui_tick", {58, 58});
  marker.GoCurrent = kit::Throb(kit::Picture(spot, "icon_Exp", {68, 68}), 0.12f);
  marker.GoLock = kit::Picture(spot, "ui_lock", {54, 54});
  marker.txtLevel = kit::Text(root, "", kit::kHeading.Sized(28), {62, 36}).At(0, 32);
}

void AddPicture(Object& column, Panel& panel) {
  Object& stage = column.Child("Stage").Sized(kShelfWidth, 310);
  kit::Shine(stage, 440);
  panel.imgLevelIcon = kit::Picture(stage, "", {310, 310});
  Object& badge = kit::Picture(stage, "ui_level_disc", {170, 170}).At(-230, 80);
  panel.txtLevel = kit::Text(badge, "", kit::TextOn(Tone::kBlue).Sized(68), {108, 90}).Named("Level");
}

// Each block has the same size, so showing one in place of another does not change the height it
// needs. It stays invisible until the controller turns it on.
Object& AddBlock(Object& column, std::string name) { return column.Child(std::move(name)).Sized(kBlockSize).Hidden(); }

void AddProgress(Object& column, Panel& panel) {
  panel.GoLevel = AddBlock(column, "Progress");
  kit::Text(*panel.GoLevel, "txt_orders_served", kit::kNote, {kShelfWidth, 44}).At(0, -38);
  const kit::Bar bar = kit::ProgressBar(*panel.GoLevel, {720, 64});
  bar.trough.At(0, 22);
  panel.imgProgressBar = bar.fill;
  panel.txtEXP = bar.label;
}

// Only carries the three parts from AddDoubling to AddOffers; the references point to objects in
// the scene tree.
struct Doubling {
  Object &block, &button, &placeholder;
};

Doubling AddDoubling(Object& column, std::string handler, kit::Action action) {
  Object& block = AddBlock(column, "Doubling");
  kit::Text(block, "txt_double_rewards", kit::kBody.Aligned(kLeft), {490, 110}).Pinned(kLeft).At(20, 0);
  // Anchored to the right edge and shifted by half its width plus a margin: -250 / 2 - 16 = -141,
  // which leaves 16 free. The button and its placeholder both go here at the same size, so one can
  // stand in for the other.
  Object& spot = block.Child("Video").Anchored(kRight).At(-kVideoSize.x / 2 - 16, 0);
  return {block, kit::VideoButton(spot, std::move(handler), std::move(action), "txt_x2", kVideoSize),
          kit::GreyButton(spot, "txt_no_video", kVideoSize)};
}

void AddOffers(Object& column, Panel& panel) {
  panel.GOLevelUpNoAds = AddBlock(column, "AllServed");
  kit::Text(*panel.GOLevelUpNoAds, "txt_all_served", kit::kBody.Sized(42), kBlockSize);

  const Doubling level = AddDoubling(column, "OnBtnLevelUpx2Click", {panel, &Panel::OnBtnLevelUpx2Click});
  panel.GoLevelUp = level.block;
  panel.x2Reward1 = level.button;
  panel.x2Reward1NoAds = level.placeholder;

  const Doubling milestone =
      AddDoubling(column, "OnBtnClaimMilestoneX2Click", {panel, &Panel::OnBtnClaimMilestoneX2Click});
  panel.GoMileStone = milestone.block;
  panel.x2Reward2 = milestone.button;
  panel.x2Reward2NoAds = milestone.placeholder;
}

void AddActions(Object& column, Panel& panel) {
  Object& row = kit::Row(column, 24, {kShelfWidth, kActionSize.y});
  // Holds row and panel by reference, so it must not outlive this function.
  const auto add = [&](std::string name, void (Panel::*handler)(), Tone tone, std::string_view key) -> Object& {
    return kit::Button(row, std::move(name), {panel, handler}, tone, key, kActionSize).Hidden();
  };
  panel.GrayBtnLeveUp = kit::GreyButton(row, "txt_level_up", kActionSize).Hidden();
  panel.BtnPlayMerge = add("OnBtnPlayMergeClick", &Panel::OnBtnPlayMergeClick, Tone::kOrange, "txt_play");
  panel.BtnLevelUp = add("OnBtnLevelUpClick", &Panel::OnBtnLevelUpClick, Tone::kGreen, "txt_level_up");
  panel.BtnMilestonReward =
      add("OnBtnClaimMilestoneClick", &Panel::OnBtnClaimMilestoneClick, Tone::kGreen, "txt_claim");
}

void AddStrip(Object& column, Panel& panel) {
  Object& strip = kit::Well(column, {kShelfWidth, 184}).Named("MilestoneStrip");
  panel.GoMilestoneReward = strip;
  kit::Text(strip, "txt_milestone", kit::kNote, {560, 44}).At(-80, -58);
  panel.mlContain = kit::Row(strip, 50, {600, 100}).Named("Markers").At(-80, 24);

  Object& prize = strip.Child("Prize").At(310, 0).Sized(140, 140);
  panel.imgMilestoneIcon = kit::Picture(prize, "", prize.size);
  // The pill and the lock are added after the icon so that they are drawn over it, at two of its
  // corners.
  panel.txtDay = kit::LabelOf(kit::Pill(prize, {64, 44}).At(-44, 54));
  panel.GrayBtnMilestonReward = kit::Picture(prize, "ui_lock", {60, 60}).At(46, 48);
}

void BuildPanel(Object& root) {
  auto& panel = root.Add<Panel>();
  const kit::Popup popup =
      kit::MakePopup(root, {.titleKey = "", .close = {panel, &Panel::OnHide}, .closeName = "OnHide"});
  panel.txtLevelTitle = popup.title;
  // The milestone title gets a ribbon of its own with the width and position of the popup's, so
  // both titles occupy the same place.
  const Object& ribbon = *popup.title.Owner().Parent();
  panel.txtMilestoneTitle =
      kit::LabelOf(kit::Ribbon(popup.frame, "", Tone::kViolet, ribbon.size.x).Anchored(kTop).At(ribbon.position));
  // The second ribbon was added after the close button and would cover it, so the button moves
  // back to the front. The name has to match closeName above.
  popup.frame.Find("OnHide")->SetAsLastSibling();

  Object& column = kit::FitToColumn(popup, 18);
  AddPicture(column, panel);
  panel.txtLevelName = kit::Text(column, "", kit::kHeading, {kShelfWidth, 70}).Named("LevelName");
  panel.Contain = AddShelf(column, "txt_rewards", kRewardShelfHeight);
  AddProgress(column, panel);
  AddOffers(column, panel);
  AddActions(column, panel);
  AddStrip(column, panel);
}

}  // namespace

const Template kLevelPanel{"LevelPanel", BuildPanel};
const Template kMilestoneMarker{"Marker", BuildMarker};

}  // namespace restaurant
