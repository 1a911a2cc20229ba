/*
 * Switches between child objects by deactivating one and activating the next, with changes by name
 * or through Next() ending in ChangeState(int).
 */
#include "engine/scene/state_machine.h"

#include "engine/services.h"

namespace engine {

void StateMachine::OnAwake() {
  for (const Ref<Object>& state : Owner().ChildRefs()) state->SetActive(state == current_);
}

void StateMachine::OnStart() {
  if (!current_ && firstState >= 0) ChangeState(firstState);
}

void StateMachine::ChangeState(int index) {
  wanted_ = index;
  // A call made from within SetActive() below only leaves its wish in wanted_ for the loop; of
  // several, the last wins.
  if (std::exchange(changing_, true)) return;
  while (wanted_) {
    const auto next = static_cast<size_t>(*std::exchange(wanted_, std::nullopt));
    // A negative index turns into a huge size_t, so it is dropped here like the one Next() makes
    // on the last state.
    if (next >= Owner().Children().size()) continue;
    Object& state = *Owner().Children()[next];
    if (current_ && current_ != &state) current_->SetActive(false);
    current_ = state;
    state.SetActive(true);
  }
  changing_ = false;
}

void StateMachine::ChangeState(std::string_view name) {
  for (const auto& state : Owner().Children()) {
    if (state->name == name) return ChangeState(state->SiblingIndex());
  }
  LogError("\"{}\" has no state \"{}\"", Owner().name, name);
}

void StateMachine::Next() { ChangeState(current_ ? current_->SiblingIndex() + 1 : 0); }

StateMachine& State::Machine() const { return *Owner().Parent()->Get<StateMachine>(); }

}  // namespace engine
