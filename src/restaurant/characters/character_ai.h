// Lirra in her restaurant. She walks to where the player taps, fidgets now and then, says hello once after a launch
// and cheers at each renovated piece. While she faces or cheers a piece she is locked, and taps wait until she is free.
#pragma once

#include "core/message.h"
#include "restaurant/characters/walker.h"

namespace restaurant {

class CharacterAI : public engine::Component, public Walker, public core::IMessageHandle {
 public:
  static constexpr std::string_view SHOULD_PLAY_HELLO = "should_play_hello";

  engine::Ref<engine::Object> target;  // where she is heading
  std::string happyClip;

  void Handle(const core::Message& message) override;
  // Takes a point of the screen.
  void OnFingerTap(engine::Vec2 finger);
  // Puts her beside the furniture, facing it.
  void Focus(const engine::Object& furniture) { RunAsync(FaceFurniture(WorldPositionOf(furniture))); }
  // Sends her walking to a point of the world.
  void Focus(engine::Vec2 point) { target->position = point; }
  void OnDecorationCompleted(const engine::Object& furniture, float moveTime, bool shouldFocusNextTask);
  // Takes her and the camera to the piece that shows a task bubble.
  void OnDisplayCharacterOnTaskPos();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { Run(SetOff()); }
  void OnUpdate() override;

  engine::Sequence SetOff();
  engine::Sequence ActAfterTap();
  engine::Sequence FaceFurniture(engine::Vec2 furniture);
  engine::Sequence Cheer(engine::Vec2 furniture, float moveTime);
  void LockBeside(engine::Vec2 furniture);
  void TurnTowards(engine::Vec2 furniture);
  void Unlock();
  engine::Vec2 WorldPositionOf(const engine::Object& object) const;

  bool isMovementLocked = false;
  double timeStamp = 0;  // of the last act
  float randomActThreshold = 8;
};

}  // namespace restaurant
