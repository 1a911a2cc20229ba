/*
 * Checks the settings, language and message panels and the smaller parts that panels are built
 * from. The settings tests share a game in the restaurant and work by taps, with relaunches and
 * kills to show what was stored. The panel tests need no game and run on an empty rig, where the
 * moment of a tap or a check matters: closing, delays and countdowns are measured in tenths of a
 * second.
 */
#include "core/audio/audio_controller.h"
#include "engine/services.h"
#include "shell/kit/countdown.h"
#include "shell/panels/languages_panel.h"
#include "shell/panels/message_panel.h"
#include "shell/panels/setting_panel_controller.h"
#include "shell/widgets/panel_tools.h"
#include "support/fit.h"
#include "support/game.h"

namespace shell {
namespace {

using data::Hub;
using engine::Object;

class Settings : public testing::Test {
 protected:
  void Open() { game.Play("await-tap OnClickSettingBtn\nawait SettingPanel/OnClickClose"); }
  // The panel has to be open on a test device. The field is emptied first, since it may still hold
  // the text of the previous cheat.
  void Cheat(const std::string& typed, const std::string& button) {
    engine::Find<SettingPanelController>()->addCoinGemInputField->SetText("");
    game.Play("tap CheatInput\ntype " + typed + "\ntap " + button);
  }
  void BecomeTestDevice() {
    // Here the ids arrive as a string that itself contains JSON, a form the game must accept as
    // well as a plain object.
    game.Machine().data.Write("sandbox/remote_config.json", R"({"test_ids": "{\"ids\":[\"playtest-device\"]}"})");
    game.Relaunch();
  }

