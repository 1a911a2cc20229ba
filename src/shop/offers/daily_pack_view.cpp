/*
 * Builds the daily pack's panel: the pitch, the boxes, the countdown and the button to the shop. A
 * hidden cell is made for every box of all the pools, and the row's Init later shows those in the
 * draw. The box key is used as the name of each cell's object, and that name picks the catalogue
 * pack, the product to buy, the sale badge and the match with the draw.
 */
#include "shell/widgets/display_item.h"
#include "shop/offers/daily_pack_panel.h"
#include "shop/packs/pack_view.h"
#include "shop/shop_widgets.h"

namespace shop {
namespace {

using namespace engine;

constexpr float kWidth = 860;
constexpr Vec2 kCellSize{272, 590}, kBuySize{232, 104};
constexpr int kPercentOff = 50;

// Adds one line per item of the pack, a picture beside its amount.
void ListContents(Object& well, const data::Pack& pack) {
  Object& list = kit::Column(well, 4);
  for (const data::KeyValue& entry : pack.Items) {
    Object& line = list.Child("Entry").Sized(200, 76);
    kit::Picture(line, shell::IconName(entry.Key), {72, 72}).At(-58, 0);
    kit::Text(line, "", kit::kHeading.Sized(40).Aligned(kLeft), {116, 60}).At(46, 0)->SetText(AmountText(entry));
  }
}

// The root must already be named by its box key when it comes in, since everything specific to the
// box is looked up by that name.
BoxElement& BuildCell(Object& root, StarterPackController& row) {
  const data::Pack& pack = CataloguePack(root.name);
  auto& cell = root.Sized(kCellSize).Hidden().Add<BoxElement>();
  auto& seller = root.Add<PackController>();
  // The row is asked each time, so the answer follows its latest draw. The key is copied into the
  // lambda, while the row is held by reference and must outlive the cell, as it does by being its
  // ancestor.
  seller.isOnOffer = [&row, key = root.name] { return row.CanBuy(key); };
  root.Add<Image>("ui_card");
  cell.button = root.Add<Button>();
  // The boxes lean away from the middle of the row.
  cell.animator =
      root.Add<Animator>().Add("scroll", Clip(1).Key("Box", Channel::kRotation, {{0, -6}, {1, 6, Ease::kLinear}}));
  // The name "Box" must match the one in the scroll clip, which turns this picture. The turn is
  // linear from -6 to 6, so the left box stands at -6, the middle one at 0 and the right one at 6.
  kit::Picture(kit::Picture(root, "ui_glow", {270, 270}).At(0, -176), pack.PackName, {210, 210}).Named("Box");
  kit::Text(root, pack.PackName, kit::kBody.Sized(30), {250, 76}).At(0, -52);
  ListContents(kit::Well(root, {232, 172}).At(0, 74), pack);
  cell.buyBtn = BuyButton(root, seller, root.name, kBuySize).At(0, 222);
  // Lies exactly where the buy button is; SetSold shows one of the two.
  cell.soldMark = kit::GreyButton(root, "txt_bought", kBuySize).At(0, 222).Hidden();
  if (IsOnSale(root.name)) {
    kit::LabelOf(SaleBadge(root, 124).At(92, -262))->SetKey("txt_percent_off", {std::to_string(kPercentOff)});
  }
  return cell;
}

void BuildBoxes(Object& column) {
  Object& holder = column.Child("Boxes").Sized(kWidth, kCellSize.y + 30);
  auto& boxes = holder.Add<StarterPackController>();
  boxes.row = kit::Row(holder, 22).At(0, 15);
  for (const BoxPool& pool : DailyPools()) {
    // Three pools of six make 18 cells, of which a draw shows three. They are added pool by pool,
    // and Init keeps that order from left to right. With all of them built, a new draw only has to
    // switch cells on and off.
    for (const std::string& key : pool) boxes.cells.emplace_back(BuildCell(boxes.row->Child(key), boxes));
  }
  boxes.soldOut = kit::Well(holder, holder.size).Named("SoldOut").Hidden();
  kit::Picture(*boxes.soldOut, "pack_daily_chest", {320, 320}).At(0, -90);
  kit::Text(*boxes.soldOut, "txt_daily_pack_sold_out", kit::kBody, {720, 150}).At(0, 170);
  // The clock hangs on the column and not on the row, so it stays in view when the sold-out well
  // takes the row's place.
  boxes.countdownText = kit::CountdownPill(column, {250, 60});
  kit::Picture(boxes.countdownText->Owner(), "ui_clock", {78, 78}).Anchored(kLeft).At(-14, -2);
}

void Build(Object& root) {
  // The panel component comes first because the popup's close button is bound to it.
  auto& panel = root.Add<DailyPackPanelController>();
  const kit::Popup popup = kit::MakePopup(root, {.titleKey = "txt_daily_pack",
                                                 .size = {kWidth, 0},
                                                 .close = {panel, &DailyPackPanelController::OnBtnCloseClick},
                                                 .closeName = "OnBtnCloseClick",
                                                 .ribbon = kit::Tone::kViolet});
  Object& column = kit::FitToColumn(popup, 24);
  kit::Text(column, "txt_daily_pack_pitch", kit::kBody, {kWidth, 60});
  BuildBoxes(column);
  kit::Button(column, "OnBtnShopClick", {panel, &DailyPackPanelController::OnBtnShopClick}, kit::Tone::kOrange,
              "txt_shop");
}

}  // namespace

// This const can be used from other sources because the header declares it extern.
const Template kDailyPackPanel{"DailyPackPanel", Build};

}  // namespace shop
