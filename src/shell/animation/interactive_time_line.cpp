#include "shell/animation/interactive_time_line.h"

#include "engine/random.h"

namespace shell {
namespace {

constexpr float kLongestRestSeconds = 5;
// It is paused just short of its end, so that it holds its last pose.
constexpr float kStopShortSeconds = 0.02f;

}  // namespace

void InteractiveTimeLine::OnStart() {
  UnlockWithTask::OnStart();
  Run(PlayNowAndAgain(Owner().Get<engine::Timeline>()));
}

engine::Sequence InteractiveTimeLine::PlayNowAndAgain(engine::Ref<engine::Timeline> director) {
  for (bool first = true;; first = false) {
    co_await engine::GameSeconds(engine::Random().Between(0, kLongestRestSeconds));
    first ? director->Play() : director->Resume();
    co_await engine::GameSeconds(director->Duration() - kStopShortSeconds);
    director->Pause();
  }
}

}  // namespace shell
