/*
 * Builds the settings popup from top to bottom: two switches, a grid of buttons, the cheats and
 * the version line. The controller is added to the root first, so that the buttons can be bound to
 * its methods. Along the way the builders store the created objects in the controller's fields,
 * which its OnStart uses without a null check. A field left unset here would therefore fail there.
 */
#include "shell/kit/popup.h"
#include "shell/panels/setting_panel_controller.h"

namespace shell {
namespace {

using namespace engine;
using kit::Tone;
using Panel = SettingPanelController;

constexpr float kWidth = 820;
constexpr Vec2 kWideButton{400, 120};

// A row with a lever that shows one of two looks.
void BuildSwitch(Object& list, std::string name, kit::Action flip, std::string_view glyph, std::string_view key,
                 Ref<Object>& on, Ref<Object>& off) {
  Object& row = kit::Well(list, {kWidth, 130});
  kit::Picture(row, kit::Glyph(glyph), {80, 80}).Anchored(kLeft).At(80, 0);
  kit::Text(row, key, kit::kHeading.Aligned(kLeft), {440, 80}).Pinned(kLeft).At(150, 0);
  Object& lever = row.Child(std::move(name)).Anchored(kRight).At(-125, 0).Sized(200, 120);
  kit::MakeButton(lever, std::move(flip));
  // Both looks are built on the same lever and handed back through the reference parameters;
  // SetSoundBtn later hides one of them. The lever itself carries the button, so a tap works with
  // either look.
  on = kit::Picture(lever, "ui_switch_on");
  off = kit::Picture(lever, "ui_switch_off");
}

kit::Part<Button> BuildEntry(Object& grid, std::string name, kit::Action action, Tone tone, std::string_view glyph,
                             std::string_view key) {
  return kit::PriceButton(grid, std::move(name), std::move(action), tone, kit::Glyph(glyph), key, kWideButton);
}

void BuildEntries(Object& list, Panel& panel) {
  Object& grid = list.Child("Entries").Sized(kWidth, 0);
  // Two buttons of 400 and a gap of 20 fill the width exactly: 400 + 20 + 400 = 820. Change kWidth
  // and kWideButton together.
  Grid& layout = grid.Add<Grid>(2, kWideButton, Vec2{20, 20});
  // The grid is created with height 0 and takes its height from its content.
  layout.fitsContent = layout.centresLastRow = true;
  BuildEntry(grid, "OnClickLanguageBtn", {panel, &Panel::OnClickLanguageBtn}, Tone::kOrange, "🌍", "txt_language");
  panel.btnGiftCode =
      BuildEntry(grid, "OnClickGiftCode", {panel, &Panel::OnClickGiftCode}, Tone::kViolet, "🎁", "txt_gift_code");
  BuildEntry(grid, "OnClickRateUs", {panel, &Panel::OnClickRateUs}, Tone::kOrange, "⭐", "txt_rate_us");
  BuildEntry(grid, "OnClickContactUs", {panel, &Panel::OnClickContactUs}, Tone::kOrange, "💌", "txt_contact_us");
  BuildEntry(grid, "OnClickPrivacyPolicy", {panel, &Panel::OnClickPrivacyPolicy}, Tone::kOrange, "📜", "txt_privacy");
  panel.saveProgressBtn = BuildEntry(grid, "OnClickSaveProgress", {panel, &Panel::OnClickSaveProgress}, Tone::kGreen,
                                     "☁", "txt_save_progress");
  // Two entries with the same look and action, one for each kind of login. They differ in the
  // field that refers to them, which lets OnStart show them separately. The loop goes over
  // pointers so that the assignment reaches the panel's own fields.
  for (Ref<Object>* linked : {&panel.progressSavedBtn, &panel.appleLinkedBtn}) {
    *linked =
        BuildEntry(grid, "OnClickLogOut", {panel, &Panel::OnClickLogOut}, Tone::kGreen, "☁", "txt_progress_saved");
  }
  panel.BtnDeleteAccount = BuildEntry(grid, "OnBtnDeleteAccountClick", {panel, &Panel::OnBtnDeleteAccountClick},
                                      Tone::kRed, "🗑", "txt_delete_account");
  // Built like the rest, but OnStart hides it, as it does the delete button.
  panel.newVersionNotification =
      BuildEntry(grid, "OnClickNewVersion", {panel, &Panel::OnClickNewVersion}, Tone::kGreen, "✨", "txt_new_version");
}

void BuildCheats(Object& list, Panel& panel) {
  Object& well = kit::Well(list, {kWidth, 330}).Named("CheatPanel");
  panel.cheatPanel = well;
  panel.addCoinGemInputField = kit::TextInput(well, "CheatInput", "txt_cheat_hint", {770, 90}).Pinned(kTop).At(0, 20);

  constexpr Vec2 kSize{246, 90};
  // The field above ends at 20 + 90 = 110, which leaves a gap of 14 before the grid.
  Object& grid = well.Child("Cheats").Pinned(kTop).At(0, 124);
  // Three columns take 3 * 246 + 2 * 14 = 766, just inside the field's 770. Two rows take 2 * 90 +
  // 10 = 190 and end at 124 + 190 = 314, within the well's 330. A seventh button would need a
  // third row and a taller well.
  grid.Add<Grid>(3, kSize, Vec2{14, 10}).centresLastRow = true;
  const auto cheat = [&](std::string name, void (Panel::*handler)(), std::string_view key) {
    return kit::Button(grid, std::move(name), {panel, handler}, Tone::kViolet, key, kSize);
  };
  cheat("OnClickAddCoinBtn", &Panel::OnClickAddCoinBtn, "txt_cheat_coins");
  cheat("OnClickAddGemBtn", &Panel::OnClickAddGemBtn, "txt_cheat_gems");
  cheat("OnClickCompleteTask", &Panel::OnClickCompleteTask, "txt_cheat_task");
  cheat("OnBtnResetLevel91Click", &Panel::OnBtnResetLevel91Click, "txt_cheat_level91");
  // The show and hide buttons are a pair: SetupCheatBtn leaves one of them visible, according to
  // the stored flag.
  panel.showCheatBtn = cheat("OnClickShowCheat", &Panel::OnClickShowCheat, "txt_cheat_show");
  panel.hideCheatBtn = cheat("OnClickHideCheat", &Panel::OnClickHideCheat, "txt_cheat_hide");
}

void Build(Object& root) {
  Panel& panel = root.Add<Panel>();
  Object& list =
      kit::FitToColumn(kit::MakePopup(root, {"txt_settings", {kWidth, 0}, {panel, &Panel::OnClickClose}}), 20);
  BuildSwitch(list, "OnMusicSlideValueChanged", {panel, &Panel::OnMusicSlideValueChanged}, "🎵", "txt_music",
              panel.musicSliderOn, panel.musicSliderOff);
  BuildSwitch(list, "OnSfxSlideValueChanged", {panel, &Panel::OnSfxSlideValueChanged}, "🔔", "txt_sound",
              panel.sfxSliderOn, panel.sfxSliderOff);
  BuildEntries(list, panel);
  BuildCheats(list, panel);
  // Left empty here; OnStart writes the version and the player's class into it.
  panel.version = kit::Text(list, "", kit::kNote, {kWidth, 40}).Named("Version");
}

}  // namespace

const Template kSettingPanel{"SettingPanel", Build};

}  // namespace shell
