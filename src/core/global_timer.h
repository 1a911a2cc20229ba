// The clock that every countdown shares. It ticks once a real second while game time runs, is set from the device
// whenever the app comes or goes, and announces the end of each day once. A tick allocates nothing.
#pragma once

#include <vector>

#include "core/message_manager.h"
#include "engine/event.h"

namespace core {

struct ITimer {
  virtual ~ITimer() = default;
  virtual void OnTick() = 0;
  // A time skip.
  virtual void OnAddTime(int /*sec*/) {}
};

class GlobalTimer : public SoleManager<GlobalTimer>, public IMessageHandle {
 public:
  engine::Event<> dayEnded;
  // A time stamp could not be turned into a date.
  engine::Event<> conversionFailed;

  double GetUnixTimeStampNow(bool serverTime = false) const {
    return serverTime ? UnixServerTimeStampNow : UnixTimeStampNow;
  }

  // Ordinary listeners belong to a scene: they are all dropped when the player leaves the board.
  void SubcribeITimer(engine::Ref<ITimer> it);
  void UnSubcribeITimer(const engine::Ref<ITimer>& it);
  void SubcribeImmortalTimer(engine::Ref<ITimer> it);
  void UnSubcribeImmortalTimer(const engine::Ref<ITimer>& it);
  void ClearTimers() { iTimers.clear(); }

  // Tells the ordinary listeners of a time skip. The clock does not move.
  void OnAddTime(int Value);
  void SetUnixTimeMidnight();
  // Sets the clock from the device and ends the day now if it is over, for those who cannot wait for the next tick.
  void CatchUp();

  void Handle(const Message& message) override;

  double UnixTimeStampNow = 0;
  // The last second of the current day.
  double UnixTimeStampMidnight = 0;
  // Counts ticks from 0.
  double UnixServerTimeStampNow = 0;

 private:
  using Listeners = std::vector<engine::Ref<ITimer>>;

  void OnRegistration() override;
  void OnStart() override;
  void OnApplicationFocus(bool) override { ReadDeviceClock(); }
  void OnApplicationPause(bool) override { ReadDeviceClock(); }

  engine::Sequence TickEverySecond();
  engine::Sequence JoinBus();
  void Tick();
  void ReadDeviceClock();
  void EndDayWhenDue();

  Listeners iTimers, iImmortalTimers;
};

// The timer's clock, which stands still with game time.
inline double TimerNow() { return GlobalTimer::Instance()->GetUnixTimeStampNow(); }

}  // namespace core
