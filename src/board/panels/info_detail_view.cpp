/*
 * Builds the strip's widgets and wires them to its controller. BuildInfoDetail makes the card,
 * adds the controller, then has the helpers fill one row with buttons and store the buttons and
 * their changing labels in the controller's fields. Which of them show is left to the controller,
 * which switches them on and off at run time. The row takes the right side, and a small layout
 * gives the texts the width left over, so both must exist before that layout is connected.
 */
#include "board/panels/info_detail_view.h"

#include "shell/kit/widgets.h"

namespace board {
namespace {

using namespace engine;
using kit::Tone;
using Panel = InfoDetailController;

constexpr Vec2 kStripSize{1036, 190};
constexpr Vec2 kActionSize{188, 140}, kWideActionSize{236, 140};
constexpr float kMargin = 34;

// Gives the texts whatever room the buttons leave.
class TextsBesideButtons : public Layout {
 public:
  Ref<Object> texts, buttons;

  // On the strip's width of 1036, buttons 434 wide leave 1036 - 434 - 68 - 12 = 522 for the texts.
  // There is no lower bound, so a wider row squeezes them further.
  void Arrange() override { texts->size.x = Owner().Size().x - buttons->size.x - 2 * kMargin - 12; }
};

// A button of two lines: what it does, over its price.
struct ActionButton {
  Object& button;
  Label &title, &price;
};

ActionButton AddAction(Object& row, std::string name, kit::Action action, Tone tone, std::string_view titleKey,
                       std::string_view icon, std::string_view priceKey = "", Vec2 size = kActionSize) {
  // The kit's button, sized for one line, is then made tall enough for two.
  Object& button = kit::PriceButton(row, std::move(name), std::move(action), tone, icon, priceKey, {size.x, 92});
  // The button is resized after the kit has laid it out, so its price is moved down by hand to
  // leave room for the title above.
  button.Sized(size).Find("Price")->At(0, 18);
  Label& price = *kit::LabelOf(button);
  return {button,
          *kit::Text(button, titleKey, kit::TextOn(tone).Sized(31), {size.x - 28, 42}).Named("Title").At(0, -34),
          price};
}

void AddDisposalButtons(Panel& panel, Object& row) {
  const kit::Action sell{panel, &Panel::OnBtnSellClick};
  // Two buttons share this handler and differ in width. OfferDisposal shows one of them: the wide
  // one for an item whose drops cost energy, the narrow one otherwise.
  const ActionButton wide =
      AddAction(row, "OnBtnSellClick", sell, Tone::kRed, "txt_sell", kit::kCoinIcon, "", kWideActionSize);
  panel.BtnSell = wide.button;
  panel.txtSellPreice = wide.price;
  const ActionButton narrow = AddAction(row, "OnBtnSellClick", sell, Tone::kRed, "txt_sell", kit::kCoinIcon);
  panel.BtnSell2 = narrow.button;
  panel.txtSellPreice1 = narrow.price;
  // Removal goes straight to the confirmed sale, which pays nothing for an item with no price.
  panel.BtnRemove = AddAction(row, "OnBtnConfirmSellClick", {panel, &Panel::OnBtnConfirmSellClick}, Tone::kRed,
                              "txt_remove", kit::Glyph("🗑️"))
                        .button;
  panel.BtnUndo =
      AddAction(row, "OnBtnUndoSellClick", {panel, &Panel::OnBtnUndoSellClick}, Tone::kOrange, "txt_undo", "board_undo")
          .button;
}

void AddUseButtons(Panel& panel, Object& row) {
  panel.BtnUseType4 = AddAction(row, "OnBtnUseType4Click", {panel, &Panel::OnBtnUseType4Click}, Tone::kGreen, "txt_use",
                                kit::Glyph("✨"))
                          .button;
  // The second line of this button carries the opening time, not a price.
  const ActionButton open = AddAction(row, "OnBtnBtnOpenChestClick", {panel, &Panel::OnBtnBtnOpenChestClick},
                                      Tone::kGreen, "txt_open", "ui_clock", "", kWideActionSize);
  panel.BtnOpenChest = open.button;
  panel.txtOpenTime = open.price;
  // The title starts empty because the controller writes it: speed up, recharge, or the time a
  // chest still needs.
  const ActionButton hurry =
      AddAction(row, "OnClickBtnRechargeOrBtnSpeedUp", {panel, &Panel::OnClickBtnRechargeOrBtnSpeedUp}, Tone::kGreen,
                "", kit::kGemIcon, "", kWideActionSize);
  panel.btnRechargeOrSpeedUp = hurry.button;
  panel.txtBtnSpeedUpTitle = hurry.title;
  panel.txtSpeedUpCost = hurry.price;
  panel.btnRechargeAds = AddAction(row, "OnBtnSpeedAdsClick", {panel, &Panel::OnBtnSpeedAdsClick}, Tone::kBlue,
                                   "txt_Recharge", kit::kVideoIcon, "txt_free", kWideActionSize)
                             .button;
}

void AddBubbleButtons(Panel& panel, Object& row) {
  constexpr Vec2 kSize{212, 140};
  const ActionButton video = AddAction(row, "OnBtnUnlockBubbleAdsClick", {panel, &Panel::OnBtnUnlockBubbleAdsClick},
                                       Tone::kBlue, "", kit::kVideoIcon, "txt_free", kSize);
  panel.btnUnlockBubbleAds = video.button;
  panel.bubbleAdsCountDownText = video.title;
  const ActionButton giftVideo = AddAction(row, "OnClickUnlockLuckyGift", {panel, &Panel::OnClickUnlockLuckyGift},
                                           Tone::kBlue, "", kit::kVideoIcon, "txt_free", kSize);
  panel.BtnAdsUnlockLuckyGift = giftVideo.button;
  panel.txtAdsUnlockLuckyGiftCountDown = giftVideo.title;

  // Both gem buttons call the same handler, which tells a gift from a bubble by the item's ID.
  const kit::Action unlock{panel, &Panel::OnBtnUnlockClick};
  const ActionButton gems = AddAction(row, "OnBtnUnlockClick", unlock, Tone::kGreen, "", kit::kGemIcon, "", kSize);
  panel.btnUnlock = gems.button;
  panel.txtbtnUnlockCooldown = gems.title;
  panel.txtUnlockCost = gems.price;
  const ActionButton giftGems = AddAction(row, "OnBtnUnlockClick", unlock, Tone::kGreen, "txt_open", kit::kGemIcon);
  panel.btnUnlockLuckyGifGem = giftGems.button;
  panel.txtUnlockLuckyGiftCost = giftGems.price;
}

void AddTexts(Panel& panel, Object& info) {
  constexpr TextStyle kDescription = kit::kNote.Sized(30).Aligned(kLeft);
  constexpr float kNameHeight = 54;
  panel.txtInfoName = kit::Text(info, "", kit::kHeading.Sized(42).Aligned(kLeft), {})
                          .Named("InfoName")
                          .Spanning(kTop, kNameHeight, 30)
                          .At(30, 0);
  panel.txtInfoDes = kit::Text(info, "", kDescription, {}).Named("InfoDescription").Stretched(0, kNameHeight, 0, 0);
  // The sold notice fills the same space as the description, so the two must not show together.
  panel.UndoSell = kit::Text(info, "txt_info_sold", kDescription, {}).Stretched(0, kNameHeight, 0, 0);
}

}  // namespace

InfoDetailController& BuildInfoDetail(Object& parent) {
  Object& strip = kit::Card(parent, kStripSize).Named("InfoDetail");
  Panel& panel = strip.Add<Panel>();
  panel.IntroduceText =
      kit::Text(strip, "txt_info_introduce", kit::kNote.Sized(36), {}).Stretched(kMargin, 12, kMargin, 26);
  panel.Info = strip.Child("Info").Pinned(kLeft).At(kMargin, -7).Sized(0, 160);
  AddTexts(panel, *panel.Info);

  const auto row = kit::Row(strip, 10, {0, kActionSize.y}).Named("Actions").Pinned(kRight).At(-22, -4);
  // The width of the texts is worked out from this row's, so the row has to follow the size of its
  // buttons.
  row->fitsContent = true;
  AddUseButtons(panel, row);
  AddBubbleButtons(panel, row);
  AddDisposalButtons(panel, row);
  // Arrange uses both references unchecked, so they are set as soon as the layout is added.
  auto& layout = strip.Add<TextsBesideButtons>();
  layout.texts = panel.Info;
  layout.buttons = row;

  // The picture is smaller than what a thumb needs.
  Object& info = strip.Child("OnBtnInfoClick").Sized(92, 92).Anchored(kTopLeft).At(kMargin + 22, 38);
  kit::Picture(info, "ui_info", {54, 54});
  // This button stands outside the row and HideAllButton leaves it alone; ResetData and
  // OfferLuckyGift decide whether it shows.
  panel.BtnInfoDetail = kit::MakeButton(info, {panel, &Panel::OnBtnInfoClick});
  return panel;
}

}  // namespace board
