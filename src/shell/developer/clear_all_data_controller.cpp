/*
 * Describes the pop-up as a template whose builder adds the panel component, then the body with
 * its question and two buttons. The panel comes first because both buttons are bound to it.
 */
#include "shell/developer/clear_all_data_controller.h"

#include "shell/kit/popup.h"

namespace shell {
namespace {

constexpr float kCloseSeconds = 0.4f;

void BuildClearAllData(engine::Object& root) {
  using Panel = ClearAllDataController;
  Panel& panel = root.Add<Panel>();
  engine::Object& body = kit::MakePopup(root, {.titleKey = "txt_clear_data_title", .size = {800, 400}}).body;
  kit::Text(body, "txt_clear_data_question", kit::kBody.Wrapped(), {700, 180}).At(0, -80);
  kit::Button(body, "OnClickYes", {panel, &Panel::OnClickYes}, kit::Tone::kRed, "txt_yes").At(-190, 110);
  kit::Button(body, "OnClickNo", {panel, &Panel::OnClickNo}, kit::Tone::kGreen, "txt_no").At(190, 110);
}

}  // namespace

void ClearAllDataController::OnClickNo() { kit::Dismiss(*this, kCloseSeconds); }

// Builds nothing yet: the builder is only handed over, to run when the template is instantiated.
engine::Template ClearAllDataTemplate() { return {"ClearAllData", BuildClearAllData}; }

}  // namespace shell
