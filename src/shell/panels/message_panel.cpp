/*
 * Shows a message in a popup; Spawn builds the panel first and then fills in the text, and the
 * button dismisses it.
 */
#include "shell/panels/message_panel.h"

#include "shell/kit/popup.h"

namespace shell {
namespace {

void Build(engine::Object& root) {
  MessagePanel& panel = root.Add<MessagePanel>();
  engine::Object& body = kit::MakePopup(root, {.titleKey = "txt_message_title", .size = {760, 440}}).body;
  panel.messageText = kit::Text(body, "", kit::kBody.Sized(44), {720, 280}).Named("Message").Pinned(engine::kTop);
  // With rich text off, markup characters in a message are shown as they are.
  panel.messageText->richText = false;
  kit::Button(body, "OnClickClose", {panel, &MessagePanel::OnClickClose}, kit::Tone::kGreen, "txt_ok")
      .Anchored(engine::kBottom)
      .At(0, -64);
}

}  // namespace

MessagePanel& MessagePanel::Spawn(std::string_view message) {
  MessagePanel& panel = *engine::Instantiate({"MessagePanel", Build}).Get<MessagePanel>();
  // The label exists by now because Build has run and stored it in messageText.
  panel.messageText->SetText(message);
  return panel;
}

void MessagePanel::OnClickClose() { kit::Dismiss(*this); }

}  // namespace shell
