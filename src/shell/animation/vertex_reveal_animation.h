// Fades a text in letter by letter, as a story is told. Shares an object with a Label.
// A text that ends in a space or a line break never finishes by itself.
#pragma once

#include "engine/event.h"
#include "engine/graphics/label.h"

namespace shell {

class VertexRevealAnimation : public engine::Component {
 public:
  using CompleteAnimationFadeIn = engine::Event<>;

  CompleteAnimationFadeIn OnCompleteAnimationFadeIn;
  float FadeSpeed = 1;               // each unit takes 0.01 s off a step's 0.25 s
  int RolloverCharacterSpread = 10;  // about how many letters are fading at once
  // A letter is multiplied by these at each step of fading out and of fading in.
  engine::Colour ColorTint = engine::kWhite, ColorTintFadeIn = engine::kWhite;

  void StartAnimateVertexFadeInColors();
  // Shows the whole text at once and reports the reveal complete.
  void StopAnimateVertexFadeInColors();
  engine::Sequence AnimateVertexFadeOutColors() { return Fade(Direction::kOut); }

 private:
  enum class Direction { kIn, kOut };

  engine::Label& Text() const { return *Owner().Get<engine::Label>(); }
  engine::Sequence Reveal();
  engine::Sequence Fade(Direction direction);
  // Answers whether the letter has got all the way.
  bool Step(engine::Colour& letter, Direction direction) const;
};

}  // namespace shell
