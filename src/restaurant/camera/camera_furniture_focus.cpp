/*
 * Puts the camera on a point at once or glides it there at an even pace. Both ways stop the
 * component's running tweens before placing the camera, so an older move cannot pull it back.
 */
#include "restaurant/camera/camera_furniture_focus.h"

#include "engine/services.h"
#include "restaurant/characters/character_ai.h"

namespace restaurant {

using engine::Vec2;

namespace {

constexpr float kLongestMoveSeconds = 1;

}  // namespace

void CameraFurnitureFocus::FocusImmediately(const engine::Object& target) {
  StopOwnTweens();
  PlaceAt(Rig().WorldPositionOf(target));
}

float CameraFurnitureFocus::FocusPosition(Vec2 point) {
  engine::LogInfo("FocusPosition ({:.1f}, {:.1f})", point.x, point.y);
  return MoveTo(point);
}

float CameraFurnitureFocus::MoveTo(Vec2 point) {
  const Vec2 from = Rig().position;
  // At speed 1, half a world unit takes 0.5 seconds, while three units are cut to 1 second and so
  // move faster than speed.
  const float seconds = std::min(Distance(from, point) / engine::kUnit / speed, kLongestMoveSeconds);
  StopOwnTweens();
  Animate()
      .Value(0, 1, seconds, [this, from, point](float part) { PlaceAt(Lerp(from, point, part)); })
      .With(engine::Ease::kLinear);
  return seconds;
}

void CameraFurnitureFocus::PlaceAt(Vec2 point) {
  Rig().position = point;
  Rig().StopCatchingUp();
}

void CharacterVirtualCameraAssign::OnStart() {
  const auto camera = Owner().Get<engine::Camera>();
  const auto chef = engine::Find<CharacterAI>();
  // The chef is looked up only here, so it must exist by then; otherwise follow stays as it was.
  if (camera && chef) camera->follow = chef->Owner();
}

}  // namespace restaurant
