/*
 * Builds the shop's pop-ups, banners and cards for packs out of kit widgets. Each view has a
 * PackController on its root, looks its pack up in the catalogue, which throws for an unknown
 * product, and gets a BuyButton that names the product for that controller. PackPanel,
 * ItemPackPanel and MiniPack wrap this in templates, so the lookup happens when one is
 * instantiated. The views differ in how they leave the screen: pop-ups close themselves, mini
 * packs hide their parent, and cards stay.
 */
#include "shop/packs/pack_view.h"

#include "shell/kit/motion.h"
#include "shell/widgets/display_item.h"
#include "shop/shop_widgets.h"

namespace shop {
namespace {

using namespace engine;
using kit::Tone;

constexpr float kPanelWidth = 820;
constexpr size_t kRoomyBannerTiles = 4;

void AddClock(Object& stage, const PackOffer& offer) {
  // PackCountDown takes a packId from a store button beneath the stage; the buy button goes into
  // the column instead, so the id set here stands.
  auto& clock = stage.Add<PackCountDown>();
  clock.packType = *offer.clock;
  clock.packId = offer.productId;
  clock.shouldResetPackCountdown = true;
  clock.coundownText = kit::CountdownPill(stage, {250, 60}).Anchored(kBottom).At(20, -10);
  clock.countDownRoot = clock.coundownText->Owner();
  kit::Picture(*clock.countDownRoot, "ui_clock", {78, 78}).Anchored(kLeft).At(-14, -2);
}

// Answers the picture in the limelight.
kit::Part<Image> BuildPanel(PackController& panel, const PackOffer& offer) {
  const data::Pack& pack = CataloguePack(offer.productId);
  panel.isOnOffer = offer.isOnOffer;
  panel.withdrawsWhenSold = true;
  // A sale and a lapsed offer both close the pop-up the same way as the player's own close button.
  panel.withdrawn.Connect(panel, &PackController::OnClickClose);
  const kit::Popup popup = kit::MakePopup(panel.Owner(), {.titleKey = pack.PackName,
                                                          .size = {kPanelWidth, 0},
                                                          .close = {panel, &PackController::OnClickClose},
                                                          .ribbon = Tone::kViolet});
  Object& column = kit::FitToColumn(popup, 26);
  Object& stage = kit::Picture(column, "shop_stage", {kPanelWidth, 480}).Named("Stage");
  kit::Shine(stage, 470);
  const auto hero = kit::Picture(stage, pack.PackName, {400, 400}).At(0, -6);
  kit::Bob(hero);
  if (offer.clock) AddClock(stage, offer);
  if (offer.percentOff > 0) {
    kit::LabelOf(SaleBadge(stage, 200).At(290, -125))->SetKey("txt_percent_off", {std::to_string(offer.percentOff)});
  }
  kit::Text(column, offer.pitchKey, kit::kBody, {kPanelWidth - 20, 110});
  Contents(kit::Well(column, {kPanelWidth, 200}), pack, 146);
  kit::Throb(BuyButton(column, panel, offer.productId, {460, 144}), 0.03f);
  return hero;
}

}  // namespace

std::string AmountText(const data::KeyValue& entry) {
  return data::IsCurrencyKey(entry.Key) ? entry.Value : "x" + entry.Value;
}

kit::Part<Stack> Contents(Object& parent, const data::Pack& pack, float tileSide) {
  // Sizes follow the tile: a side of 100 gives gaps of 8, a picture of 70 shifted by -7, and
  // caption text of size 28.
  const auto row = kit::Row(parent, tileSide * 0.08f, {0, tileSide}).Named("Contents");
  for (const data::KeyValue& entry : pack.Items) {
    const kit::Tile tile = kit::ItemTile(row, tileSide);
    tile.icon.SetPicture(shell::IconName(entry.Key));
    tile.icon.Owner().Sized(Vec2{tileSide, tileSide} * 0.7f).At(0, -tileSide * 0.07f);
    tile.caption.SetText(AmountText(entry));
    tile.caption.style.size = tileSide * 0.28f;
    tile.caption.Owner().Anchored({0.5, 0.84}).size.y = tileSide * 0.4f;
  }
  return row;
}

kit::Part<Button> BuyButton(Object& parent, PackController& seller, const std::string& productId, Vec2 size) {
  const auto button =
      kit::Button(parent, "OnClickBuy", {seller, &PackController::OnClickBuy}, Tone::kGreen, "txt_buy", size);
  // PackController::OnEnable finds this below the seller and copies the product id; without it the
  // seller would keep kDefaultPackId. The label reads txt_buy until the store knows a price.
  auto& store = button.Owner().Add<StoreButton>();
  store.productId = productId;
  store.priceText = kit::LabelOf(button);
  return button;
}

Template PackPanel(PackOffer offer) {
  // The template keeps its own copy of the offer, since it may be instantiated long after the
  // caller has gone.
  return {offer.productId, [offer](Object& root) { BuildPanel(root.Add<PackController>(), offer); }};
}

Template ItemPackPanel(std::string productId) {
  return {productId, [productId](Object& root) {
            auto& panel = root.Add<PackItemController>();
            Object& hero = BuildPanel(panel, {.productId = productId, .pitchKey = "txt_item_pack_pitch"});
            // Has no picture until SetUpData names the item. SetUpData writes through both
            // iconItem and obic, so both have to be set before it is called.
            panel.iconItem = kit::Picture(hero, "", {230, 230}).Named("Item").At(0, 8);
            panel.obic = root.Add<shell::OnBtnInfoClick>();
            kit::PictureButton(*hero.Parent(), "OnClickInfoBtn", {*panel.obic, &shell::OnBtnInfoClick::OnClickInfoBtn},
                               "ui_info", {84, 84})
                .At(170, -140);
          }};
}

PackController& BuildPackBanner(Object& root, const std::string& productId, Tone tone) {
  const data::Pack& pack = CataloguePack(productId);
  auto& seller = root.Spanning(kCentre, kMiniPackSize.y).Add<PackController>();
  kit::Slab(root, tone, {}).Stretched();
  kit::Picture(root, pack.PackName, {164, 164}).Anchored(kLeft).At(96, -8);
  kit::Text(root, pack.PackName, kit::TextOn(tone).Sized(40).Aligned(kLeft), {}).Stretched(186, 10, 240, 120);
  // On a banner 790 wide the margins of 186 and 240 leave 364. Four tiles of 84 with their gaps
  // take about 356; five would take 447, so from five on the side drops to 68, and five take 362.
  const float tileSide = pack.Items.size() > kRoomyBannerTiles ? 68 : 84;
  Contents(root, pack, tileSide).Stretched(186, 70, 240, 32)->alignment = kLeft;
  BuyButton(root, seller, productId, {206, 108}).Anchored(kRight).At(-125, -4);
  return seller;
}

Template MiniPack(PackOffer offer) {
  return {offer.productId, [offer](Object& root) {
            PackController& seller = BuildPackBanner(root, offer.productId, Tone::kViolet);
            // withdrawsWhenSold stays false here, so a sale removes the banner only when isOnOffer
            // then answers no.
            seller.isOnOffer = offer.isOnOffer;
            seller.withdrawn.Connect(seller, [&root] {
              root.Destroy();
              root.Parent()->SetActive(false);
            });
          }};
}

void BuildBundleCard(Object& root, const std::string& productId) {
  const data::Pack& pack = CataloguePack(productId);
  auto& seller = root.Sized(1000, 360).Add<PackController>();
  kit::Slab(root, Tone::kViolet, root.size);
  kit::Shine(root, 350).At(-325, -8);
  kit::Picture(root, pack.PackName, {300, 300}).At(-325, -8);
  kit::Text(root, pack.PackName, kit::TextOn(Tone::kViolet).Sized(54), {620, 76}).At(160, -128);
  Contents(root, pack, 116).At(160, -26);
  BuyButton(root, seller, productId, {340, 106}).At(160, 100);
}

void BuildCurrencyPackCard(Object& root, const std::string& productId) {
  const data::Pack& pack = CataloguePack(productId);
  auto& seller = root.Add<PackController>();
  const OfferCard card = MakeOfferCard(root, pack.PackName, pack.PackName);
  card.icon.Owner().Sized(176, 176);
  // Shows the first entry alone, and throws for a pack without contents.
  AmountNote(card, pack.Items.at(0).Value);
  BuyButton(card.buttons, seller, productId, kOfferButtonSize);
}

}  // namespace shop
