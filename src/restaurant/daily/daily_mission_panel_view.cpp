/*
 * Builds the mission panel as a template: a pop-up with a clock, a strip of chests along a
 * progress bar, a scrolling list of mission rows and a hidden place for a pack offer. Nothing here
 * reads the player's progress. The builders hand references to the panel and its rows, whose
 * SetUpData later fills in texts, bars and visibility, so each reference those methods use has to
 * be set here.
 */
#include "restaurant/daily/daily_mission_panel_view.h"

#include <fmt/format.h>

#include "restaurant/daily/daily_mission_panel_controller.h"
#include "restaurant/daily/daily_missions_controller.h"
#include "shell/kit/popup.h"
#include "shell/widgets/display_item.h"
#include "shop/packs/pack_view.h"

namespace restaurant {
namespace {

using namespace engine;
using kit::Tone;
using Panel = DailyMissionPanelController;

constexpr float kWidth = 860;
constexpr Vec2 kRowButton{196, 96};

// The shop trolley serves mission::kBuyItem and also any id that has no case of its own.
std::string MissionPicture(int id) {
  switch (id) {
    case mission::kComeBack: return kit::Glyph("☀️");
    case mission::kClaimDailySupply: return "icon_205_7_1";
    case mission::kSpendEnergy: return std::string(kit::kEnergyIcon);
    case mission::kMerge: return kit::Glyph("🍳");
    case mission::kServeOrder: return kit::Glyph("🛎️");
    case mission::kBuyEnergy: return kit::Glyph("🔋");
    case mission::kOpenBubble: return kit::Glyph("🫧");
    case mission::kSkipTime: return "icon_209_4_2";
    case mission::kBuySkin: return kit::Glyph("🎨");
    default: return kit::Glyph("🛒");
  }
}

void AddRowReward(DailyMissionUIItem& row) {
  // The reward hangs under goInfo, so it disappears together with the buttons once the mission is
  // claimed. The three icons share one spot, and SetUpData shows the one that matches the reward's
  // key.
  Object& spot = row.goInfo->Child("Reward").Anchored(kRight).At(-282, -14);
  row.iconEnergy = kit::Picture(spot, kit::kEnergyIcon, {76, 76});
  row.iconGem = kit::Picture(spot, kit::kGemIcon, {76, 76});
  row.iconCash = kit::Picture(spot, kit::kCoinIcon, {76, 76});
  row.txtReward = kit::Text(spot, "", kit::kOutlined.Sized(38), {110, 48}).Named("Amount").At(0, 44);
}

DailyMissionUIItem& AddRow(Object& list, int id) {
  Object& card = kit::Card(list, {kWidth - 20, 176}).Named(fmt::format("Mission{}", id));
  auto& row = card.Add<DailyMissionUIItem>();
  // The row looks up its mission by this id, so it has to be set before the first SetUpData.
  row.ID = id;
  row.imgIcon = kit::Picture(card, MissionPicture(id), {96, 96}).Anchored(kLeft).At(76, -4);
  row.txtName = kit::Text(card, "", kit::kBody.Sized(34).Aligned(kLeft), {356, 84}).Pinned(kLeft).At(144, -32);
  const kit::Bar bar = kit::ProgressBar(card, {340, 44});
  bar.trough.Pinned(kLeft).At(144, 42);
  row.imgProgress = bar.fill;
  row.txtCount = bar.label;

  row.goInfo = card.Child("Info").Stretched();
  AddRowReward(row);
  Object& action = row.goInfo->Child("Action").Anchored(kRight).At(-120, -2);
  // Both buttons lie on the same spot. SetUpData shows Claim when the target is reached and Go
  // otherwise, never both.
  row.btnClaim = kit::Button(action, "OnBtnClaimClick", {row, &DailyMissionUIItem::OnBtnClaimClick}, Tone::kGreen,
                             "txt_claim", kRowButton);
  row.btnFind = kit::Button(action, "OnBtnFindClick", {row, &DailyMissionUIItem::OnBtnFindClick}, Tone::kOrange,
                            "txt_go", kRowButton);
  // The tick belongs to the card and not to goInfo, because it has to stay visible when goInfo is
  // hidden.
  row.goClaimed = kit::Picture(card, "ui_tick", {88, 88}).Named("Claimed").Anchored(kRight).At(-120, -4);
  return row;
}

void AddChest(Object& trough, Panel& panel, size_t index) {
  const int number = static_cast<int>(index) + 1;
  const std::string picture = shell::IconName(Panel::kChestItems[index]);
  // Chests divide the trough evenly: with five of them the first is anchored at 0.2 and the last
  // at 1, the right end.
  Object& spot = trough.Child("Chest").Anchored({static_cast<float>(number) / Panel::kChestItems.size(), 0.5});
  Object& mark = kit::Pill(spot, {64, 52});
  // The pill shows how many claimed missions the chest needs, so the third chest reads 6.
  kit::LabelOf(mark)->SetText(std::to_string(number * DailyMissionsController::kMissionsPerChest));

  Object& prize = spot.Child("Prize").At(0, -88);
  panel.List1[index] = kit::Picture(prize, picture, {104, 104});
  Object& ready = prize.Child("OnMilestoneRewardClick").Sized(130, 130);
  // The number is captured by value because it is a local that is gone by the time of the click.
  // It counts from 1, as OnMilestoneRewardClick expects.
  panel.ListCanClaim[index] =
      kit::MakeButton(ready, {panel, [&panel, number] { panel.OnMilestoneRewardClick(number); }});
  kit::Shine(ready, 220);
  kit::Throb(kit::Picture(ready, picture, {120, 120}), 0.14f);
  panel.ListTick[index] = kit::Picture(prize, "ui_tick", {56, 56}).At(32, 28);
}

void AddChestStrip(Object& column, Panel& panel) {
  const kit::Bar bar = kit::ProgressBar(kit::Well(column, {kWidth, 206}), {740, 44}, "ui_bar_orange");
  bar.trough.At(-26, 56);
  panel.imgBar = bar.fill;
  for (size_t i = 0; i < Panel::kChestItems.size(); ++i) AddChest(bar.trough, panel, i);
}

void Build(Object& root) {
  // The panel component comes first, since the pop-up's close action is bound to it.
  auto& panel = root.Add<Panel>();
  const kit::Popup popup = kit::MakePopup(
      root,
      {.titleKey = "txt_daily_missions", .size = {kWidth, 0}, .close = {panel, &Panel::OnHide}, .closeName = "OnHide"});
  Object& column = kit::FitToColumn(popup, 16);

  Object& clock = kit::Row(column, 14, {kWidth, 52});
  kit::Picture(clock, "ui_clock", {52, 52});
  panel.txtTimeCOuntDown = kit::LabelOf(kit::Pill(clock, {200, 50}).Named("TimeLeft"));
  AddChestStrip(column, panel);

  Object& list = *kit::ScrollList(column, Axis::kVertical, {kWidth, 900}, 10)->content;
  // Ids run from 1 without gaps, so row 0 of DailyMissionUIItems is mission 1. The panel's refresh
  // order starts from that position, not from the id.
  for (int id = 1; id <= DailyMissionsController::kMissionCount; ++id) {
    panel.DailyMissionUIItems.emplace_back(AddRow(list, id));
  }
  panel.miniPack = column.Child("MiniPack").Sized(kWidth, shop::kMiniPackSize.y).Hidden();
}

}  // namespace

const Template kDailyMissionPanel{"DailyMissionPanel", Build};

}  // namespace restaurant
