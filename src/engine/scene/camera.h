// Looks at a 2D world. The camera's object is the world: its children are placed in world space, and the camera moves
// and scales it so that `position` lies in the middle of the screen.
#pragma once

#include <optional>

#include "engine/ui/layout.h"

namespace engine {

class Camera : public Layout {
 public:
  Vec2 position;
  // Half the height of the view, in world units.
  float orthographicSize = kLayoutHeight / 2 / kUnit;
  // `position` is kept inside.
  std::optional<Rect> bounds;
  // Followed only while it moves, so that the camera can be sent elsewhere and stay there.
  Ref<Object> follow;
  float followSharpness = 3;

  Vec2 ScreenToWorld(Vec2 point) const { return Owner().ToScreen().Inverse()(point); }
  Vec2 WorldPositionOf(const Object& object) const { return ScreenToWorld(object.ScreenPosition()); }
  // Ends the glide towards `follow` until it next moves.
  void StopCatchingUp() { catchingUp_ = false; }

  void Arrange() override;

 private:
  void OnLateUpdate() override;

  std::optional<Vec2> followedAt_;
  std::optional<float> restSize_;
  bool catchingUp_ = false;
};

// Keeps its object's children in drawing order by how far along `axis` they stand.
class DepthSorter : public Layout {
 public:
  Vec2 axis{0, 1};

  void Arrange() override;
};

}  // namespace engine
