/*
 * Keeps a state, a clock and a clip binding for each layer and moves them on in OnLateUpdate: it
 * adds the time step, asks Successor where to go, then either enters that state or applies the
 * clip. Play, OnEnable and transitions all go through Enter, which rebinds the clip and sets the
 * clock. Triggers and parameters are shared by all layers.
 */
#include "engine/motion/animator.h"

#include "engine/services.h"
#include "engine/time.h"

namespace engine {

Animator& Animator::Add(AnimatorState state) {
  if (state.layer >= LayerCount()) layers_.resize(state.layer + 1);
  // Layers hold pointers into states_. It is a deque, so adding at the end leaves them valid,
  // where a vector could move the states.
  states_.push_back(std::move(state));
  return *this;
}

Animator& Animator::Add(Transition transition) {
  transitions_.push_back(std::move(transition));
  return *this;
}

const AnimatorState* Animator::Named(std::string_view name) const {
  const auto found = std::ranges::find(states_, name, &AnimatorState::name);
  return found == states_.end() ? nullptr : &*found;
}

bool Animator::Has(std::string_view name) const { return Named(name) != nullptr; }

void Animator::Play(std::string_view name, float progress) {
  if (const AnimatorState* state = Named(name)) {
    Enter(*state, progress);
  } else {
    LogWarning("\"{}\" has no animation state \"{}\"", Owner().name, name);
  }
}

const AnimatorState& Animator::Current(int layer) const {
  static const AnimatorState kNothing{"", Clip()};
  return layer < LayerCount() && layers_[layer].state ? *layers_[layer].state : kNothing;
}

void Animator::SetTrigger(std::string_view name) {
  if (std::ranges::find(triggers_, name) == triggers_.end()) triggers_.emplace_back(name);
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const auto found = parameters_.find(name); found != parameters_.end()) {
    found->second = value;
  } else {
    parameters_.emplace(name, value);
  }
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second;
}

void Animator::Enter(const AnimatorState& state, float progress) {
  Layer& layer = layers_[state.layer];
  layer.state = &state;
  // Bind below shows the clip at 0, so a progress above 0 shows from the next late update: 0.5 of
  // a 2 second clip starts the clock at 1.
  layer.time = progress * state.clip.length;
  layer.binding.Bind(&state.clip, Owner());
  if (state.behaviour) state.behaviour->OnStateEnter(*this);
}

const AnimatorState* Animator::Successor(const Layer& layer) {
  const AnimatorState& current = *layer.state;
  for (const Transition& transition : transitions_) {
    // An empty `from` skips the state it leads to, or the transition could restart its own target
    // each frame.
    if (transition.from.empty() ? transition.to == current.name : transition.from != current.name) continue;
    if (transition.when && !transition.when(*this)) continue;
    const AnimatorState* to = Named(transition.to);
    if (!to || to->layer != current.layer) continue;
    // Tested last because erasing uses the trigger up: a transition turned down above leaves it
    // set.
    if (transition.trigger.empty() || std::erase(triggers_, transition.trigger) > 0) return to;
  }
  // The layer's time is never wrapped, so a looping clip with a `next` also leaves after one pass.
  return !current.next.empty() && layer.time >= current.clip.length ? Named(current.next) : nullptr;
}

void Animator::OnEnable() {
  for (size_t i = 0; i < states_.size(); ++i) {
    // The first state added to a layer wins. A layer that was only frozen still has its state and
    // carries on.
    if (!layers_[states_[i].layer].state) Enter(states_[i]);
  }
}

// Switching the animator off freezes it; hiding its object makes it start afresh.
void Animator::OnDisable() {
  if (Owner().Active()) return;
  for (Layer& layer : layers_) {
    layer.state = nullptr;
    layer.binding.Bind(nullptr, Owner());
  }
}

void Animator::OnLateUpdate() {
  const float step = (realTime ? Time().RealDelta() : Time().Delta()) * speed;
  for (size_t i = 0; i < layers_.size(); ++i) {
    // Fetched anew each round and not used after a behaviour has run, since a behaviour may add a
    // layer and so move the vector.
    Layer& layer = layers_[i];
    if (!layer.state) continue;
    layer.time += step;
    if (const AnimatorState* next = Successor(layer)) {
      Enter(*next);
      continue;
    }
    layer.binding.Apply(layer.time, layer.state->clip.loops);
    if (layer.state->behaviour) layer.state->behaviour->OnStateUpdate(*this);
  }
}

}  // namespace engine
