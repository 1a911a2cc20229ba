/*
 * Checks the calendar helpers and the timer that ticks its listeners once a second and announces
 * the end of a day. TimerRig starts the engine at a chosen date with a message bus and a timer
 * that outlive scene changes, and counts the day endings. The tests then move game time with Wait
 * or the clock alone with MoveClock, and compare the counts.
 */
#include "engine/time.h"

#include "core/global_timer.h"
#include "core/time_base.h"
#include "support/rig.h"

namespace core {
namespace {

using namespace ToolHelper;

struct Listener : engine::Component, ITimer {
  void OnTick() override {
    ++ticks;
    if (onTick) onTick();
  }
  void OnAddTime(int sec) override { skipped += sec; }

  int ticks = 0, skipped = 0;
  std::function<void()> onTick;
};

struct TimerRig : test::Rig {
  explicit TimerRig(std::string start = "2026-03-02 10:00:00")
      : Rig({.start = std::move(start), .launch = [] {
               engine::Scenes().LoadNow({"Stage"});
               engine::Scenes().Persistent().Child("Bus").Add<MessageManager>();
               engine::Scenes().Persistent().Child("Timer").Add<GlobalTimer>();
             }}) {
    timer.dayEnded.Connect(timer, [this] { ++daysEnded; });
    // Stops halfway between two ticks, so that a later Wait(1) holds exactly one tick. It is also
    // why the clock reads 500 milliseconds past the start.
    Wait(0.5);
  }

  Listener& NewListener() { return engine::Scenes().Active().Child("Listener").Add<Listener>(); }

  GlobalTimer& timer = *GlobalTimer::Instance();
  int daysEnded = 0;
};

TEST(TimeBase, ConvertsBothWaysAndReportsWhatIsNoDate) {
  TimerRig rig("2024-03-01 06:30:15");
  // Seconds are counted from the start of the year 2000, so one day and one second later is 86401,
  // and -1 is the last second of 1999.
  EXPECT_EQ(ConvertToUnixTime({2000, 1, 2, 0, 0, 1}), 86401);
  EXPECT_EQ(DateTime::Now(), (DateTime{2024, 3, 1, 6, 30, 15, 500}));
  EXPECT_EQ(DateTime::Now().DayOfYear(), 61);
  EXPECT_EQ(ConvertFromUnixTime(-1), (DateTime{1999, 12, 31, 23, 59, 59}));

  int reports = 0;
  rig.timer.conversionFailed.Connect(rig.timer, [&] { ++reports; });
  EXPECT_EQ(ConvertFromUnixTime(1e300), DateTime());
  // What is no date counts as a day gone by, and is reported like the overflow above.
  EXPECT_TRUE(IsPassNextDay(std::nan("")));
  EXPECT_EQ(reports, 2);
}

TEST(TimeBase, ANewDayIsAnyEarlierPartOfTheDate) {
  const TimerRig rig("2024-06-20 00:00:05");
  // Year, month and day are compared separately with 20 June 2024, and one smaller part is enough.
  // So 1 July 2024 counts as passed because 1 is less than 20, although it lies ahead.
  const std::pair<DateTime, bool> cases[] = {{{2024, 6, 19, 23, 59}, true}, {{2024, 6, 20}, false},
                                             {{2024, 6, 21}, false},        {{2023, 12, 31}, true},
                                             {{2024, 7, 1}, true},          {{2025, 3, 25}, true}};
  for (const auto& [date, passed] : cases) {
    EXPECT_EQ(IsPassNextDay(ConvertToUnixTime(date)), passed) << date.year << '-' << date.month << '-' << date.day;
  }
}

TEST(TimeBase, WritesDurations) {
  EXPECT_EQ(GetTextTime(75, true), "01:15");
  // The value is rounded before it is split, so 59.9996 carries into the minutes.
  EXPECT_EQ(GetTextTime(59.9996, false), "00:01:00");
  EXPECT_EQ(GetTextTime(3725, true), "01:02:05");
  // This form drops whole days: 90000 seconds are 25 hours and show as 1. The large form below
  // keeps counting hours.
  EXPECT_EQ(GetTextTime(90000, false), "01:00:00");
  EXPECT_EQ(GetTextTime(-1, false), "");
  EXPECT_EQ(GetTextTimeLarge(90061, false), "25:01:01");
  EXPECT_EQ(GetTextTimeLarge(-5, true), "00:00");
  EXPECT_EQ(Utils::FormatTime(61), "1:01:00");
}

TEST(GlobalTimer, EndsEachDayOnceHoweverMidnightIsPassed) {
  TimerRig rig("2026-03-02 23:59:50");
  engine::Time().SetScale(0);
  rig.Wait(30);
  EXPECT_EQ(rig.daysEnded, 0);
  engine::Time().SetScale(1);
  rig.Wait(15);
  EXPECT_EQ(rig.daysEnded, 1);
  EXPECT_EQ(rig.timer.UnixTimeStampMidnight, ConvertToUnixTime({2026, 3, 3, 23, 59, 59}));

  // Three midnights are jumped at once, but they end one day: the count goes from 1 to 2.
  rig.MoveClock(3 * kSecondsPerDay);
  rig.Wait(3);
  EXPECT_EQ(rig.daysEnded, 2);
}

TEST(GlobalTimer, LeavingTheBoardDropsOnlyTheOrdinaryListeners) {
  TimerRig rig;
  Listener &ordinary = rig.NewListener(), &immortal = rig.NewListener();
  rig.timer.SubcribeITimer(ordinary);
  // A repeated subscription adds nothing; the listener still gets one tick and 30 skipped seconds.
  rig.timer.SubcribeITimer(ordinary);
  rig.timer.SubcribeImmortalTimer(immortal);
  rig.timer.OnAddTime(30);
  rig.Wait(1);
  Send(KeshMessageType::OnBackToMergeScene);
  rig.Wait(1);
  EXPECT_EQ(std::pair(ordinary.ticks, ordinary.skipped), std::pair(1, 30));
  EXPECT_EQ(std::pair(immortal.ticks, immortal.skipped), std::pair(2, 0));
}

TEST(GlobalTimer, SurvivesListenersThatComeGoAndThrowDuringATick) {
  TimerRig rig;
  rig.TolerateExceptions();
  Listener &first = rig.NewListener(), &second = rig.NewListener(), &late = rig.NewListener();
  rig.timer.SubcribeITimer(first);
  rig.timer.SubcribeITimer(second);
  first.onTick = [&] {
    rig.timer.SubcribeITimer(late);
    rig.timer.UnSubcribeITimer(first);
  };
  late.onTick = [] { throw std::runtime_error("on purpose"); };
  rig.Wait(1);
  // The timer walks its list forwards by index. Once the first listener has left, index 1 is the
  // late one, so the second misses this tick and gets the next.
  EXPECT_EQ(std::pair(second.ticks, late.ticks), std::pair(0, 1));
  rig.Wait(1);
  EXPECT_EQ(std::pair(second.ticks, late.ticks), std::pair(1, 2));
}

}  // namespace
}  // namespace core
