// The pages of a story, and the button that skips them. A story never stops game time.
#pragma once

#include "shell/animation/vertex_reveal_animation.h"
#include "tutorial/tutorial.h"

namespace tutorial {

// One page. The first tap shows all of a text that is still appearing; the next turns the page.
class StoryState : public Step {
 public:
  engine::Ref<shell::VertexRevealAnimation> DisplayText;
  bool hasClickChangeState = false;
  bool isShowingText = false;

  void OnClickChangeState();

 private:
  void OnEnable() override;
  void OnTextShown();
};

class BtnSkipController : public engine::Component {
 public:
  engine::Ref<engine::StateMachine> StateMachine;
  std::string TextSkip;  // what analytics calls the story
  int goToStateIndex = 0;

  void OnBtnSkipClick();
};

}  // namespace tutorial
