/*
 * Fades a label through its per-character colours, one step at a time. Starting runs Reveal, which
 * waits for Fade, drops the colours and reports completion; stopping early ends that sequence and
 * reports completion itself.
 */
#include "shell/animation/vertex_reveal_animation.h"

namespace shell {
namespace {

// Opacity moves in whole steps of a byte.
constexpr int kOpaque = 255;
constexpr double kSlowestStepSeconds = 0.25;
constexpr double kSecondsSavedPerSpeed = 0.01;

}  // namespace

void VertexRevealAnimation::StartAnimateVertexFadeInColors() {
  StopSequences();
  Run(Reveal());
}

void VertexRevealAnimation::StopAnimateVertexFadeInColors() {
  StopSequences();
  for (engine::Colour& letter : Text().characterColours) letter.a = 1;
  OnCompleteAnimationFadeIn();
}

engine::Sequence VertexRevealAnimation::Reveal() {
  co_await Fade(Direction::kIn);
  Text().characterColours.clear();
  OnCompleteAnimationFadeIn();
}

engine::Sequence VertexRevealAnimation::Fade(Direction direction) {
  Text().characterColours.assign(Text().CharacterCount(),
                                 engine::kWhite.WithAlpha(direction == Direction::kIn ? 0 : 1));
  // `front` lets in one more letter at each step, and `settled` counts those that are done. A
  // blank is never counted itself: a finished letter after it is stepped again and counted in its
  // place.
  for (size_t settled = 0, front = 0;; ++front) {
    engine::Label& text = Text();
    // The text can be replaced meanwhile, by a change of language.
    const size_t count = std::min(text.CharacterCount(), text.characterColours.size());
    for (size_t i = settled; i <= front && i < count; ++i) {
      if (text.CharacterVisible(i) && Step(text.characterColours[i], direction)) ++settled;
    }
    // An empty text keeps `settled` at 0, so its fade goes on until it is stopped.
    if (settled > 0 && settled >= count) co_return;
    co_await engine::GameSeconds(kSlowestStepSeconds - kSecondsSavedPerSpeed * FadeSpeed);
  }
}

bool VertexRevealAnimation::Step(engine::Colour& letter, Direction direction) const {
  const bool in = direction == Direction::kIn;
  // A spread of 10 gives steps of 25, so a letter needs 11 steps: ten reach 250 and the last is
  // clamped to 255.
  const int step = std::max(1, kOpaque / std::max(1, RolloverCharacterSpread));
  const int alpha = std::clamp(static_cast<int>(std::lround(letter.a * kOpaque)) + (in ? step : -step), 0, kOpaque);
  letter = letter.WithAlpha(static_cast<float>(alpha) / kOpaque) * (in ? ColorTintFadeIn : ColorTint);
  return alpha == (in ? kOpaque : 0);
}

}  // namespace shell
