/*
 * Builds the entrances to the offers: the icons of the packs, the icon of the daily pack and the
 * button that opens the shop. AddPackOffers fills a StarterPackIcon with its panels and mini
 * packs, and BuildPackIcon then adds the buttons and the clock that players see. AddUnseenOffers
 * sets up the same components without the pack buttons and flags them as belonging to the board.
 * Buttons start hidden, and the components behind them decide when they show.
 */
#include "shop/offers/offer_icons_view.h"

#include <fmt/format.h>

#include "data/data_controller.h"
#include "shell/top_bar/top_bar_controller.h"
#include "shop/offers/daily_offer_icon.h"
#include "shop/offers/starter_pack_icon.h"
#include "shop/packs/pack_view.h"
#include "shop/shop_tables.h"
#include "shop/shop_widgets.h"

namespace shop {
namespace {

using namespace engine;
using data::Hub;
using kit::Tone;
using shell::TopBarController;

constexpr int kInventoryPacks = 4, kItemPacks = 5;
constexpr Vec2 kIconSize{124, 130};

// The panel and the mini pack of an offer are pushed together, so index i means the same pack in
// both lists as in packIds and saleValues.
void AddStarterPacks(StarterPackIcon& icon) {
  for (size_t i = 0; i < StarterPackIcon::packIds.size(); ++i) {
    const PackOffer offer{.productId = std::string(StarterPackIcon::packIds[i]),
                          .isOnOffer = StarterPackIcon::IsStarterPackActive,
                          .pitchKey = "txt_starter_pack_pitch",
                          .clock = PACK_TYPE::normal,
                          .percentOff = StarterPackIcon::saleValues[i]};
    icon.starterPanels.push_back(PackPanel(offer));
    icon.miniStarterPacks.push_back(MiniPack(offer));
  }
}

void AddProgressPacks(StarterPackIcon& icon) {
  for (int index = 0; const data::KeyValue& pack : *Tables().progressPacks) {
    // The increment runs once, as the lambda is made, so each lambda keeps its own number: 0 for
    // the first pack, 1 for the second. The body reads the game data on every call, so the answer
    // changes as packs start and end.
    const auto running = [index = index++] {
      return Hub().gameData.CurrentProgressPack == index && Hub().gameData.ProgressPackTimeStamp != data::kIdle;
    };
    const PackOffer offer{.productId = pack.Value,
                          .isOnOffer = running,
                          .pitchKey = "txt_progress_pack_pitch",
                          .clock = PACK_TYPE::progress};
    icon.progressPanels.push_back(PackPanel(offer));
    icon.miniProgressPacks.push_back(MiniPack(offer));
  }
}

StarterPackIcon& AddPackOffers(Object& root) {
  auto& icon = root.Add<StarterPackIcon>();
  AddStarterPacks(icon);
  AddProgressPacks(icon);
  for (int i = 1; i <= kInventoryPacks; ++i) {
    // The ids are made from inventory1 to inventory4, and those of the item packs below from item1
    // to item5.
    icon.inventoryPanels.push_back(
        PackPanel({.productId = ProductId(fmt::format("inventory{}", i)), .pitchKey = "txt_inventory_pack_pitch"}));
  }
  for (int i = 1; i <= kItemPacks; ++i) icon.itemPanels.push_back(ItemPackPanel(ProductId(fmt::format("item{}", i))));
  icon.defaultMiniPack = MiniPack({.productId = std::string(kDefaultPackId)});
  return icon;
}

// The button comes back hidden, so whoever asks for it must also switch it on.
Object& OfferIcon(Object& parent, std::string name, kit::Action action, std::string_view picture) {
  Object& button =
      kit::IconButton(parent, std::move(name), std::move(action), Tone::kViolet, picture, kIconSize).Hidden();
  kit::IconOf(button)->Owner().Sized(108, 108);
  return button;
}

kit::Part<kit::Countdown> IconClock(Object& icon) {
  return kit::CountdownPill(icon, {144, 40}).Anchored(kBottom).At(0, 2);
}

void BuildPackIcon(Object& root) {
  // The offers must be added before the buttons, because the loop below makes one button for each
  // progress panel.
  StarterPackIcon& icon = AddPackOffers(root.Sized(kIconSize));
  icon.StarterpackBtn = OfferIcon(root, "OnClickOpen", {icon, &StarterPackIcon::OnClickOpen}, "pack_starter");
  icon.saleText = kit::LabelOf(SaleBadge(*icon.StarterpackBtn, 82).Anchored(kTopRight).At(-2, 10));
  for (size_t i = 0; i < icon.progressPanels.size(); ++i) {
    // The lambda copies i but refers to the icon, which sits on the root above the button.
    // ProgressBtn[i] opens progressPanels[i], and the panel's name serves as the key to the
    // catalogue for the picture.
    icon.ProgressBtn.emplace_back(OfferIcon(root, "OnBtnProgressPackClick",
                                            {icon, [&icon, i] { icon.OnBtnProgressPackClick(i); }},
                                            CataloguePack(icon.progressPanels[i].name).PackName));
  }
  // One clock hangs on the root and not on a single button, so it can serve whichever pack is on
  // show.
  icon.coundownText = IconClock(root).Hidden();
  icon.ClockCountDown = icon.coundownText->Owner();
}

DailyOfferIcon& AddDailyIcon(Object& parent) {
  // The component lives on a keeper beside the button, because its Init switches the button on and
  // off and must not switch itself off with it. The keeper ignores the layout, so it takes no room
  // in the column.
  Object& keeper = parent.Child("DailyOfferIcon");
  keeper.ignoresLayout = true;
  auto& icon = keeper.Add<DailyOfferIcon>();
  icon.go = OfferIcon(parent, "OnClickDailyPack", {icon, &DailyOfferIcon::OnClick}, "pack_daily_chest");
  icon.countdownText = IconClock(*icon.go);
  return icon;
}

// It keeps watching, since the level rises while the restaurant is on show.
struct ShownWithShop : Component {
  Ref<Object> button;

  // Only the button is switched, so the object that carries this component stays active and goes
  // on checking the level. While the shop is closed the object leaves the layout, and no gap shows
  // in its place.
  void OnUpdate() override {
    const bool open = Hub().Level() >= TopBarController::kShopLevel;
    button->SetActive(open);
    Owner().ignoresLayout = !open;
  }
};

}  // namespace

void AddOfferIcons(Object& column, TopBarController& bar) {
  bar.goStarterPackIcon = Instantiate({"StarterPackIcon", BuildPackIcon}, column);
  AddDailyIcon(column);
}

void AddUnseenOffers(Object& scene) {
  // The flag is set on the component right after its offers are added, with no icon button made
  // for them.
  Instantiate({"StarterPackIcon", [](Object& root) { AddPackOffers(root).isInMergePlay = true; }}, scene);
  // The button is still made here, since Init uses both it and its clock; the flag keeps it
  // hidden.
  AddDailyIcon(scene).isInGameMerge = true;
}

Object& AddShopButton(Object& parent, Tone tone, Vec2 size) {
  auto& keeper = parent.Child("ShopButton").Sized(size).Add<ShownWithShop>();
  // The top bar is looked up at the tap, so the button holds no reference to it.
  const auto open = [] { Find<TopBarController>()->OnClickOpenShop(""); };
  keeper.button =
      kit::IconButton(keeper.Owner(), "OnClickBtnShop", {keeper, open}, tone, kit::Glyph("🛒"), size).Hidden();
  return *keeper.button;
}

}  // namespace shop
