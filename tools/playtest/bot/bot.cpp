/*
 * Plays the game towards a level, one gesture or pause at a time, and notes the progress after
 * each. A step takes the first thing that applies: a tutorial, the end panel, a clear board, an
 * open panel, then the way to the board. On the board the planner picks a move and the hands carry
 * it out. When the energy is spent or waiting has not helped, the clock jumps to the next sitting.
 */
#include "playtest/bot/bot.h"

#include <fmt/core.h>

#include "data/data_controller.h"
#include "playtest/invariants.h"
#include "playtest/pupil.h"
#include "playtest/shortcuts.h"
#include "restaurant/level/the_end.h"
#include "shell/scenes/scene_controller.h"
#include "shell/top_bar/top_bar_controller.h"
#include "tutorial/tutorial.h"

namespace playtest::bot {
namespace {

using core::kSecondsPerDay;
using core::kSecondsPerHour;
using data::Hub;

// A tap takes two frames and a drag three, which is about as fast as a practised player.
constexpr double kFrameSeconds = 0.25;
// A tutorial's hand is followed more gently.
constexpr double kTutorialFrameSeconds = 0.05;
constexpr double kBreakSeconds = 30, kSettleSeconds = 1;
// In a row: enough for any source to recharge.
constexpr int kMostBreaks = 12;
// Local hours, which must stay in ascending order: the search takes the first one still ahead.
constexpr std::array kSittingHours{8, 12, 16, 20};

constexpr int kMostIdleSteps = 10000;
constexpr double kMostIdleDays = 5;

const shell::SceneController& Loader() { return *shell::SceneController::Instance(); }
bool SceneIsChanging() { return Loader().isLoading; }

// At 13:00 this gives three hours, to 16:00; at 21:00 it gives eleven, to 8:00 the next day. At
// exactly 12:00 it looks on to 16:00, so the result is never zero.
double SecondsToNextSitting(double now) {
  const double time = std::fmod(now, kSecondsPerDay);
  for (const int hour : kSittingHours) {
    if (hour * kSecondsPerHour > time) return hour * kSecondsPerHour - time;
  }
  return kSecondsPerDay + kSittingHours.front() * kSecondsPerHour - time;
}

}  // namespace

void Bot::PlayTo(int level) {
  if (level < 1 || level > shell::TopBarController::kLastLevel) throw Failure("there is no such level");
  const Driver::Pace pace(driver_, kFrameSeconds);
  AwaitRecord(driver_);
  began_ = driver_.Machine().clock.LocalSeconds();
  level_ = Hub().Level();
  try {
    while (Step(level)) NoteProgress();
  } catch (const Failure& failure) {
    throw Failure(fmt::format("{} on day {:.2f}: {}{}", failure.what(), Days(), DescribePosition(), DescribeScreen()));
  }
}

bool Bot::Step(int goal) {
  const bool arrived = level_ >= goal;
  if (tutorial::Tutorial::Showing()) {
    const Driver::Pace pace(driver_, kTutorialFrameSeconds);
    // A panel over the tutorial comes first; the hand is followed only when nothing there could be
    // pressed.
    if (!tutorial::Tutorial::Covered() || !hands_.AnswerPanel()) FollowTutorial(driver_);
  } else if (arrived && engine::Find<restaurant::The_end>()) {
    // Tested before AnswerPanel gets a chance to press anything on the end panel.
    return false;
  } else if (!arrived && !SceneIsChanging() && Hands::BoardIsClear()) {
    PlayBoard();
  } else if (hands_.AnswerPanel()) {
    return true;
  } else if (arrived) {
    return !Finish();
  } else {
    HeadForBoard();
  }
  return true;
}

// From decoration mode the way leads through the restaurant's menu.
void Bot::HeadForBoard() {
  const bool inRestaurant = !SceneIsChanging() && Loader().currentScene.name == shell::kDecorationScene;
  if (!inRestaurant || !(hands_.Press("OnClickStartBtn") || hands_.Press("OnClickMenuBtn"))) driver_.Frame();
}

// The last level has no orders: its badge opens the end panel.
bool Bot::Finish() {
  if (level_ == shell::TopBarController::kLastLevel) hands_.Press("OnClickLevelBtn");
  driver_.Wait(kSettleSeconds);
  // The last level answers false even now, because its run ends when Step finds the end panel.
  // AnswerPanel presses what it finds, so a panel that opened while settling costs another step.
  return level_ < shell::TopBarController::kLastLevel && !SceneIsChanging() && !tutorial::Tutorial::Showing() &&
         !hands_.AnswerPanel();
}

void Bot::PlayBoard() {
  const Move move = PlanMove();
  breaks_ = move.kind == Move::Kind::kWait ? breaks_ + 1 : 0;
  // Twelve waits in a row move the clock by 30 seconds each; the thirteenth ends the sitting.
  if (move.kind == Move::Kind::kLeave || breaks_ > kMostBreaks) return EndSitting();
  if (breaks_ > 0) {
    driver_.MoveClock(kBreakSeconds);
    return driver_.Wait(kSettleSeconds);
  }
  const double before = driver_.Machine().clock.elapsed;
  hands_.Play(move);
  hands_.LetItemsLand();
  // A move that could not be made needs time to become possible.
  if (driver_.Machine().clock.elapsed == before) driver_.Frame();
}

// The missions may pay for a few more taps.
void Bot::EndSitting() {
  // The first call in a sitting only opens the missions. If too many waits led here, `breaks_`
  // keeps its count, so one more wait comes straight back and ends the sitting.
  if (!std::exchange(missionsSeen_, true) && hands_.Press("BtnDailyMission")) return;
  if (const std::vector<std::string> broken = BrokenPromises(); !broken.empty()) throw Failure(broken.front());
  driver_.MoveClock(SecondsToNextSitting(driver_.Machine().clock.LocalSeconds()));
  driver_.Wait(2 * kSettleSeconds);
  missionsSeen_ = false;
  breaks_ = 0;
  ++sitting_;
}

void Bot::NoteProgress() {
  const size_t served = Hub().gameData.DoneTasks.size();
  if (std::exchange(ordersServed_, served) != served) {
    idleSteps_ = 0;
    idleSinceDay_ = Days();
  }
  if (std::exchange(level_, Hub().Level()) != Hub().Level()) {
    diary_ << fmt::format("level {} day {:.2f} sitting {}", level_, Days(), sitting_) << std::endl;
  }
  if (++idleSteps_ > kMostIdleSteps || Days() - idleSinceDay_ > kMostIdleDays) throw Failure("the bot is stuck");
}

double Bot::Days() const { return (driver_.Machine().clock.LocalSeconds() - began_) / kSecondsPerDay; }

}  // namespace playtest::bot
