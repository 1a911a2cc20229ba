#include "core/global_timer.h"

#include <algorithm>

#include "core/time_base.h"
#include "engine/time.h"

namespace core {
namespace {

double LastSecondOfDay(double stamp) {
  return ToolHelper::ConvertToUnixTime(ToolHelper::ConvertFromUnixTime(stamp).Date()) + kSecondsPerDay - 1;
}

void AddOnce(std::vector<engine::Ref<ITimer>>& listeners, engine::Ref<ITimer> listener) {
  if (std::ranges::find(listeners, listener) == listeners.end()) listeners.push_back(std::move(listener));
}

// By index, because listeners come and go while they are being called.
void TickEach(std::vector<engine::Ref<ITimer>>& listeners) {
  for (size_t i = 0; i < listeners.size(); ++i) {
    if (ITimer* listener = listeners[i].Get()) {
      listener->OnTick();
    } else {
      listeners.erase(listeners.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

}  // namespace

void GlobalTimer::SubcribeITimer(engine::Ref<ITimer> it) { AddOnce(iTimers, std::move(it)); }
void GlobalTimer::UnSubcribeITimer(const engine::Ref<ITimer>& it) { std::erase(iTimers, it); }
void GlobalTimer::SubcribeImmortalTimer(engine::Ref<ITimer> it) { AddOnce(iImmortalTimers, std::move(it)); }
void GlobalTimer::UnSubcribeImmortalTimer(const engine::Ref<ITimer>& it) { std::erase(iImmortalTimers, it); }

void GlobalTimer::OnAddTime(int Value) {
  // Unlike a missed tick, a missed skip is never made up for, so nobody's leaving may cost a neighbour its turn.
  for (const engine::Ref<ITimer>& listener : Listeners(iTimers)) {
    if (listener && std::ranges::find(iTimers, listener) != iTimers.end()) listener->OnAddTime(Value);
  }
}

void GlobalTimer::SetUnixTimeMidnight() { UnixTimeStampMidnight = LastSecondOfDay(ToolHelper::ConvertToUnixTimeNow()); }

void GlobalTimer::CatchUp() {
  ReadDeviceClock();
  EndDayWhenDue();
}

void GlobalTimer::Handle(const Message& message) {
  if (message.type == KeshMessageType::OnBackToMergeScene) ClearTimers();
}

// Whoever starts in the same frame may ask the time first.
void GlobalTimer::OnRegistration() {
  ReadDeviceClock();
  SetUnixTimeMidnight();
}

void GlobalTimer::OnStart() {
  if (Instance() != this) return;
  ReadDeviceClock();
  SetUnixTimeMidnight();
  Run(TickEverySecond());
  Run(JoinBus());
}

engine::Sequence GlobalTimer::TickEverySecond() {
  for (;;) {
    engine::Guarded([this] { Tick(); });
    co_await engine::RealSeconds(1);
  }
}

engine::Sequence GlobalTimer::JoinBus() {
  co_await engine::EndOfFrame();
  Subscribe(KeshMessageType::OnBackToMergeScene, *this);
}

void GlobalTimer::Tick() {
  if (engine::Time().Scale() != 0) {
    ++UnixTimeStampNow;
    ++UnixServerTimeStampNow;
    TickEach(iTimers);
    TickEach(iImmortalTimers);
  }
  EndDayWhenDue();
}

void GlobalTimer::ReadDeviceClock() { UnixTimeStampNow = ToolHelper::ConvertToUnixTimeNow(); }

void GlobalTimer::EndDayWhenDue() {
  // A clock set back by hours does not end the same day twice, but one set back by months must not wait them out.
  if (UnixTimeStampMidnight - UnixTimeStampNow > 2 * kSecondsPerDay) SetUnixTimeMidnight();
  if (UnixTimeStampNow < UnixTimeStampMidnight) return;
  UnixTimeStampMidnight = LastSecondOfDay(UnixTimeStampNow + 1);
  dayEnded();
}

}  // namespace core
