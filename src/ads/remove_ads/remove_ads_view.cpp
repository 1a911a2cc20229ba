/*
 * Builds the objects behind the two popup templates and the icon. Popup and panel share one layout
 * from BuildOffer and differ in their texts and in the buttons they add to the column it returns.
 * Each builder adds its component first, since the close action and the buttons are bound to that
 * component's methods.
 */
#include "ads/ads_controller.h"
#include "ads/remove_ads/remove_ads.h"
#include "core/time_base.h"
#include "shell/kit/popup.h"

namespace ads {
namespace {

using namespace engine;
using kit::Tone;

constexpr float kWidth = 760;
constexpr Vec2 kWideButton{520, 130};

// Answers the column for the buttons.
Object& BuildOffer(Object& root, std::string_view titleKey, std::string_view textKey, kit::Action close) {
  Object& column = kit::FitToColumn(
      kit::MakePopup(root,
                     {.titleKey = titleKey, .size = {kWidth, 0}, .close = std::move(close), .ribbon = Tone::kViolet}),
      22);
  kit::Emblem(column, "ads_free_spell", 300);
  // The number of minutes is derived from the length of the spell, so half an hour, 1800 seconds,
  // puts 30 into the text.
  kit::Text(column, "", kit::kBody.Sized(42), {kWidth - 40, 170})
      ->SetKey(textKey, {std::to_string(kAdFreeSeconds / core::kSecondsPerMinute)});
  return column;
}

void BuildPopup(Object& root) {
  auto& popup = root.Add<RemoveAdsPopup>();
  Object& column = BuildOffer(root, "txt_no_ads_question", "txt_no_ads_teaser", {popup, &RemoveAdsPopup::OnClickClose});
  kit::Button(column, "OnClickContinue", {popup, &RemoveAdsPopup::OnClickContinue}, Tone::kGreen, "txt_continue",
              kWideButton);
}

void BuildPanel(Object& root) {
  auto& panel = root.Add<RemoveAdsPanel>();
  Object& column = BuildOffer(root, "txt_no_ads_title", "txt_no_ads_offer", {panel, &RemoveAdsPanel::OnClickClose});
  // Both button fields must be filled before RemoveAdsPanel::OnStart runs, as it dereferences them
  // to show one and hide the other.
  panel.watchAdsBtn = kit::VideoButton(column, "OnClickWatchAds", {panel, &RemoveAdsPanel::OnClickWatchAds},
                                       "txt_relax_watch", kWideButton);
  panel.watchAdsDisableBtn = kit::GreyButton(column, "txt_no_video", kWideButton);
}

}  // namespace

// These constants are visible to other sources only because the header declares them extern; a
// const at namespace scope is otherwise local to its file.
const Template kRemoveAdsPopup{"RemoveAdsPopup", BuildPopup};
const Template kRemoveAdsPanel{"RemoveAdsPanel", BuildPanel};

void AddRemoveAdsIcon(Object& column) {
  // The component sits on the same object as the button, so when it deactivates its owner the
  // whole icon goes.
  auto& icon = column.Child("RemoveAdsIcon").Sized(124, 130).Add<RemoveAdsIcon>();
  kit::IconButton(icon.Owner(), "OnClick", {icon, &RemoveAdsIcon::OnClick}, Tone::kViolet, "ads_free_spell");
}

}  // namespace ads
