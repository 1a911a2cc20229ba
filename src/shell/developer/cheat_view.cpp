/*
 * Lays out the developer's tools under one root: a tray with the spawner and the frame rate, the
 * log window, and the button that shows and hides the tray. AddDeveloperTools finds that button by
 * the name "Cheat", so the name must stay the same in both places.
 */
#include "data/resource_helper.h"
#include "engine/services.h"
#include "shell/developer/cheat_controller.h"
#include "shell/developer/debugger_window.h"
#include "shell/developer/fps_display.h"
#include "shell/kit/widgets.h"

namespace shell {
namespace {

using namespace engine;

void BuildSpawner(Object& tray) {
  Object& card = kit::Card(tray, {640, 140}).Anchored(kTop).At(60, 260);
  auto& spawner = card.Touchable().Add<CheatController>();
  spawner.inputField = kit::TextInput(card, "CheatItemInput", "txt_cheat_item_hint", {380, 90}).At(-110, -6);
  kit::Button(card, "OnBtnAddClick", {spawner, &CheatController::OnBtnAddClick}, kit::Tone::kGreen, "txt_cheat_add",
              {200, 100})
      .At(200, -4);
  // This is how NoteItemHandled reaches the spawner's field.
  data::ResourceHelper::Instance()->cc = spawner;
}

void BuildTools(Object& root) {
  root.Stretched().Add<Canvas>(kit::kTopBarOrder);
  // The log window is a child of the root instead, so the button leaves it alone.
  Object& tray = root.Child("Tray").Stretched().Hidden();
  BuildSpawner(tray);
  tray.Child("FPSDisplay").Add<FPSDisplay>().Version = AppVersion();
  // The game logs all the time, so the window would never stay shut.
  auto& log = root.Child("DebuggerWindow").Add<DebuggerWindow>();
  log.AutoShow = false;
  kit::IconButton(root, "Cheat", {log, [&tray] { tray.SetActive(!tray.ActiveSelf()); }}, kit::Tone::kRed,
                  kit::Glyph("🔧"), {96, 100})
      .Anchored(kTopRight)
      .At(-70, 256);
}

}  // namespace

Object& AddDeveloperTools(Object& parent) { return *Instantiate({"DeveloperTools", BuildTools}, parent).Find("Cheat"); }

}  // namespace shell
