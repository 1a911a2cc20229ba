/*
 * Runs the settings popup that the view builds. OnStart sets which buttons are visible from the
 * account, the device and the stored cheat flag, and the click handlers then act on the shared
 * services. Sound and cheat changes are written to their owner first and the buttons are redrawn
 * from what it reports, so the panel holds no copy of that state. The cheats edit the hub's data
 * directly and save it.
 */
#include "shell/panels/setting_panel_controller.h"

#include <charconv>

#include "ads/player_classify_controller.h"
#include "core/audio/audio_controller.h"
#include "core/message_manager.h"
#include "data/data_controller.h"
#include "engine/localisation.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "online/accounts/account_transaction_controller.h"
#include "online/accounts/login_panel_controller.h"
#include "online/firebase_service_controller.h"
#include "online/gift_code_panel.h"
#include "online/rating/rate_us_controller.h"
#include "shell/kit/motion.h"
#include "shell/panels/languages_panel.h"
#include "shell/panels/links.h"
#include "shell/scenes/scene_controller.h"

namespace shell {
namespace {

using data::Hub;

constexpr std::string_view kCheatPreference = "IsCheatActive";
constexpr double kRebuildDelay = 0.1;

core::AudioController& Audio() { return *core::AudioController::Instance(); }

// Gives a decoration the skin that a task's furniture id names. Nothing changes if the id does not
// parse, carries no skin, or names furniture without a state; a skin index at or past the end is
// ignored too, so with three skins index 3 does nothing.
void ApplySkinOf(const data::GameTask& task) {
  const auto choice = data::FurnitureChoice::Parse(task.FunitureID);
  if (!choice || !choice->skin) return;
  auto& states = Hub().gameData.decorationStates;
  const auto state = std::ranges::find(states, choice->furniture, &data::DecorationState::id);
  if (state != states.end() && *choice->skin < std::ssize(state->skins)) state->SetSkin(*choice->skin);
}

}  // namespace

// The flag is stored as text, and a player who has never set it counts as "false".
bool IsCheatActive() { return engine::Prefs().GetString(kCheatPreference, "false") == "true"; }

void SettingPanelController::OnStart() {
  version->SetText(fmt::format("Ver {} Type {}", engine::AppVersion(),
                               ads::PlayerClassifyController::Instance()->GetPlayerClassifyLevel()));
  SetSoundBtn();
  newVersionNotification->SetActive(false);
  // The whole cheat block is hidden unless the cloud service reports a test device.
  cheatPanel->SetActive(online::CloudService().IsTestDevice());
  SetupCheatBtn();
  const online::AccountTransactionController& account = online::Accounts();
  // The account buttons follow the login: logged out shows saveProgressBtn, a login that
  // IsLoggedInFB confirms shows progressSavedBtn, and another kind of login shows appleLinkedBtn.
  saveProgressBtn->SetActive(!account.IsLoggedIn());
  progressSavedBtn->SetActive(account.IsLoggedInFB());
  appleLinkedBtn->SetActive(account.IsLoggedIn() && !account.IsLoggedInFB());
  // Deleting is offered one step further in, on the log-out panel.
  BtnDeleteAccount->SetActive(false);
  btnGiftCode->SetActive(true);
}

// Each switch has two pictures, and one is shown while the other is hidden. Call this after a
// change to the audio settings, as nothing else here redraws them.
void SettingPanelController::SetSoundBtn() {
  musicSliderOn->SetActive(Audio().Music());
  musicSliderOff->SetActive(!Audio().Music());
  sfxSliderOn->SetActive(Audio().SFX());
  sfxSliderOff->SetActive(!Audio().SFX());
}

void SettingPanelController::OnMusicSlideValueChanged() {
  // The new value is the opposite of the stored one, not something read from the control, so one
  // call is one flip.
  Audio().SetMusic(!Audio().Music());
  SetSoundBtn();
}

void SettingPanelController::OnSfxSlideValueChanged() {
  Audio().SetSFX(!Audio().SFX());
  SetSoundBtn();
}

void SettingPanelController::OnClickLanguageBtn() { engine::Instantiate(kLanguagesPanel); }

void SettingPanelController::OnClickContactUs() {
  engine::Platform().links.Open(FeedbackMail("___", engine::Translate("setting_contactus_detail")));
}

void SettingPanelController::OnClickNewVersion() { engine::Platform().links.Open(kStorePage); }

void SettingPanelController::OnClickPrivacyPolicy() {
  engine::Platform().links.Open(engine::Settings().Text("websiteUrl") + "/privacy-policy/");
}

// The rating panel is placed under this panel's parent, as its sibling, and the settings stay
// open.
void SettingPanelController::OnClickRateUs() { online::RateUsController::Spawn(*Owner().Parent(), true); }

void SettingPanelController::OnClickSaveProgress() {
  OnClickClose();
  online::Accounts().SpawnLoginPanel();
}

void SettingPanelController::OnClickLogOut() {
  OnClickClose();
  engine::Instantiate(online::kLogOutPanel);
}

void SettingPanelController::OnClickGiftCode() {
  OnClickClose();
  engine::Instantiate(online::kGiftCodePanel);
}

void SettingPanelController::OnBtnDeleteAccountClick() {
  OnClickClose();
  engine::Instantiate(online::kDeleteAccountPanel);
}

void SettingPanelController::OnClickClose() { kit::Dismiss(*this); }

void SettingPanelController::SetupCheatBtn() {
  hideCheatBtn->SetActive(IsCheatActive());
  showCheatBtn->SetActive(!IsCheatActive());
}

// The preference must be written before SetupCheatBtn runs, because that reads it back to choose
// between the two buttons.
void SettingPanelController::SetCheatActive(bool active) {
  engine::Prefs().SetString(kCheatPreference, active ? "true" : "false");
  engine::Prefs().Save();
  SetupCheatBtn();
}

void SettingPanelController::OnClickAddCoinBtn() { AddTypedAmount(data::Collectible::kGold); }

void SettingPanelController::OnClickAddGemBtn() { AddTypedAmount(data::Collectible::kGem); }

void SettingPanelController::AddTypedAmount(int currency) {
  const std::string& typed = addCoinGemInputField->Text();
  int amount = 0;
  const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), amount);
  // The whole text must be a number that fits an int. "12a" stops at the "a" and is refused, as
  // are an empty field and "99999999999"; "-5" parses and is passed on as it is.
  if (error != std::errc() || end != typed.data() + typed.size()) return;
  currency == data::Collectible::kGold ? Hub().AddGold(amount) : Hub().AddGem(amount);
  Hub().SaveData(false);
  // Sent after the amount is added and saved, so that listeners read the new balance.
  core::Send(core::KeshMessageType::OnDataChange);
}

