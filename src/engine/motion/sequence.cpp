#include "engine/motion/sequence.h"

#include "engine/motion/scheduler.h"
#include "engine/time.h"

namespace engine {
namespace {

// Sums of frame times fall a hair short of round numbers; without this a wait would take one frame too many.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

std::coroutine_handle<> Sequence::promise_type::ReturnToCaller::await_suspend(Handle self) noexcept {
  return self.promise().caller;
}

Sequence::Handle Sequence::await_suspend(Handle caller) {
  handle_.promise().task = caller.promise().task;
  handle_.promise().caller = caller;
  return handle_;
}

void Sequence::await_resume() const {
  if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void Wait::await_suspend(Sequence::Handle waiting) {
  Task& task = *waiting.promise().task;
  task.wait = this;
  task.waiting = waiting;
  task.waitingSince = Time().Frame();
}

GameSeconds::GameSeconds(double seconds) : until_(Time().Game() + seconds - kTimeTolerance) {}
bool GameSeconds::Over() const { return Time().Game() >= until_; }

RealSeconds::RealSeconds(double seconds) : until_(Time().Real() + seconds - kTimeTolerance) {}
bool RealSeconds::Over() const { return Time().Real() >= until_; }

}  // namespace engine
