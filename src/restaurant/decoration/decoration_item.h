// One piece of furniture in the scene. It shows its skin and swaps it when told, carries the task bubble while its
// level is played and the renovate bubble in decoration mode, and opens the skin panel after a long press.
// Its object stands where the camera and the chef go to look at it.
#pragma once

#include "core/message.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/motion/animator.h"

namespace restaurant {

// Marks the visual of a floor or a wall, which stays until the new one has covered it.
class TileMap : public engine::Component {};

// Marks the object that holds the restaurants.
class RestaurantHelper : public engine::Component {};

// The catalogue's key for the visual of a skin.
std::string VisualKey(int furnitureId, int skin);

class DecorationItem : public engine::Component, public core::IMessageHandle {
 public:
  static constexpr std::string_view IS_FOCUS = "isFocus";
  static constexpr float holdTrigger = 0.5f, holdDuration = 1.5f;
  static constexpr int kNoPiece = -1;

  int id = 0;
  engine::Ref<engine::Object> taskBubble;
  // A piece may lack these four.
  engine::Ref<engine::Object> decorationBubble, affordableMark;
  engine::Ref<engine::Label> ownedSkins;
  engine::Ref<engine::Image> bubbleIcon;
  engine::Template fingerHold;

  // The skin on show, which may be a preview.
  int Skin() const { return skin_; }

  void Handle(const core::Message& message) override;
  void OnClickRenovateBtn();
  void OnClickTaskBtn();
  // These two take the finger's place on the screen.
  void OnSelect(engine::Vec2 finger);
  void OnDeselected(engine::Vec2 finger);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  // Sets the task bubble up. `furnitureId` is the piece that was just worked on.
  void Init(int furnitureId);
  void HideTaskBubble();
  engine::Sequence CelebrateTask(float seconds);
  engine::Sequence ShowSkinInBubble(int skin);
  engine::Sequence HandleFurnitureFocus(core::Message message);
  engine::Sequence ChangeSkin(int skin, bool shouldPlayAppear);
  engine::Sequence TakeAway(engine::Ref<engine::Object> visual, bool shouldPlayAppear);
  void ShowVisual(const engine::Template& visual, bool shouldPlayAppear);
  void ShowRenovateBubble();
  void SetFocus(bool focus);
  void PlayOnTaskBubble(std::string_view state) { taskBubble->Get<engine::Animator>()->Play(state); }
  bool AcceptTap();
  void EndPress();
  int SavedSkin() const;

  int skin_ = 0;
  engine::Ref<engine::Object> activeSkin, activeFingerHold;
  bool shouldShowTaskBubble = true;
  bool isSelected = false, isFocus = false;
  engine::Vec2 currentFinger;
  double timeStamp = 0, btnTimeStamp = 0, skinDueAt_ = 0;
};

// Writes the level's done tasks over all its tasks, such as "3/5", and follows claims and level-ups.
class DecorationBtn : public engine::Component, public core::IMessageHandle {
 public:
  void Handle(const core::Message&) override { ShowProgress(); }

  engine::Ref<engine::Label> tmp;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowProgress();
};

}  // namespace restaurant
