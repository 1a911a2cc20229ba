// Runs every sequence and tween of the app. Nothing is freed before Sweep(), so any of them may stop itself, stop
// others or destroy its owner. Game code reaches this through Component.
#pragma once

#include <memory>
#include <vector>

#include "engine/motion/sequence.h"
#include "engine/ref.h"

namespace engine {

class Component;
class Object;
class Tween;

// One running sequence, with the sequences it awaits.
struct Task : Tracked {
  Task(Component& owningComponent, Sequence outermost, bool async);

  // It goes no further than its next wait.
  void Stop() {
    stopped = true;
    Expire();
  }

  Ref<Component> owner;
  Sequence sequence;
  bool survivesInactivity;
  bool stopped = false;
  Wait* wait = nullptr;  // null while it runs
  std::coroutine_handle<> waiting;
  uint64_t waitingSince = 0;
};

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();

  Ref<Task> Start(Component& owner, Sequence sequence, bool survivesInactivity);
  Tween& NewTween(Component& owner, Object& target);

  void StopSequences(const Component& owner);
  void StopTweensOn(const Object& target);
  void StopTweensOf(const Component& owner);
  void StopEverythingOf(const Component& owner);

  void ResumeSequences();
  void ResumeEndOfFrame();
  void AdvanceTweens();
  void Sweep();

 private:
  void Resume(Task& task);

  std::vector<std::unique_ptr<Task>> tasks_, finished_;
  std::vector<std::unique_ptr<Tween>> tweens_;
};

Scheduler& Schedule();

}  // namespace engine
