/*
 * Builds the whole shop panel and wires it to its controllers. Build adds the ShopPanelController
 * first and passes it down, and the builders store in it the objects it later shows, hides or
 * writes to. Each offer gets its own component on its card, filled with ids, prices and buttons
 * here; what depends on the player, such as a box's price or a supply's state, is written by that
 * component when it starts. Much is built hidden and stays so until a controller picks it.
 */
#include "shop/panel/shop_panel_view.h"

#include <fmt/format.h>

#include "shell/kit/motion.h"
#include "shell/rewards/reward_panel_controller.h"
#include "shell/screen/screen_fit.h"
#include "shell/widgets/display_item.h"
#include "shop/items/items_shop_view.h"
#include "shop/packs/pack_view.h"
#include "shop/panel/coin_offers.h"
#include "shop/panel/daily_offer_element.h"
#include "shop/panel/gem_coin_shop_element.h"
#include "shop/panel/shop_panel_controller.h"

namespace shop {
namespace {

using namespace engine;
using kit::Tone;

// kHeaderHeight is both the height of the header and the top inset of each section, so the lists
// begin just below the tabs.
constexpr float kWidth = 1000, kGap = 18, kHeaderHeight = 424;

// The packs are the products gems1 to gems6, so a higher count needs a product for each new
// number.
constexpr int kGemPacks = 6;

// The name serves twice, as the key of the title and as the picture.
struct CoinPack {
  std::string_view name;
  int coins, gems;
};
// Larger packs pay better: 550 / 20 is 27.5 coins a gem, 1800 / 60 is 30, and 5000 / 150 is about
// 33.3.
constexpr CoinPack kCoinPacks[] = {{"pack_coins1", 550, 20}, {"pack_coins2", 1800, 60}, {"pack_coins3", 5000, 150}};
// No prices here: BoxesShopElement takes them from the item database.
constexpr std::string_view kBoxes[] = {"23_6_1", "107_6_1", "107_6_2"};

// The placement also names the card and begins the Prefs key of the drawn amount, so two offers
// with one placement would share and overwrite each other's amount.
struct FreeCurrency {
  std::string_view key, placement, titleKey, picture;
  int min, max;
};
// The upper bound is left out of the draw, so this pays 2, 3, 4 or 5 gems, and the coins below pay
// 40 to 100.
constexpr FreeCurrency kFreeGems{data::kGemKey, "Ad_Gem", "txt_free_gems", "pack_gems1", 2, 6};
constexpr FreeCurrency kFreeCoins{data::kCoinKey, "Ad_ShopBox", "txt_free_coins", "pack_coins1", 40, 101};

constexpr std::string_view kPiggyBank = "203_7_1", kEnergyBox = "201_7_1";
// Used for both the button's label and the cost passed to OnClickCoinBtn, so the price shown is
// the price charged.
constexpr int kGemPouchPrice = 150;

// Returns the plank so that a caller can hang more on it, as BuildItemSection does with its clock.
Object& Heading(Object& section, std::string_view key) {
  const auto plank = kit::Picture(section, "shop_plank", {kWidth, 76}).Named("Heading");
  kit::Text(plank, key, kit::kOutlined.Sized(42).Aligned(kLeft), {}).Stretched(40, 4, 280, 10);
  return plank;
}

Object& Shelf(Object& section, std::string name) {
  return kit::Row(section, 20, {kWidth, kOfferCardSize.y}).Named(std::move(name));
}

// Returns the label inside the pill, not the pill, because the controller's OnTick rewrites the
// text.
Label& Clock(Object& parent, Vec2 anchor, Vec2 position) {
  Object& pill = kit::Pill(parent, {186, 48}).Named("DailyCountdown").Anchored(anchor).At(position);
  kit::Picture(pill, "ui_clock", {60, 60}).Anchored(kLeft).At(-12, -1);
  return *kit::LabelOf(pill);
}

// The amount, the stock and the usable state are left to GemCoinShopElement::SetUp. It does
// nothing at the start without rewardValueText, so that label has to be set here.
void BuildFreeCurrency(Object& section, const FreeCurrency& offer) {
  constexpr Vec2 kButton{290, 112}, kButtonAt{325, -4};
  Object& card = kit::Card(section, {kWidth, 180}).Named(std::string(offer.placement));
  auto& element = card.Add<GemCoinShopElement>();
  element.itemId = offer.key;
  element.adsName = offer.placement;
  element.rewardValueMin = offer.min;
  element.rewardValueMax = offer.max;
  kit::Picture(kit::Picture(card, "ui_glow", {200, 200}).At(-390, -6), offer.picture, {160, 160});
  kit::Text(card, offer.titleKey, kit::kHeading.Sized(42).Aligned(kLeft), {440, 56}).At(-60, -44);
  element.rewardValueText =
      kit::Text(card, "", kit::kAmount.Sized(62).Aligned(kLeft), {190, 76}).Named("Amount").At(-185, 24);
  element.freeQuotaLeft = kit::Text(card, "", kit::kNote.Aligned(kRight), {230, 50}).Named("Stock").At(40, 28);
  element.watchAdsBtn =
      Greyable(kit::VideoButton(card, "ClickWatchAd", {element, &GemCoinShopElement::ClickWatchAd}, "txt_free", kButton)
                   .At(kButtonAt),
               Tone::kBlue);
  // Sits exactly where the video button is. SetUp shows one of the two, depending on the cooldown,
  // so they never appear together after it has run.
  element.countDownText = WaitButton(card, kButton).At(kButtonAt).Hidden();
  element.waitBtn = element.countDownText->Owner();
}

void BuildGemSection(Object& section, ShopPanelController& shop) {
  // Index 0 holds bundle1, index 1 bundle2 and index 2 bundle3. All start hidden, and
  // SetUpDailySupplies shows the one for the player's band of levels.
  for (size_t band = 0; band < shop.bundlePacks.size(); ++band) {
    const std::string productId = ProductId(fmt::format("bundle{}", band + 1));
    shop.bundlePacks[band] = section.Child(productId).Hidden();
    BuildBundleCard(*shop.bundlePacks[band], productId);
  }
  BuildFreeCurrency(section, kFreeGems);
  Heading(section, "txt_gem_packs");
  Object& shelves = CardGrid(section, "GemPacks");
  for (int size = 1; size <= kGemPacks; ++size) {
    const std::string productId = ProductId(fmt::format("gems{}", size));
    BuildCurrencyPackCard(shelves.Child(productId), productId);
  }
}

void BuildCoinPack(Object& root, const CoinPack& pack) {
  auto& element = root.Add<CashPackController>();
  const OfferCard card = MakeOfferCard(root, pack.name, pack.name);
  element.reward = pack.coins;
  element.cost = pack.gems;
  // Kept for more than its looks: OnBtnBuyClick starts the flight of the earned coins from this
  // icon's place on the screen.
  element.icon = card.icon.Owner().Sized(176, 176);
  AmountNote(card, std::to_string(pack.coins));
  kit::LabelOf(kit::PriceButton(card.buttons, "OnBtnBuyClick", {element, &CashPackController::OnBtnBuyClick},
                                Tone::kGreen, kit::kGemIcon, "", kOfferButtonSize))
      ->SetText(std::to_string(pack.gems));
}

OfferCard ItemCard(Object& root, std::string_view itemId) {
  return MakeOfferCard(root, fmt::format("name_{}", itemId), shell::IconName(itemId));
}

void BuildBox(Object& root, std::string_view boxId) {
  auto& element = root.Add<BoxesShopElement>();
  const OfferCard card = ItemCard(root, boxId);
  card.icon.Owner().Sized(170, 170).At(0, -26);
  element.boxId = boxId;
  // The label stays empty until BoxesShopElement::OnStart writes the price, which includes the
  // rise for boxes bought before.
  element.costText = kit::LabelOf(kit::PriceButton(card.buttons, "OnClickPurchaseBtn",
                                                   {element, &BoxesShopElement::OnClickPurchaseBtn}, Tone::kGreen,
                                                   kit::kCoinIcon, "", kOfferButtonSize));
}

void BuildCoinSection(Object& section) {
  BuildFreeCurrency(section, kFreeCoins);
  Heading(section, "txt_coin_packs");
  Object& packs = Shelf(section, "CoinPacks");
  for (const CoinPack& pack : kCoinPacks) BuildCoinPack(packs.Child("CoinPack"), pack);
  Heading(section, "txt_boxes");
  Object& boxes = Shelf(section, "Boxes");
  for (const std::string_view boxId : kBoxes) BuildBox(boxes.Child("Box"), boxId);
}

// Picks the button from isAdsReward and adsName, so BuildSupply must set both before calling. A
// supply that is neither a video nor the free one is taken to be sold for coins.
Object& ClaimButton(Object& parent, DailyOfferElement& supply) {
  if (supply.isAdsReward) {
    return kit::VideoButton(parent, "ClickWatchAd", {supply, &DailyOfferElement::ClickWatchAd}, "txt_free",
                            kOfferButtonSize);
  }
  if (supply.adsName == kFreeSupply) {
    return kit::Button(parent, "OnClickFreeBtn", {supply, &DailyOfferElement::OnClickFreeBtn}, Tone::kGreen, "txt_free",
                       kOfferButtonSize);
  }
  // OnClickCoinBtn needs a cost, so a lambda supplies it where the other buttons bind their method
  // directly. It holds the supply by reference, which is the component on the card, not a local of
  // this function.
  Object& button =
      kit::PriceButton(parent, "OnClickCoinBtn", {supply, [&supply] { supply.OnClickCoinBtn(kGemPouchPrice); }},
                       Tone::kGreen, kit::kCoinIcon, "", kOfferButtonSize);
  kit::LabelOf(button)->SetText(std::to_string(kGemPouchPrice));
  return button;
}

Object& BuildSupply(Object& shelf, std::string_view adsName, std::string_view itemId) {
  Object& root = shelf.Child(std::string(adsName));
  auto& supply = root.Add<DailyOfferElement>();
  const OfferCard card = ItemCard(root, itemId);
  supply.adsName = adsName;
  supply.itemId = itemId;
  // Whatever is not the free or the coin supply counts as a video. A new supply of another kind
  // would need its own case here and in ClaimButton.
  supply.isAdsReward = adsName != kFreeSupply && adsName != kCoinSupply;
  supply.countDownText = StockNote(card);
  supply.claimBtn = ClaimButton(card.buttons, supply);
  // This and the gem button wait hidden for DailyOfferElement::SetUp. Both can be on at once, when
  // the day's video is claimed and no other is ready.
  supply.disableBtn = kit::GreyButton(card.buttons, "txt_supply_taken", kOfferButtonSize).Hidden();
  supply.gemBtn = kit::PriceButton(card.buttons, "OnBtnGemClick", {supply, &DailyOfferElement::OnBtnGemClick},
                                   Tone::kGreen, kit::kGemIcon, "", kOfferButtonSize)
                      .Hidden();
  kit::LabelOf(*supply.gemBtn)->SetText(std::to_string(DailyOfferElement::kGemPrice));
  AddInfoButton(root, {supply, &DailyOfferElement::OnClickInfoBtn});
  return root;
}

// Every band begins with the same two; its videos follow.
Object& BuildSupplyShelf(Object& section, std::string name) {
  Object& shelf = Shelf(section, std::move(name)).Hidden();
  // Only the object is renamed. The supply's adsName stays kFreeSupply, so the day of the claim is
  // still kept under that name.
  BuildSupply(shelf, kFreeSupply, kPiggyBank).name = "ShopBox1Tut";
  BuildSupply(shelf, kCoinSupply, kGemPouch);
  return shelf;
}

// The bands share supply names, and with them the day of the claim: a player who claims the first
// video at level 13 and then reaches 14 finds it spent in the new band too, and is offered the
// last one instead.
void BuildItemSection(Object& section, ShopPanelController& shop) {
  shop.txtDailyCountdown2 = Clock(Heading(section, "txt_daily_supplies"), kRight, {-125, -3});
  shop.DailySupplies0 = BuildSupplyShelf(section, "DailySupplies0");
  // Not stored in the controller, because this band has one video and nothing to swap it with.
  BuildSupply(*shop.DailySupplies0, kFirstVideoSupply, kEnergyBox);
  shop.DailySupplies1 = BuildSupplyShelf(section, "DailySupplies1");
  shop.DailySupplies1_21 = BuildSupply(*shop.DailySupplies1, kFirstVideoSupply, kEnergyBox);
  shop.DailySupplies1_22 = BuildSupply(*shop.DailySupplies1, kLastVideoSupply, kEnergyBox);
  shop.DailySupplies2 = BuildSupplyShelf(section, "DailySupplies2");
  shop.DailySupplies2_21 = BuildSupply(*shop.DailySupplies2, kFirstVideoSupply, kEnergyBox);
  // The middle step of this band alone. SetUpDailySupplies moves on to the last video once this
  // one is claimed.
  shop.DailySupplies2_22 = BuildSupply(*shop.DailySupplies2, kSecondVideoSupply, "107_6_1");
  shop.DailySupplies2_23 = BuildSupply(*shop.DailySupplies2, kLastVideoSupply, kEnergyBox);
  Heading(section, "txt_market");
  BuildItemsShop(section);
}

// The energy and unlimited counters are built at the same place, -360. The unlimited one is made
// second and starts hidden; ShowBalances and OnTick turn it on while unlimited energy lasts.
void BuildCounters(Object& header, ShopPanelController& shop) {
  const auto counter = [&](std::string_view icon, float x) {
    const kit::Counter made = kit::CurrencyCounter(header, icon, 232);
    made.pill.Anchored(kTop).At(x, 90);
    made.amount.Owner().Stretched(52, 6, 20, 14);
    return made;
  };
  const kit::Counter energy = counter(kit::kEnergyIcon, -360), unlimited = counter("icon_UnlimitedEnergy", -360);
  const kit::Counter coins = counter(kit::kCoinIcon, -74), gems = counter(kit::kGemIcon, 212);
  shop.energyText = energy.amount;
  shop.coinText = coins.amount;
  shop.rubyText = gems.amount;
  shop.txtEnergyUnlimited = unlimited.amount;
  shop.goEnergyUnlimited = unlimited.pill.Hidden();
  // Gives the icons of this header as the targets for energy, coins and gems, in place of counters
  // that the full-screen shop covers.
  auto& targets = shop.Owner().Add<shell::CoveringCounters>();
  targets.energy = energy.icon.Owner();
  targets.coins = coins.icon.Owner();
  targets.gems = gems.icon.Owner();
}

void BuildHeader(Object& header, ShopPanelController& shop) {
  BuildCounters(header, shop);
  kit::PictureButton(header, "OnClickClose", {shop, &ShopPanelController::OnClickClose}, "ui_close")
      .Anchored(kTop)
      .At(450, 88);
  kit::Ribbon(header, "txt_shop", Tone::kRed, 380).Anchored(kTop).At(0, 220);
  shop.txtDailyCountdown = Clock(header, kTop, {408, 264});
  shop.tabs = kit::TabRow(header).Anchored(kTop).At(0, 366);
  shop.tabs->onChosen.Connect(shop, &ShopPanelController::OnTabClick);
  constexpr Vec2 kTabSize{325, 108};
  // The order of these calls gives the tabs their index, and OnTabClick uses it for shopElements.
  // It must stay gems, coins, items, as in kSectionNames.
  shop.tabs->Add("OnTabClick", "name_Gem", kTabSize);
  shop.tabs->Add("OnTabClick", "name_Coin", kTabSize);
  // The dot goes on the items tab, since the free supply that lights it is in that section.
  shop.pigNotification = {kit::RedDot(shop.tabs->Add("OnTabClick", "txt_items", kTabSize)).Hidden()};
}

// Returns the list's content, which the builders fill, while the list itself is what the tabs show
// and hide. Each section starts hidden until OnTabClick chooses it.
Object& AddSection(Object& page, ShopPanelController& shop, size_t index, std::string_view name) {
  const auto list = kit::ScrollList(page, Axis::kVertical, {}, kGap).Named(std::string(name));
  shop.shopElements[index] = list.Stretched(0, kHeaderHeight, 0, 0).Hidden();
  // Only the gem section is scrolled back to its top when its tab is chosen, so only its list is
  // kept.
  if (index == 0) shop.verticalScrollbar = list;
  return *list->content;
}

void Build(Object& root) {
  auto& shop = root.Add<ShopPanelController>();
  root.Stretched().Touchable().Add<Canvas>(kit::kPopupOrder);
  kit::Backdrop(root, "shop_wall");
  kit::Awning(root);
  Object& page = root.Child("Page").Stretched();
  page.Add<shell::SafeArea>();
  kit::AddAppearing(root, page.name);
  // The indices 0, 1 and 2 must agree with kSectionNames; swapping two of them would make Spawn
  // open the wrong section.
  BuildGemSection(AddSection(page, shop, 0, kGemsShop), shop);
  BuildCoinSection(AddSection(page, shop, 1, kCoinShop));
  BuildItemSection(AddSection(page, shop, 2, kItemsShop), shop);
  BuildHeader(page.Child("Header").Spanning(kTop, kHeaderHeight), shop);
}

}  // namespace

// ShopPanelController::Spawn instantiates this when no shop is open, then sets the section to
// begin with.
const Template kShopPanel{"ShopPanel", Build};

}  // namespace shop
