// Dots that come and go after a word, such as "Loading...". Shares an object with a Label.
#pragma once

#include <string>

#include "engine/graphics/label.h"

namespace shell {

class TextAnimation : public engine::Component {
 public:
  float Time = 0.5f;  // game seconds for each change
  bool OnShowAtStart = false;
  std::string ShowText = "Loading";
  bool isUseLanguage = false;  // shows the translation of `Label` instead
  std::string Label;

  void OnShow();
  void SetText(std::string text);
  void OnHide();

 private:
  void OnAwake() override { txt_ = Owner().Get<engine::Label>(); }
  void OnEnable() override { OnShow(); }
  void OnStart() override;
  engine::Sequence Cycle();

  engine::Ref<engine::Label> txt_;
};

}  // namespace shell
