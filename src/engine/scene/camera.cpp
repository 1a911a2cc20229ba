#include "engine/scene/camera.h"

#include "engine/time.h"

namespace engine {
namespace {

// The world is rasterised once, a little finer than at rest, so that zooming neither stalls nor blurs much.
constexpr float kZoomHeadroom = 1.2f;
// Movements shorter than this, in layout units, count as standing still.
constexpr float kStill = 0.05f;

}  // namespace

void Camera::OnLateUpdate() {
  if (!follow) return;
  const Vec2 target = WorldPositionOf(*follow);
  if (!followedAt_ || Distance(*followedAt_, target) > kStill) catchingUp_ = true;
  followedAt_ = target;
  if (!catchingUp_) return;
  position = Lerp(position, target, 1 - std::exp(-followSharpness * Time().Delta()));
  catchingUp_ = Distance(position, target) > 1;
}

void Camera::Arrange() {
  if (bounds) {
    position = {std::clamp(position.x, bounds->min.x, bounds->max.x),
                std::clamp(position.y, bounds->min.y, bounds->max.y)};
  }
  if (!restSize_) restSize_ = orthographicSize;
  const float halfScreen = Root().size.y / 2 / kUnit;
  const float zoom = halfScreen / orthographicSize;
  Object& world = Owner();
  world.scale = {zoom, zoom};
  world.position = -position * zoom;
  world.detail = halfScreen / *restSize_ * kZoomHeadroom;
}

// An insertion sort: from one frame to the next almost nothing changes places.
void DepthSorter::Arrange() {
  const auto& children = Owner().Children();
  const auto depth = [&](int index) { return Dot(children[index]->position, axis); };
  for (int i = 1; i < static_cast<int>(children.size()); ++i) {
    int place = i;
    while (place > 0 && depth(place - 1) > depth(i)) --place;
    if (place != i) children[i]->SetSiblingIndex(place);
  }
}

}  // namespace engine
