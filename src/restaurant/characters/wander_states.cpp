/*
 * Takes a guest round a circle of waiting, choosing a spot and walking there, with the path
 * agent's target passing the choice on.
 */
#include "restaurant/characters/wander_states.h"

#include "core/tool_helper.h"

namespace restaurant {

namespace {

constexpr float kArrivalDistance = 0.1f * engine::kUnit;

}  // namespace

engine::Sequence IdleState::Linger() {
  co_await engine::GameSeconds(engine::Random().Range(idleMin, idleMax));
  Next();
}

void RandomDestinationState::OnEnable() {
  destinationSetter->target = core::ToolHelper::GetRandomInList(destinations);
  Next();
}

void MovingState::OnEnable() {
  // Ends a walk left from an earlier visit, so that two do not run at once.
  StopSequences();
  Run(WalkTo(aIPath->target->position));
}

engine::Sequence MovingState::WalkTo(engine::Vec2 destination) {
  while (Distance(aIPath->Owner().position, destination) > kArrivalDistance) {
    ShowMovement(aIPath->Velocity());
    co_await engine::NextFrame();
  }
  // The agent's velocity is no longer passed on after this, so the walk has to be ended here.
  characterAnimator->SetFloat(SPEED, 0);
  ChangeState(nextState);
}

}  // namespace restaurant
