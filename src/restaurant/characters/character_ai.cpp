/*
 * Drives the chef by moving a target that her path agent walks to, and by passing the agent's
 * velocity to the animator each frame. Facing and cheering are sequences that take her out of that
 * loop: LockBeside stops the agent and the updates, the sequence poses her, and Unlock gives both
 * back. The flag isMovementLocked and the agent's canMove therefore change together there.
 */
#include "restaurant/characters/character_ai.h"

#include "core/audio/audio_controller.h"
#include "core/message_manager.h"
#include "engine/random.h"
#include "engine/scene/camera.h"
#include "engine/services.h"
#include "engine/time.h"
#include "restaurant/furniture/site.h"

namespace restaurant {

using core::KeshMessageType;
using engine::Vec2;

namespace {

constexpr float kShortestActGap = 6, kLongestActGap = 8;
constexpr float kActAfterTapSeconds = 0.5f;
constexpr float kFacingSeconds = 0.1f;
constexpr float kAdmiringSeconds = 2;

}  // namespace

void CharacterAI::OnEnable() { core::Subscribe(KeshMessageType::OnLoadingCompleted, *this); }

void CharacterAI::OnDisable() { core::Unsubscribe(KeshMessageType::OnLoadingCompleted, *this); }

void CharacterAI::Handle(const core::Message&) {
  // The flag is cleared before the greeting, so one setting of it gives one hello; a missing flag
  // reads as 0.
  if (engine::Prefs().GetInt(SHOULD_PLAY_HELLO, 0) != 1) return;
  engine::Prefs().SetInt(SHOULD_PLAY_HELLO, 0);
  characterAnimator->SetTrigger(HELLO);
}

engine::Sequence CharacterAI::SetOff() {
  co_await engine::NextFrame();
  aIPath->canMove = true;
}

void CharacterAI::OnUpdate() {
  // Without this, ShowMovement would overwrite the angle that TurnTowards has set.
  if (isMovementLocked) return;
  if (engine::Time().Game() - timeStamp > randomActThreshold) {
    randomActThreshold = engine::Random().Between(kShortestActGap, kLongestActGap);
    timeStamp = engine::Time().Game();
    characterAnimator->SetTrigger(ACT);
  }
  ShowMovement(aIPath->Velocity());
}

void CharacterAI::OnFingerTap(Vec2 finger) {
  target->position = Owner().GetInParents<engine::Camera>()->ScreenToWorld(finger);
  Run(ActAfterTap());
}

engine::Sequence CharacterAI::ActAfterTap() {
  characterAnimator->ResetTrigger();
  co_await engine::GameSeconds(kActAfterTapSeconds);
  characterAnimator->SetTrigger(ACT);
}

engine::Sequence CharacterAI::FaceFurniture(Vec2 furniture) {
  LockBeside(furniture);
  TurnTowards(furniture);
  co_await engine::RealSeconds(kFacingSeconds);
  Unlock();
}

void CharacterAI::OnDecorationCompleted(const engine::Object& furniture, float moveTime, bool) {
  // The place is worked out now and passed by value, so the sequence does not hold on to the
  // furniture object.
  Run(Cheer(WorldPositionOf(furniture), moveTime));
}

engine::Sequence CharacterAI::Cheer(Vec2 furniture, float moveTime) {
  LockBeside(furniture);
  co_await engine::GameSeconds(moveTime);
  TurnTowards(furniture);
  characterAnimator->SetTrigger(HAPPY);
  // The animator needs a frame to act on the trigger, or Current() would still be the earlier
  // clip. With Happy's 1.2 seconds the wait below comes to 3.2.
  co_await engine::NextFrame();
  core::AudioController::Instance()->PlaySfx(happyClip);
  co_await engine::GameSeconds(characterAnimator->skeletonAnimator->Current().clip.length + kAdmiringSeconds);
  Unlock();
}

void CharacterAI::OnDisplayCharacterOnTaskPos() {
  aIPath->canMove = false;
  core::Send(KeshMessageType::OnFocusFurniture);
  aIPath->canMove = true;
}

void CharacterAI::LockBeside(Vec2 furniture) {
  aIPath->canMove = false;
  // She and her target get the same point, so she has nowhere to walk once unlocked.
  Owner().position = target->position = TheSite().NearestWalkable(furniture);
  characterAnimator->ResetTrigger();
  characterAnimator->SetFloat(SPEED, 0);  // or she would go on walking on the spot
  isMovementLocked = true;
}

void CharacterAI::TurnTowards(Vec2 furniture) {
  // An angle of 0.1 either way is too level to count as walking away, so her face stays visible.
  characterAnimator->SetFloat(ANGLE, furniture.y > Owner().position.y ? kRestingAngle : -kRestingAngle);
  characterAnimator->SetFlip(furniture.x < Owner().position.x);
}

void CharacterAI::Unlock() {
  isMovementLocked = false;
  aIPath->canMove = true;
}

Vec2 CharacterAI::WorldPositionOf(const engine::Object& object) const {
  return Owner().GetInParents<engine::Camera>()->WorldPositionOf(object);
}

}  // namespace restaurant
