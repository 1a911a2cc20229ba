/*
 * Owns the running tasks and tweens. A sequence runs until it awaits a Wait, which records itself
 * in the task; the Resume loops later ask that Wait whether to go on. Stopping only sets a mark
 * that the loops skip, and Sweep frees what is marked. Sweep must not be called from inside a
 * sequence or tween, as it could free the one that is running.
 */
#include "engine/motion/scheduler.h"

#include "engine/scene/object.h"
#include "engine/time.h"

namespace engine {

Task::Task(Component& owningComponent, Sequence outermost, bool async)
    : owner(owningComponent), sequence(std::move(outermost)), survivesInactivity(async) {}

// Defined here because the header only declares Tween, and unique_ptr needs the whole type to
// destroy it.
Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Ref<Task> Scheduler::Start(Component& owner, Sequence sequence, bool survivesInactivity) {
  Task& task = *tasks_.emplace_back(std::make_unique<Task>(owner, std::move(sequence), survivesInactivity));
  // Must be set before Resume: the first wait reaches its task through the promise. The sequence
  // runs up to that wait before Start returns.
  task.sequence.handle_.promise().task = &task;
  task.waiting = task.sequence.handle_;
  Resume(task);
  return task;
}

void Scheduler::Resume(Task& task) {
  // The Wait lives in the coroutine and may be gone once it resumes, so the pointer is dropped
  // first.
  task.wait = nullptr;
  task.waiting.resume();
  // `waiting` may be an inner sequence; when it ends, control passes to its caller within the same
  // resume. The task is over only when the outermost one is done.
  if (!task.sequence.handle_.done()) return;
  task.Stop();
  // Rethrows whatever exception ended the sequence.
  Guarded([&] { task.sequence.await_resume(); });
}

// These loops go by index because whatever they run may start more.
void Scheduler::ResumeSequences() {
  for (size_t i = 0; i < tasks_.size(); ++i) {
    Task& task = *tasks_[i];
    // `stopped` comes first, since a finished task has no wait. A wait begun in this frame is not
    // asked until the next.
    if (task.stopped || task.wait->AtEndOfFrame() || task.waitingSince == Time().Frame()) continue;
    try {
      // Over() may run a game condition that stops this very task, hence the second look.
      if (task.wait->Over() && !task.stopped) Resume(task);
    } catch (const std::exception& error) {
      ReportError(error);
      task.Stop();
    }
  }
}

void Scheduler::ResumeEndOfFrame() {
  // The count is fixed up front, so a sequence started in here that also awaits the end of the
  // frame goes on in the next one.
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = *tasks_[i];
    if (!task.stopped && task.wait->AtEndOfFrame()) Resume(task);
  }
}

Tween& Scheduler::NewTween(Component& owner, Object& target) {
  return *tweens_.emplace_back(std::make_unique<Tween>(owner, target));
}

void Scheduler::AdvanceTweens() {
  for (size_t i = 0; i < tweens_.size(); ++i) {
    Tween& tween = *tweens_[i];
    if (tween.stopped_) continue;
    try {
      tween.Advance();
    } catch (const std::exception& error) {
      ReportError(error);
      tween.Stop();
    }
  }
}

void Scheduler::StopSequences(const Component& owner) {
  for (const auto& task : tasks_) {
    // Tasks that survive inactivity are spared here, but not in StopEverythingOf.
    if (task->owner == &owner && !task->survivesInactivity) task->Stop();
  }
}

void Scheduler::StopTweensOn(const Object& target) {
  for (const auto& tween : tweens_) {
    if (tween->target_ == &target) tween->Stop();
  }
}

void Scheduler::StopTweensOf(const Component& owner) {
  for (const auto& tween : tweens_) {
    if (tween->owner_ == &owner) tween->Stop();
  }
}

void Scheduler::StopEverythingOf(const Component& owner) {
  for (const auto& task : tasks_) {
    if (task->owner == &owner) task->Stop();
  }
  StopTweensOf(owner);
}

void Scheduler::Sweep() {
  std::erase_if(tweens_, [](const auto& tween) { return tween->stopped_; });
  // Freeing a sequence runs the destructors of its locals, which may start others: take it off the list first.
  for (auto& task : tasks_) {
    if (task->stopped) finished_.push_back(std::move(task));
  }
  // Moving a task out left a null, which the loops would dereference.
  std::erase(tasks_, nullptr);
  finished_.clear();
}

}  // namespace engine
