#include "board/play_habits.h"

#include "ads/player_classify_controller.h"
#include "core/time_base.h"
#include "engine/services.h"
#include "online/firebase_service_controller.h"

namespace board {
namespace {

using engine::Prefs;

constexpr char DAYS_PLAYER[] = "days_played";
constexpr char RETENT_TYPE[] = "retent_type";
constexpr char PAYING_TYPE[] = "paying_type";

void Report(const std::string& property, const std::string& key, int value) {
  Prefs().SetInt(key, value);
  online::CloudService().SetUserProperty(property, std::to_string(value));
}

// The count starts at 0, and on each new day grows by what `gain` makes of the days gone by.
void CountDays(const std::string& property, int (*gain)(int daysGoneBy)) {
  const std::string countKey = property + "count", stampKey = property + "stamp";
  const int today = core::DateTime::Now().DayOfYear(), lastDay = Prefs().GetInt(stampKey, -1);
  if (!Prefs().HasKey(countKey)) {
    Report(property, countKey, 0);
  } else if (lastDay != today) {
    Report(property, countKey, Prefs().GetInt(countKey, -1) + gain(today >= lastDay ? today - lastDay : today));
  }
  Prefs().SetInt(stampKey, today);
}

}  // namespace

void ReportPlayHabits() {
  CountDays(RETENT_TYPE, [](int daysGoneBy) { return daysGoneBy; });
  CountDays(DAYS_PLAYER, [](int) { return 1; });

  const int playerClass = ads::PlayerClass().GetPlayerClassifyLevel();
  if (!Prefs().HasKey(PAYING_TYPE)) {
    Report(PAYING_TYPE, PAYING_TYPE, 0);
  } else if (Prefs().GetInt(PAYING_TYPE) != playerClass) {
    Report(PAYING_TYPE, PAYING_TYPE, playerClass);
  }
  Prefs().Save();  // or a kill would count today again at the next launch
}

}  // namespace board
