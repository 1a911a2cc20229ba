// A state machine whose states are its object's children: at most one is active, and activating it is what starts it.
// A state that moves on while it is being entered is fine; the change follows as soon as the entry is over.
#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace engine {

class StateMachine : public Component {
 public:
  // Entered when the machine starts; -1 for none.
  int firstState = 0;

  Ref<Object> Current() const { return current_; }
  void ChangeState(int index);
  // An unknown name is logged and changes nothing.
  void ChangeState(std::string_view name);
  // On the last state nothing changes.
  void Next();

 private:
  void OnAwake() override;
  void OnStart() override;

  Ref<Object> current_;
  std::optional<int> wanted_;
  bool changing_ = false;
};

// The base of a component on a state's object.
class State : public Component {
 public:
  StateMachine& Machine() const;
  void Next() { Machine().Next(); }
  void ChangeState(std::string_view name) { Machine().ChangeState(name); }
};

}  // namespace engine
