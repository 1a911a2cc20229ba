/*
 * Builds the objects of the skin chooser and connects their buttons to DecorationSkinPanel and
 * SkinElement. BuildSkinPanel lays out the tray and hands the panel BuildSkinElement as a
 * template, from which the panel spawns its rows later. The references filled in here are the ones
 * the panel works with, so they must be set before it is used.
 */
#include "restaurant/decoration/decoration_skin_panel_view.h"

#include "restaurant/decoration/decoration_skin_panel.h"
#include "restaurant/decoration/skin_element.h"
#include "shell/kit/motion.h"
#include "shell/kit/popup.h"

namespace restaurant {

using engine::kBottom;
using engine::Object;
using kit::Tone;

namespace {

void BuildSkinElement(Object& row) {
  auto& element = row.Sized(270, 290).Add<SkinElement>();
  Object& card = kit::Well(row, row.size).Named("OnClick");
  kit::MakeButton(card, {element, &SkinElement::OnClick});
  // The picture here and the price below start empty, since the template does not know which skin
  // the row will stand for.
  element.skinIcon = kit::Picture(card, "", {226, 226}).At(0, -12);
  element.focusFrame = kit::Picture(card, "restaurant_skin_frame").Stretched(-8).Hidden();
  element.lockIcon = kit::Picture(card, "ui_lock", {60, 60}).Anchored(engine::kTopRight).At(-44, 44);

  Object& buy = kit::PriceButton(row, "OnBtnBuySkinClick", {element, &SkinElement::OnBtnBuySkinClick}, Tone::kOrange,
                                 kit::kCoinIcon, "", {230, 88});
  element.btnUnlock = buy.Anchored(kBottom).At(0, -14);
  element.txtCost = kit::LabelOf(buy);
}

}  // namespace

void BuildSkinPanel(Object& state) {
  auto& panel = state.Add<DecorationSkinPanel>();
  // No other piece can be pressed while one is being chosen for.
  state.Touchable();
  Object& region = state.Child("Bottom").Anchored(kBottom);
  panel.bottomRegions = {region};

  Object& tray = kit::Picture(region, "ui_frame", {1000, 480}).Named("Tray").At(0, -158);
  kit::AddAppearing(tray);
  kit::Ribbon(tray, "txt_choose_look").Anchored(engine::kTop).At(0, 0);
  // Holds nothing but the rows, because the panel destroys all its children whenever it rebuilds
  // or closes.
  panel.content = kit::Row(tray, 28).At(0, 2);
  panel.skinElement = {"SkinElement", BuildSkinElement};
  kit::PictureButton(tray, "OnClickCloseBtn", {panel, &DecorationSkinPanel::OnClickCloseBtn}, "ui_close")
      .Anchored(engine::kTopRight)
      .At(-34, 20);
  // Hangs from the region and not from the tray, so it is shown and hidden separately and takes no
  // part in the tray's appearing.
  panel.applyBtn = kit::Button(region, "OnClickApplyBtn", {panel, &DecorationSkinPanel::OnClickApplyBtn}, Tone::kGreen,
                               "txt_apply", {380, 116})
                       .At(0, 108);
}

}  // namespace restaurant
