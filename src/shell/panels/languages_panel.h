// The list of languages. Choosing one changes every text at once, and is remembered.
#pragma once

#include "shell/panels/base_panel.h"

namespace shell {

// One language; it sits beside a toggle.
class LanguageElement : public engine::Component {
 public:
  std::string language = "English";

  void OnToggleClick(bool state);

 private:
  void OnStart() override;

  bool isInited_ = false;
};

class LanguagesPanel : public BasePanel {
 public:
  void OnClickClose();
};

extern const engine::Template kLanguagesPanel;

}  // namespace shell
