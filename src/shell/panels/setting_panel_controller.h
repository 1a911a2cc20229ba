// The settings: music and effects, language, contact and privacy, the account, and cheats on test devices.
#pragma once

#include "engine/ui/controls.h"
#include "shell/panels/base_panel.h"

namespace shell {

// Whether the order cards offer their fast-finish buttons.
bool IsCheatActive();

class SettingPanelController : public BasePanel {
 public:
  engine::Ref<engine::Object> musicSliderOn, musicSliderOff, sfxSliderOn, sfxSliderOff;
  engine::Ref<engine::Object> newVersionNotification, cheatPanel, showCheatBtn, hideCheatBtn;
  engine::Ref<engine::Object> saveProgressBtn, progressSavedBtn, appleLinkedBtn, btnGiftCode, BtnDeleteAccount;
  engine::Ref<engine::Label> version;
  engine::Ref<engine::TextField> addCoinGemInputField;

  void OnMusicSlideValueChanged();
  void OnSfxSlideValueChanged();
  void OnClickLanguageBtn();
  void OnClickContactUs();
  void OnClickNewVersion();
  void OnClickPrivacyPolicy();
  void OnClickRateUs();
  // These four close the settings first.
  void OnClickSaveProgress();
  void OnClickLogOut();
  void OnClickGiftCode();
  void OnBtnDeleteAccountClick();
  void OnClickClose();
  void OnHide() override {}

  void OnClickShowCheat() { SetCheatActive(true); }
  void OnClickHideCheat() { SetCheatActive(false); }
  // These two do nothing unless the field holds a whole number.
  void OnClickAddCoinBtn();
  void OnClickAddGemBtn();
  // Completes every task up to the one whose id is in the field, and rebuilds the game.
  void OnClickCompleteTask();
  void OnBtnResetLevel91Click();

 private:
  void OnStart() override;
  void SetSoundBtn();
  void SetupCheatBtn();
  void SetCheatActive(bool active);
  void AddTypedAmount(int currency);
};

// In setting_panel_view.cpp.
extern const engine::Template kSettingPanel;

}  // namespace shell
