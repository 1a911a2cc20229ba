/*
 * Builds the gift code popup and fills in the references that GiftCodePanel works with. The intro,
 * waiting and failure texts are sibling children of one object with the state machine, which the
 * panel switches by their object names.
 */
#include "online/gift_code_panel.h"
#include "shell/kit/popup.h"

namespace online {
namespace {

using namespace engine;

constexpr float kWidth = 760;
constexpr Vec2 kMessageSize{kWidth - 40, 110};

void Build(Object& root) {
  GiftCodePanel& panel = root.Add<GiftCodePanel>();
  const kit::Action redeem{panel, &GiftCodePanel::OnClickRedeem};
  Object& column =
      kit::FitToColumn(kit::MakePopup(root, {"txt_gift_code", {kWidth, 0}, {panel, &GiftCodePanel::OnClickClose}}), 20);
  kit::Emblem(column, kit::Glyph("🎁"));
  panel.inputField = kit::TextInput(column, "CodeInput", "txt_gift_hint", {kWidth - 60, 110});
  panel.inputField->maxLetters = 24;
  // Submitting from the keyboard runs the same action as the button, so the checks in
  // OnClickRedeem cover both.
  panel.inputField->onSubmit.Connect(panel, redeem.call);

  Object& states = column.Child("States").Sized(kMessageSize);
  panel.stateMachine = states.Add<StateMachine>();
  kit::Text(states, "txt_gift_intro", kit::kNote.Sized(36), kMessageSize).Named("InputState");
  panel.waitingState = kit::Throb(kit::Text(states, "txt_gift_wait", kit::kBody, kMessageSize).Named("WaitingState"));
  panel.failMessage = kit::Text(states, "", kit::kBody.Coloured(kit::kRed), kMessageSize).Named("FailState");
  // The panel puts messages from the back end here, so markup in them is shown as plain
  // characters.
  panel.failMessage->richText = false;
  panel.failState = panel.failMessage->Owner();

  panel.redeemBtn = kit::Button(column, "OnClickRedeem", redeem, kit::Tone::kGreen, "txt_gift_redeem", {480, 130});
}

}  // namespace

const Template kGiftCodePanel{"GiftCodePanel", Build};

}  // namespace online
