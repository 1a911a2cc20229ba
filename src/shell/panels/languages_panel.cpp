/*
 * Builds a popup with one toggle row per entry of kLanguages, and changes the game's language when
 * a row is turned on.
 */
#include "shell/panels/languages_panel.h"

#include "core/audio/sound_triggers.h"
#include "engine/localisation.h"
#include "shell/kit/popup.h"

namespace shell {
namespace {

using namespace engine;

constexpr Vec2 kRowSize{640, 130};

void BuildRow(Object& list, const Language& language) {
  Object& row = kit::Card(list, kRowSize).Named(std::string(language.name));
  row.Add<core::ButtonClickAudio>();
  kit::Picture(row, fmt::format("ui_flag_{}", language.code), {88, 88}).Anchored(kLeft).At(84, -6);
  kit::Text(row, fmt::format("txt_language_{}", language.code), kit::kHeading.Aligned(kLeft), {380, 80}).At(30, -6);

  LanguageElement& element = row.Add<LanguageElement>();
  // This is the name, not the code, because OnStart compares it with CurrentLanguage and
  // OnToggleClick hands it to SetLanguage.
  element.language = language.name;
  Toggle& toggle = row.Add<Toggle>();
  toggle.mark = kit::Picture(row, "ui_tick", {76, 76}).Anchored(kRight).At(-70, -6);
  toggle.group = list;
  toggle.onValueChanged.Connect(element, &LanguageElement::OnToggleClick);
}

void Build(Object& root) {
  LanguagesPanel& panel = root.Add<LanguagesPanel>();
  Object& body = kit::MakePopup(root, {"txt_language", {680, 600}, {panel, &LanguagesPanel::OnClickClose}}).body;
  Object& list = kit::Column(body, 20);
  for (const Language& language : kLanguages) BuildRow(list, language);
}

}  // namespace

const Template kLanguagesPanel{"LanguagesPanel", Build};

void LanguageElement::OnStart() {
  // The mark is set before isInited_ becomes true, so that showing the current language does not
  // count as choosing it.
  if (Texts().CurrentLanguage() == language) Owner().Get<Toggle>()->SetOn(true);
  isInited_ = true;
}

void LanguageElement::OnToggleClick(bool state) {
  // A false state means that this row was turned off; the row that was turned on sets the
  // language.
  if (isInited_ && state) Texts().SetLanguage(language);
}

void LanguagesPanel::OnClickClose() { kit::Dismiss(*this); }

}  // namespace shell
