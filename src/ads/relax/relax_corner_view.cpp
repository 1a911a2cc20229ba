/*
 * Builds the relax corner's popup and its menu icon, and hands the parts to the components that
 * run them. The ladder is a strip wider than its window, with a rail along it and a rung at every
 * kPitch. Its measures and the order of its children are relied on by the controller's sums for
 * the bar, the scrolling and the rung numbers.
 */
#include "ads/relax/relax_corner_controller.h"
#include "shell/kit/popup.h"
#include "shop/packs/pack_view.h"

namespace ads {
namespace {

using namespace engine;
using Panel = RelaxCornerController;

constexpr float kWidth = 840;
constexpr float kPitch = 190, kLadderHeight = 320, kRailY = 110;
constexpr Vec2 kWideButton{500, 130};

void BuildRung(Object& root) {
  auto& rung = root.Add<RelaxRewardElement>();
  const kit::Tile tile = kit::ItemTile(kit::Card(root, {174, 200}).At(0, -44), 150);
  tile.background.At(0, -8);
  rung.rewardIcon = tile.icon;
  rung.rewardAmount = tile.caption;
  rung.tickIcon = tile.tick.Anchored({0.9, 0.08});
  // Init picks from these by whether the rung is earned, so the plain picture must come first.
  rung.indexSprites = {"relax_rung", "relax_rung_earned"};
  rung.indexBackground = kit::Picture(root, rung.indexSprites[0]).At(0, kRailY);
  rung.indexText = kit::Text(root, "", kit::kOutlined.Sized(36), {56, 50}).At(0, kRailY - 1);
}

void BuildLadder(Object& column, Panel& panel) {
  // The extra 16 makes up for the insets of 8 above and below, leaving the ladder its 320.
  Object& window = kit::Well(column, {kWidth, kLadderHeight + 16}).Owner().Child("Ladder").Stretched(14, 8, 14, 8);
  panel.rewardScroll = window.Add<ScrollView>(Axis::kHorizontal);
  // 190 times 20 is 3800. ScrollToRung divides this width by the number of rungs to get the pitch
  // back, so padding added here would shift its target.
  Object& content = window.Child("Content").Pinned(kLeft).Sized(kPitch * kRelaxRungs, kLadderHeight);
  panel.rewardScroll->content = content;

  // The rail joins the centres of the first and last rungs: 19 gaps of 190 make 3610, from 95 to
  // 3705. BarWidthAt divides it into the same 19 steps.
  constexpr float kRail = kPitch * (kRelaxRungs - 1);
  // The trough and the bar must stay the only children before the rungs, because a rung takes its
  // number from its place less two.
  kit::Picture(content, "ui_trough", {kRail, 36}).Pinned(kLeft).At(kPitch / 2, kRailY);
  panel.progressBar = kit::Picture(content, "ui_bar_green", {kRail, 26}).Pinned(kLeft).At(kPitch / 2, kRailY);
  for (int i = 0; i < kRelaxRungs; ++i) {
    Object& rung = Instantiate({"Rung", BuildRung}, content).Anchored(kLeft).At(kPitch * (i + 0.5), 0);
    // The order of this list decides which pack each rung shows.
    panel.activeElements.push_back(rung.Get<RelaxRewardElement>());
  }
}

void BuildPanel(Object& root) {
  Panel& panel = root.Add<Panel>();
  Object& column = kit::FitToColumn(kit::MakePopup(root, {.titleKey = "txt_relax_title",
                                                          .size = {kWidth, 0},
                                                          .close = {panel, &Panel::OnClickClose},
                                                          .ribbon = kit::Tone::kViolet}),
                                    18);
  kit::Emblem(column, "relax_sofa", 280);
  kit::Text(column, "txt_relax_intro", kit::kBody, {kWidth - 60, 100});
  BuildLadder(column, panel);

  Object& renewal = kit::Row(column, 14, {kWidth, 50});
  kit::Text(renewal, "txt_relax_renews", kit::kNote.Aligned(kRight), {330, 50});
  panel.countDownText = kit::LabelOf(kit::Pill(renewal, {190, 48}));
  renewal.Child("Gap").Sized(100, 0);

  // The two buttons and the message share this one space, and InitAdsBtn shows one of them at a
  // time.
  Object& action = column.Child("Action").Sized(kWidth, kWideButton.y);
  panel.watchAdsBtn =
      kit::VideoButton(action, "ClickWatchAd", {panel, &Panel::ClickWatchAd}, "txt_relax_watch", kWideButton);
  panel.waitBtn = kit::GreyButton(action, "txt_relax_watch", kWideButton);
  // The cooldown clock is written on the grey button itself, in place of its usual text.
  panel.rewardCountDownText = kit::LabelOf(*panel.waitBtn);
  panel.comebackLateMessage = kit::Text(action, "txt_relax_done", kit::kBody.Sized(44), {kWidth - 60, kWideButton.y});
  // Hidden at first; each Init hands it to shop::OfferMiniPack.
  panel.miniPack = column.Child("MiniPack").Sized(shop::kMiniPackSize).Hidden();
}

void BuildIcon(Object& root) {
  auto& icon = root.Sized(124, 130).Add<RelaxCornerIcon>();
  icon.notification = kit::RedDot(
      kit::IconButton(root, "OnClick", {icon, &RelaxCornerIcon::OnClick}, kit::Tone::kViolet, kit::Glyph("🛋")));
}

}  // namespace

// A const at namespace scope is private to its source by default; the extern declaration in the
// header is what lets others use this one.
const Template kRelaxCorner{"RelaxCorner", BuildPanel};

void AddRelaxCornerIcon(Object& column) { Instantiate({"RelaxCornerIcon", BuildIcon}, column); }

}  // namespace ads
