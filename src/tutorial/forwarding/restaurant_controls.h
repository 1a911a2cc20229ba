// Tap targets for the restaurant's menu and furniture, and the components that direct its camera and its chef when
// their step starts. Points are in the restaurant's world.
#pragma once

#include "engine/scene/object.h"

namespace restaurant {
class DecorationItem;
}

namespace tutorial {

// Empty when the scene has no such piece.
engine::Ref<restaurant::DecorationItem> FindFurniture(int id);

class MainMenuTutorial : public engine::Component {
 public:
  // The step that leads a new player back to the board, which is reported.
  static constexpr int kFirstReturn = 2;

  int TutorialStep = 0;

  void OnClickPlayBtn();
  void OnClickDecorationBtn();

 private:
  void OnStart() override;
};

struct RenovateBtnTutorial : engine::Component {
  int furnitureId = 0;

  void OnClickRenovate();
};

struct DecorationSkinTutorial : engine::Component {
  int furnitureId = 0, skin = 0;

  void OnClickSkin();
};

class FocusFurnitureTutorial : public engine::Component {
 public:
  int funitureId = 0;

 private:
  void OnStart() override;
};

class SetCharacterTargetTutorial : public engine::Component {
 public:
  engine::Vec2 characterTarget;

 private:
  void OnStart() override;
};

class SetTargetCamera : public engine::Component {
 public:
  engine::Vec2 targetPos;

 private:
  void OnStart() override;
};

struct InstructionTaskTutorial : SetTargetCamera {
  void OnClickTaskBtn();
};

// Takes the chef, and the camera with her, to the piece that is to be renovated next.
class ShowRes2Tutorial : public engine::Component {
 private:
  void OnStart() override;
};

}  // namespace tutorial
