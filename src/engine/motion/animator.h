// Plays named animation states on an object and its children, one state per layer at a time. A state is entered by
// Play(), by a transition, or as the first of its layer whenever the object becomes active with nothing playing.
#pragma once

#include <deque>
#include <map>

#include "engine/motion/clip.h"

namespace engine {

class Animator;

// Code that runs with a state.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator&) {}
  virtual void OnStateUpdate(Animator&) {}
};

struct AnimatorState {
  std::string name;
  Clip clip;
  std::string next = {};  // entered when the clip ends
  std::string tag = {};
  int layer = 0;
  std::shared_ptr<StateBehaviour> behaviour = {};
};

struct Transition {
  std::string from;  // "" is any other state of the layer
  std::string to;
  std::string trigger = {};  // must be set, and is used up
  std::function<bool(const Animator&)> when = {};
};

class Animator : public Component {
 public:
  bool realTime = false;  // keeps playing while game time is stopped
  float speed = 1;

  Animator& Add(AnimatorState state);
  Animator& Add(std::string name, Clip clip) { return Add({std::move(name), std::move(clip)}); }
  Animator& Add(Transition transition);

  // Starts the state, `progress` of the way through its clip. An unknown name is a warning in the log.
  void Play(std::string_view name, float progress = 0);
  bool Has(std::string_view name) const;
  int LayerCount() const { return static_cast<int>(layers_.size()); }
  // A state without a name or a length while nothing plays.
  const AnimatorState& Current(int layer = 0) const;

  void SetTrigger(std::string_view name);
  void ResetTriggers() { triggers_.clear(); }
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

 private:
  struct Layer {
    const AnimatorState* state = nullptr;
    double time = 0;
    ClipBinding binding;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  const AnimatorState* Named(std::string_view name) const;
  void Enter(const AnimatorState& state, float progress = 0);
  const AnimatorState* Successor(const Layer& layer);

  std::deque<AnimatorState> states_;
  std::vector<Transition> transitions_;
  std::vector<Layer> layers_;
  std::vector<std::string> triggers_;
  std::map<std::string, float, std::less<>> parameters_;
};

}  // namespace engine
