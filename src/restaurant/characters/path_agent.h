// Walks its object to a target, round the furniture, and keeps it drawn at the right depth. The object and the target
// are children of the world. It finds a new way whenever either has been moved by someone else.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace restaurant {

class PathAgent : public engine::Component {
 public:
  engine::Ref<engine::Object> target;
  bool canMove = false;
  float speed = 1;  // world units a second

  // Over the last frame, in world units a second.
  engine::Vec2 Velocity() const { return velocity_; }

 private:
  void OnUpdate() override;
  void OnLateUpdate() override;
  void Walk(float distance);

  std::vector<engine::Vec2> corners_;  // the next is last
  std::optional<engine::Vec2> goal_, leftAt_, sortedAt_;
  engine::Vec2 velocity_;
};

}  // namespace restaurant
