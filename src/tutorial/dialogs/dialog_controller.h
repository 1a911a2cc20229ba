// The boxes in which the tutorials speak. Each scene has one of every type. They all hear every TutorialDialog
// message: the one it names shows the text, and the others hide.
#pragma once

#include "core/message.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/motion/animator.h"

namespace tutorial {

// Dialog types.
inline constexpr int kCloseDialogs = -2;  // hides them all for the rest of the scene
inline constexpr int kNoDialog = -1;
inline constexpr int kTopDialog = 0, kMiddleDialog = 1, kBottomDialog = 2, kConversation = 3;

// A speaker's part in a conversation.
inline constexpr int kAbsent = 0, kSpeaking = 1, kListening = 2;

class DialogView : public engine::Component, public core::IMessageHandle {
 public:
  int dialogType = 0;
  engine::Ref<engine::Label> dialog;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Object> dialogPanel;
  std::vector<std::string> sprNPC;  // the first stands in for any that is not listed

  void Handle(const core::Message& message) override;

 protected:
  virtual void Show(const core::Message& message, bool wasShowing) = 0;
  // Shows a speaker's picture, and the name that goes with it.
  void Portray(std::string_view picture, engine::Image& image, engine::Label& name) const;

 private:
  void OnAwake() override;
  void OnDestroy() override;
  engine::Sequence Hide();

  bool showing_ = false;
};

// One speaker.
class DialogController : public DialogView {
 public:
  engine::Ref<engine::Image> NPCImage;
  engine::Ref<engine::Label> NPCName;

 private:
  void Show(const core::Message& message, bool wasShowing) override;
  engine::Sequence Pulse();
};

// Two speakers, of whom the listener steps back into the shade.
class ConversationDialogController : public DialogView {
 public:
  struct Speaker {
    engine::Ref<engine::Object> goNPC;
    engine::Ref<engine::Animator> aniNPC;
    engine::Ref<engine::Image> NPCImage, NPCImage_off;
    engine::Ref<engine::Label> NPCName;
    int currentState = kAbsent;
  };

  Speaker NPC1, NPC2;

 private:
  void Show(const core::Message& message, bool wasShowing) override;
  void Direct(Speaker& speaker, int state, std::string_view picture) const;
};

}  // namespace tutorial
