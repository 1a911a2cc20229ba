/*
 * Writes a word and its changing dots to the label in an endless sequence, which is stopped before
 * another starts, so that two never write by turns.
 */
#include "shell/animation/text_animation.h"

#include <array>

#include "engine/localisation.h"

namespace shell {
namespace {

// Blank at both ends, so the blank lasts two steps as the round begins again.
constexpr std::array kDots{"   ", ".  ", ".. ", "...", ".. ", ".  ", "   "};

}  // namespace

void TextAnimation::OnStart() {
  if (OnShowAtStart) OnShow();
}

void TextAnimation::OnShow() {
  if (isUseLanguage) ShowText = engine::Translate(Label);
  StopSequences();
  Run(Cycle());
}

void TextAnimation::SetText(std::string text) {
  ShowText = std::move(text);
  OnShow();
}

void TextAnimation::OnHide() {
  StopSequences();
  if (txt_) txt_->SetText("");
}

engine::Sequence TextAnimation::Cycle() {
  for (size_t step = 0;; step = (step + 1) % kDots.size()) {
    txt_->SetText(ShowText + kDots[step]);
    co_await engine::GameSeconds(Time);
  }
}

}  // namespace shell