void SettingPanelController::OnClickCompleteTask() {
  const data::GameTask* last = Hub().GetGameTaskData(addCoinGemInputField->Text());
  // An unknown id ends here, before any task is touched.
  if (!last) return;
  for (const data::GameTask& task : Hub().ListGameTasks()) {
    // Tasks already done are skipped, so no id is recorded twice and their furniture keeps the
    // skin it has.
    if (!Hub().IsDoneTask(task.TaskID)) {
      Hub().gameData.DoneTasks.push_back(task.TaskID);
      ApplySkinOf(task);
    }
    // The loop ends by address, not by id, so GetGameTaskData must return a pointer into the same
    // list that is walked here. The check comes after the work, so the named task is completed
    // too.
    if (&task == last) break;
  }
  Hub().gameData.CurrentTasks.clear();
  // The rebuild keeps the hub, so its open tasks must follow the record here.
  Hub().ReSetListGameCurrentTasks();
  Hub().ReCheckGameTask();
  Hub().SaveData(false);
  // The timer belongs to the hub, which outlives the scene change, and the callback captures
  // nothing from this panel.
  Hub().AfterRealSeconds(kRebuildDelay, [] { SceneController::Instance()->LoadScene("Reset", true, false); });
}

void SettingPanelController::OnBtnResetLevel91Click() { Hub().RunAsync(Hub().OnResetLevel91()); }

}  // namespace shell
