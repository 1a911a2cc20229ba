// The steps that say something and wait for a tap. Each advances once, however often it is tapped, and game time
// that it has stopped runs again as soon as it is tapped, left or removed.
#pragma once

#include "tutorial/dialogs/dialog_controller.h"
#include "tutorial/tutorial.h"

namespace tutorial {

class DialogStep : public Step {
 public:
  int dialogType = kMiddleDialog;
  std::string key;
  float delay = 0;                                  // real seconds between the tap and the advance
  std::vector<engine::Ref<engine::Object>> childs;  // shown until the tap
  bool shouldPauseGame = true;
  float delayPauseGame = 0;  // game seconds
  bool hasClickChangeState = false;

  void OnClickChangeState();

 protected:
  virtual void Speak() const = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  engine::Sequence PauseLater();
  engine::Sequence Advance();
  void SetPaused(bool paused);
  void ShowChilds(bool shown) const;

  bool paused_ = false;
};

// Without a key it leaves the dialogs as they are.
class GreetingTutorialState : public DialogStep {
 public:
  std::string npcImage;

 private:
  void Speak() const override;
};

class ConversationTutorialState : public DialogStep {
 public:
  int NPC1Status = kAbsent, NPC2Status = kAbsent;
  std::string npcImage1, npcImage2;

 private:
  void Speak() const override;
};

// Whenever its object is activated, hides every dialog but the one of this type.
class HideTutorialDialog : public engine::Component {
 public:
  int dialogId = kNoDialog;

 private:
  void OnEnable() override;
};

// The base of a component that shares its object with a dialog step and decides when that step is over.
class DialogCompanion : public Step {
 protected:
  void Advance() const { Owner().Get<DialogStep>()->OnClickChangeState(); }
};

}  // namespace tutorial