  test::Game game{
      {.level = 4, .scene = kDecorationScene, .edit = [](data::GameData& r) { r.Tutorials.push_back("3_1_3"); }}};
};

TEST_F(Settings, SwitchesAndLanguageActAtOnceAndAreRemembered) {
  Open();
  game.Play(R"(expect-no CheatPanel
               tap OnMusicSlideValueChanged
               expect OnMusicSlideValueChanged/ui_switch_off
               expect OnSfxSlideValueChanged/ui_switch_on
               tap OnClickLanguageBtn
               await English/ui_tick
               await-tap French
               expect-no English/ui_tick
               expect-text SettingPanel/Title Réglages
               tap LanguagesPanel/OnClickClose
               await-tap SettingPanel/OnClickClose
               wait 0.6
               expect-no SettingPanel)");
  // Starts the game again before the checks, so the switch and the language are read from what was
  // stored.
  game.Relaunch();
  EXPECT_FALSE(core::AudioController::Instance()->Music());
  EXPECT_EQ(engine::Texts().CurrentLanguage(), "French");
}

TEST_F(Settings, NoPartOfTheFeedbackLinkCanAddAFieldToIt) {
  // The model name contains characters that have a meaning in a link: # would end it, and & and =
  // would begin a new field such as bcc. In the expected link they appear as %23, %26 and %3D, and
  // é as the two UTF-8 bytes %C3%A9.
  game.Machine().device.model = "Tab #1&bcc=é";
  Open();
  game.Play("tap OnClickContactUs\ntap OnClickPrivacyPolicy");
  const auto& links = game.Machine().links.opened;
  ASSERT_EQ(links.size(), 2);
  EXPECT_THAT(links[0],
              testing::MatchesRegex("mailto:[^?]+@[^?]+\\?subject=Merge%20Lirra%20Feedback_id____playtest-device___"
                                    "Tab%20%231%26bcc%3D%C3%A9___[0-9.]+___Type:1&body=[A-Za-z0-9%]+"));
  EXPECT_THAT(links[1], testing::EndsWith("/privacy-policy/"));
}

TEST_F(Settings, CheatsTakeOnlyWholeNumbersAndKnownTasks) {
  BecomeTestDevice();
  Open();
  const int gold = Hub().Gold();
  // A fraction, a number with a letter behind it and one too large for a 32-bit int are refused
  // whole. If 12x were read as 12, the gold below would be 262 up instead of 250.
  for (const char* nonsense : {"1.5", "12x", "99999999999"}) Cheat(nonsense, "OnClickAddCoinBtn");
  Cheat("250", "OnClickAddCoinBtn");
  EXPECT_EQ(Hub().Gold(), gold + 250);

  const std::vector<std::string> tasks = Hub().GetPlayerLevelData(4)->TaskRequire;
  Cheat("no_such_task", "OnClickCompleteTask");
  EXPECT_FALSE(Hub().IsDoneTask(tasks[0]));
  // Completing the second task also completes the first, but not the last one of the level.
  Cheat(tasks[1], "OnClickCompleteTask");
  game.Wait(0.5);
  // The cheat loads the scene again, so the hub is checked once the restaurant is back.
  game.AwaitScene(kDecorationScene);
  EXPECT_TRUE(Hub().IsDoneTask(tasks[0]) && Hub().IsDoneTask(tasks[1]));
  EXPECT_FALSE(Hub().IsDoneTask(tasks.back()));
  EXPECT_FALSE(Hub().ListGameCurrentTasks.empty());
  // A finished task must also leave the current ones, while others remain open.
  EXPECT_FALSE(Hub().GetCurrentTaskData(tasks[0]));
}

TEST_F(Settings, TheDevelopersSwitchOutlivesAKill) {
  BecomeTestDevice();
  Open();
  game.Play("await-tap OnClickShowCheat\nexpect OnClickHideCheat");
  // A kill gives the game no orderly end, so the setting must have been written when the switch
  // was tapped.
  game.KillAndRelaunch();
  EXPECT_EQ(engine::Prefs().GetString("IsCheatActive"), "true");
}

TEST_F(Settings, FitEveryScreen) {
  // On a test device the settings panel also carries the cheat controls, so this is its fuller
  // form.
  BecomeTestDevice();
  test::ExpectPopupFits(game, []() -> Object& { return engine::Instantiate(kSettingPanel); });
  test::ExpectPopupFits(game, []() -> Object& { return engine::Instantiate(kLanguagesPanel); });
  test::ExpectPopupFits(
      game, []() -> Object& { return MessagePanel::Spawn(engine::Translate("setting_contactus_detail")).Owner(); });
}

// The first tap starts the closing and the second falls on the popup as it leaves. At 0.4 seconds
// the popup is still there and the button below has received nothing; by 0.5 it is gone.
TEST(Panels, AClosingPopupBlocksButTakesNoMoreTaps) {
  test::EmptyRig rig;
  int tapsBelow = 0;
  engine::Button& below = rig.Stage().Child("Below").Stretched().Add<engine::Button>();
  below.onClick.Connect(below, [&] { ++tapsBelow; });
  const engine::Ref<MessagePanel> panel = MessagePanel::Spawn("Hello");
  rig.Await("OnClickClose");
  // The position is taken once, while the button can be found, and used for both taps.
  const engine::Vec2 button = rig.Locate("OnClickClose");
  rig.Tap(button);
  rig.Tap(button);
  rig.Wait(0.4);
  EXPECT_TRUE(panel);
  EXPECT_EQ(tapsBelow, 0);
  rig.Wait(0.1);
  EXPECT_FALSE(panel);
}

// A panel shown while a tutorial is on top does not join the stack, and hiding it must not remove
// the tutorial. With the tutorial hidden the stack is empty, so the earlier request is not made up
// for later.
TEST(Panels, ATutorialOnTopFreezesTheStack) {
  test::EmptyRig rig;
  BasePanel &rating = rig.Stage().Add<BasePanel>(), &tutorial = rig.Stage().Add<BasePanel>();
  tutorial.PanelType = PanelType::Tutorial;
  tutorial.OnShow(PanelType::none);
  rating.OnShow(PanelType::RateUsController);
  rating.OnHide();
  EXPECT_FALSE(BasePanel::IsShowing(PanelType::RateUsController));
  EXPECT_EQ(BasePanel::GetCurrentBasePanel(), &tutorial);
  tutorial.OnHide();
  EXPECT_FALSE(BasePanel::GetCurrentBasePanel());
}

// Three timers run from the same start and are checked at 1.9, 2.4, 2.9 and 5.9 seconds. The
// button is still locked at the first check and free at the second.
TEST(Panels, ToastsDelayedButtonsAndCountdownsKeepTheirTimes) {
  test::EmptyRig rig;
  InGameNotification& toast = InGameNotification::Build(rig.Stage());
  const auto button = kit::Button(rig.Stage(), "Later", {}, kit::Tone::kGreen, "txt_ok");
  button.Owner().Add<DelayClickBtn>().delay = 2.7f;
  const auto countdown = kit::CountdownPill(rig.Stage());
  int ends = 0;
  // Gives 3, 2, 1, 0 on successive calls and goes below zero if asked again, so ends would show a
  // countdown that reports its end twice.
  countdown->Start(*countdown, {.secondsLeft = [left = 3]() mutable { return left--; }, .ended = [&] { ++ends; }});

  toast.OnShow("first");
  rig.Wait(1.9);
  EXPECT_FALSE(button->Interactable());
  EXPECT_EQ(countdown->label->Text(), "00:00:02");
  // The second message replaces the first in the same toast, which is gone by 2.9 seconds, one
  // second after the change.
  toast.OnShow("second");
  rig.Wait(0.5);
  EXPECT_TRUE(button->Interactable());
  EXPECT_EQ(playtest::TextOf("Toast"), "second");
  rig.Wait(0.5);
  EXPECT_FALSE(toast.Owner().Active());
  rig.Wait(3);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace shell
