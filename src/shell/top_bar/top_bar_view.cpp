/*
 * Builds the object tree of the top bar and hands its parts to a TopBarController. Build adds the
 * controller first, then each section creates its pictures and texts, stores references to them in
 * the controller's fields and binds taps to its methods. Texts start without real values and
 * optional parts start hidden; the controller fills and shows them once it runs. A field left
 * unassigned here would fail there, as the controller mostly uses them directly.
 */
#include "shell/top_bar/top_bar_view.h"

#include "data/data_controller.h"
#include "restaurant/daily/daily_mission_btn.h"
#include "shell/kit/motion.h"
#include "shell/kit/widgets.h"

namespace shell {
namespace {

using namespace engine;

constexpr float kCounterWidth = 236;
// The counters stand 290 apart and each slot is 236 + 30 = 266 wide, which leaves 24 between
// neighbours.
constexpr float kEnergyX = -195, kCoinsX = 95, kGemsX = 385;

// Unlike UnlockWithTask it keeps watching, since the level rises while the restaurant is on show.
struct ShownFromLevel : Component {
  int level = 0;

  // Only the alpha changes; the object itself stays active.
  void OnUpdate() override { Owner().alpha = data::Hub().Level() >= level ? 1 : 0; }
};

// The parts are added from back to front: shine, ring, cover, disc and number. Changing the order
// changes what hides what.
void BuildLevelBadge(Object& root, TopBarController& bar) {
  Object& badge = root.Child("OnClickLevelBtn").Anchored(kLeft).At(94, 0).Sized(144, 144);
  kit::MakeButton(badge, {bar, &TopBarController::OnClickLevelBtn});
  bar.effCanLevelUp = kit::Shine(badge, 280).Hidden();
  kit::Picture(badge, "ui_level_ring");
  // UpdateStatus drives the fill of this cover, so it has to lie exactly over the ring.
  bar.TaskLevelProgress = kit::Picture(badge, "ui_level_ring_cover");
  bar.TaskLevelProgress->fill = Image::Fill::kRadial;
  // Mirrored, the cover recedes clockwise.
  bar.TaskLevelProgress->Owner().scale.x = -1;
  kit::Picture(badge, "ui_level_disc");
  bar.levelText = kit::Text(badge, "", kit::TextOn(kit::Tone::kBlue).Sized(62), {92, 80}).Named("LevelText");
}

// The whole counter is the button; its plus shows only once there is something behind it.
Object& BuildSlot(Object& root, std::string name, float x, kit::Action action) {
  return kit::MakeButton(root.Child(std::move(name)).At(x, 0).Sized(kCounterWidth + 30, 100), std::move(action));
}

void BuildPlus(Object& slot, int fromLevel) {
  // Half the counter's width less 32 puts the plus at 118 - 32 = 86 from the middle, near the
  // right end.
  kit::Picture(slot, "ui_plus").At(kCounterWidth / 2 - 32, -2).Owner().Add<ShownFromLevel>().level = fromLevel;
}

void BuildEnergy(Object& root, TopBarController& bar) {
  Object& slot = BuildSlot(root, "OnClickEnergyBtn", kEnergyX, {bar, &TopBarController::OnClickEnergyBtn});
  const kit::Counter normal = kit::CurrencyCounter(slot, kit::kEnergyIcon, kCounterWidth);
  bar.goEnergyNormal = normal.pill.Named("Energy");
  bar.energyText = normal.amount;
  bar.tfEnergy = normal.icon.Owner();
  // The countdown is a child of the normal counter, so it disappears with it while energy is
  // unlimited.
  bar.energyCountDown = kit::Pill(normal.pill, {116, 40}).At(-6, 64);
  bar.energyCountDownText = kit::LabelOf(*bar.energyCountDown);
  bar.energyCountDown->Hidden();

  // Both counters sit in the same slot and share its button. ActiveUnlimitedEnergyUI swaps them,
  // so just one may begin visible.
  const kit::Counter unlimited = kit::CurrencyCounter(slot, "icon_UnlimitedEnergy", kCounterWidth);
  bar.goUnlimitedEnergy = unlimited.pill.Named("UnlimitedEnergy").Hidden();
  bar.unlimitedEnergyCountDownText = unlimited.amount;
  bar.tfUnlimitEnergy = unlimited.icon.Owner();
  BuildPlus(slot, TopBarController::kEnergyPanelLevel);
}

void BuildCoins(Object& root, TopBarController& bar) {
  Object& slot = BuildSlot(root, "OnClickCashExchange", kCoinsX, {bar, &TopBarController::OnClickCashExchange});
  const kit::Counter coins = kit::CurrencyCounter(slot, kit::kCoinIcon, kCounterWidth);
  coins.pill.Named("Coins");
  bar.goldText = coins.amount;
  bar.tfGold = coins.icon.Owner();
  // Level 0 shows the plus from the beginning, since exchanging cash has no level to wait for.
  BuildPlus(slot, 0);
}

void BuildGems(Object& root, TopBarController& bar) {
  // The lambda supplies the shop region, which a plain method binding could not. It holds the
  // controller by reference, and both live under the same root.
  Object& slot = BuildSlot(root, "OnClickOpenShop", kGemsX, {bar, [&bar] { bar.OnClickOpenShop("GemsShop"); }});
  const kit::Counter gems = kit::CurrencyCounter(slot, kit::kGemIcon, kCounterWidth);
  gems.pill.Named("Gems");
  bar.rubyText = gems.amount;
  bar.tfRuby = gems.icon.Owner();
  BuildPlus(slot, TopBarController::kShopLevel);
  // Stays hidden until CheckNotification finds a reason to show it.
  bar.gemNotification = kit::RedDot(slot).At(-14, 6).Hidden();
}

void Build(Object& root) {
  root.Pinned(kTop).Sized(kLayoutWidth, kTopBarHeight).Add<Canvas>(kit::kTopBarOrder);
  // Added before the sections are built, because they all write into it.
  TopBarController& bar = root.Add<TopBarController>();
  BuildLevelBadge(root, bar);
  BuildEnergy(root, bar);
  BuildCoins(root, bar);
  BuildGems(root, bar);
  // Some pop-ups leave the counters above their shade. This button belongs under it.
  restaurant::AddDailyMissionBtn(root, true).Anchored(kBottomLeft).At(94, 130).Add<Canvas>(kit::kHudOrder);
}

}  // namespace

TopBarController& BuildTopBar(Object& parent) {
  return *Instantiate({"TopBar", Build}, parent).Get<TopBarController>();
}

}  // namespace shell
