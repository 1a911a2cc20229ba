/*
 * Builds the login, log-out and delete-account panels in code. Each builder puts a panel component
 * and a state machine on the root, then adds one child page per state. The child's name is the
 * state's name, which is how the controller's ChangeState calls refer to it, so the strings here
 * and there must agree. Buttons are bound straight to the controller's methods.
 */
#include "online/accounts/apple_sign_in_controller.h"
#include "online/accounts/login_panel_controller.h"
#include "shell/kit/popup.h"

namespace online {
namespace {

using namespace engine;
using kit::Tone;
using Panel = LoginPanelController;

constexpr float kWidth = 760;
constexpr Vec2 kWideButton{640, 130};

// A page that is not closable gets no close action, which leaves its buttons, or the end of the
// sign-in, as the way out.
struct Page {
  std::string state;
  std::string_view titleKey, glyph, textKey;
  bool closable = true;
};

// One state: a pop-up with a picture and a text. Answers the column for its buttons.
Object& BuildPage(Panel& panel, const Page& page) {
  const kit::Action close = page.closable ? kit::Action(panel, &Panel::OnClickClose) : kit::Action();
  Object& column =
      kit::FitToColumn(kit::MakePopup(panel.Owner().Child(page.state), {page.titleKey, {kWidth, 0}, close}), 22);
  kit::Emblem(column, kit::Glyph(page.glyph));
  // The name is what BuildLogin searches for to reach the text of the failure page.
  kit::Text(column, page.textKey, kit::kBody.Sized(42), {kWidth - 40, 170}).Named("Message");
  return column;
}

// Runs before the pages are built, because their buttons bind to this panel and they hang below
// its object.
Panel& BuildMachine(Object& root) {
  Panel& panel = root.Stretched().Add<Panel>();
  panel.stateMachine = root.Add<StateMachine>();
  return panel;
}

// Shared by the offer and the failure page, so the player can try again straight from a failure.
void BuildSignInButtons(Object& column, Panel& panel) {
  kit::Button(column, "OnClickFacebookLogin", {panel, &Panel::OnClickFacebookLogin}, Tone::kBlue, "txt_login_facebook",
              kWideButton);
  Object& apple = kit::Button(column, "OnClickLoginApple", {panel, &Panel::OnClickLoginApple}, Tone::kCream,
                              "txt_login_apple", kWideButton);
  // The button is built in either case, and the added component switches it off when it starts. An
  // AppleSignInController has to exist by now, as the result of Find is used unchecked.
  if (!Find<AppleSignInController>()->IsSupported()) apple.Add<ActiveBtnLoginApple>();
}

void BuildLogin(Object& root) {
  Panel& panel = BuildMachine(root);
  BuildSignInButtons(BuildPage(panel, {"LoginState", "txt_save_progress", "☁", "txt_login_offer"}), panel);
  // No closing while a sign-in is under way; the outcome replaces this page.
  kit::Spin(*BuildPage(panel, {"ProcessingState", "txt_save_progress", "⏳", "txt_login_wait", false}).Find("Icon"),
            2.5f);

  // The text key is empty because ShowFailReason supplies the message at run time.
  Object& failure = BuildPage(panel, {"FailState", "txt_login_failed", "🌧", ""});
  panel.failMessage = failure.Find("Message")->Get<Label>();
  // The reason comes from a service, so it is shown literally; markup characters in it must not be
  // read as formatting.
  panel.failMessage->richText = false;
  BuildSignInButtons(failure, panel);

  Object& welcome = BuildPage(panel, {"NewAccountState", "txt_login_new_title", "💎", "txt_login_new", false});
  // Uses the constant that OnClickClaim pays out, so the label, "+30" for 30 gems, and the reward
  // cannot drift apart.
  kit::Text(welcome, "", kit::kAmount, {kWidth, 90})
      ->SetText(kit::WithIcon(kit::kGemIcon, "+" + std::to_string(Panel::kWelcomeGems)));
  kit::Button(welcome, "OnClickClaim", {panel, &Panel::OnClickClaim}, Tone::kGreen, "txt_claim", kWideButton);

  // Without a close button, Continue is the way out, and it leads through the rebuild that brings
  // in the reconciled record.
  kit::Button(BuildPage(panel, {"WelcomeBackState", "txt_login_back_title", "👋", "txt_login_back", false}),
              "OnClickContinue", {panel, &Panel::OnClickContinue}, Tone::kGreen, "txt_continue", kWideButton);
}

void BuildLogOut(Object& root) {
  Panel& panel = BuildMachine(root);
  Object& column = BuildPage(panel, {"LogOutState", "txt_progress_saved", "☁", "txt_logout_question"});
  kit::Button(column, "OnClickLogOut", {panel, &Panel::OnClickLogOut}, Tone::kOrange, "txt_logout", kWideButton);
  // Capturing the panel by reference works because the button that holds the action is part of
  // that panel.
  const auto askToDelete = [&panel] {
    // The log-out panel is dismissed first, so the question about deleting does not open on top of
    // it.
    panel.OnClickClose();
    Instantiate(kDeleteAccountPanel);
  };
  kit::Button(column, "AskToDeleteAccount", {panel, askToDelete}, Tone::kCream, "txt_delete_account", {480, 96});
}

void BuildDeleteAccount(Object& root) {
  Panel& panel = BuildMachine(root);
  Object& column = BuildPage(panel, {"DeleteState", "txt_delete_account", "🗑", "txt_delete_question"});
  kit::Button(column, "OnBtnDeleteAccountClick", {panel, &Panel::OnBtnDeleteAccountClick}, Tone::kRed,
              "txt_delete_confirm", kWideButton);
  // Keeping the account is a plain close; nothing has been changed at this point.
  kit::Button(column, "KeepAccount", {panel, &Panel::OnClickClose}, Tone::kGreen, "txt_delete_keep", kWideButton);
}

}  // namespace

// A const at namespace scope is local to its source file by default. The extern declaration in the
// included header gives these three external linkage, so that include must stay.
const Template kLoginPanel{"LoginPanel", BuildLogin};
const Template kLogOutPanel{"LogOutPanel", BuildLogOut};
const Template kDeleteAccountPanel{"DeleteAccountPanel", BuildDeleteAccount};

}  // namespace online
