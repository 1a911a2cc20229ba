/*
 * Moves its object along a path of corners and reports the velocity really achieved. OnUpdate
 * plans in tiles but walks in world units; OnLateUpdate then sets the drawing order from the final
 * position.
 */
#include "restaurant/characters/path_agent.h"

#include "engine/graphics/graphic.h"
#include "engine/time.h"
#include "restaurant/furniture/isometric.h"
#include "restaurant/furniture/site.h"

namespace restaurant {

using engine::Vec2;

namespace {

// Going to tiles and back is not exact, and the difference must not count as a step.
constexpr float kCloseEnough = 0.5f;

}  // namespace

void PathAgent::OnUpdate() {
  const float seconds = engine::Time().Delta();
  velocity_ = {};
  if (!canMove || !target || seconds <= 0) return;

  const Vec2 from = Owner().position;
  // A position other than the one left last frame means someone else moved the object, so the old
  // corners no longer fit.
  if (goal_ != target->position || leftAt_ != from) {
    goal_ = target->position;
    corners_ = TheSite().grid.FindPath(ToTile(from), ToTile(*goal_));
    std::ranges::reverse(corners_);
  }
  Walk(speed * engine::kUnit * seconds);
  leftAt_ = Owner().position;
  velocity_ = (Owner().position - from) / (engine::kUnit * seconds);
}

void PathAgent::Walk(float distance) {
  while (!corners_.empty() && distance > 0) {
    const Vec2 way = ToWorld(corners_.back()) - Owner().position;
    const float length = way.Length();
    if (length > kCloseEnough) Owner().position += way.Normalized() * std::min(length, distance);
    if (length <= distance) corners_.pop_back();
    // What is left carries on past the corner: with 10 to go and a corner 4 away, 6 remain for the
    // next stretch.
    distance -= length;
  }
}

void PathAgent::OnLateUpdate() {
  if (sortedAt_ == Owner().position) return;
  sortedAt_ = Owner().position;
  engine::Canvas& canvas = *Owner().OwnCanvas();
  canvas.order = TheSite().OrderOfPersonAt(Owner().position);
  canvas.planeDistance = -Owner().position.y;
}

}  // namespace restaurant
