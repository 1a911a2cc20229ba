// The hub's life: its start, its tick and the end of a day.
#include "data/data_controller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/services.h"
#include "engine/settings.h"
#include "engine/time.h"

namespace data {
namespace {

constexpr int kFrameRate = 60;
constexpr double kSecondsBetweenCloudCopies = 15;

// Only a key within ASCII keeps a scrambled text valid.
std::string SaveKey() {
  const std::string& key = engine::Settings().Text("saveKey");
  if (key.empty() || std::ranges::any_of(key, [](unsigned char letter) { return letter > 127; })) {
    throw std::runtime_error("The setting saveKey must be a text of ASCII letters.");
  }
  return key;
}

// A clock that has been set back leaves starts in the future. Those waits begin again, rather than last until the
// clock has caught up. Generators see to their own, and daily orders are replaced at midnight.
void RestartWaitsFromTheFuture(GameData& record) {
  // The timer can lag behind the device, whose time some starts are taken from.
  const double now = std::max(core::TimerNow(), core::ToolHelper::ConvertToUnixTimeNow());
  const auto restart = [now](double& start) { start = std::min(start, now); };
  restart(record.EnergyTimeStamp);
  restart(record.InfinityEnergyTimeStamp);
  restart(record.ProgressPackTimeStamp);
  for (KeyValue& firstSeen : record.ListTimeStamp) {
    if (firstSeen.GetValueToDouble() > now) firstSeen.Value = NumberText(now);
  }
  for (const ItemList* layout : {&record.IIDOnBoard, &record.IIDOnBoard1}) {
    for (const ItemPtr& item : *layout) {
      restart(item->BubbleTimeStamp);
      if (item->UnlockStart == IngameItemData::kUnlocking) restart(item->DropItemTimeStamp);
    }
  }
}

}  // namespace

DataController::DataController() : KEY(SaveKey()) {}

void DataController::OnRegistration() {
  for (const char* key : {"should_show_top_notification", "should_play_hello", "should_open_starter"}) {
    engine::Prefs().SetInt(key, 1);
  }
  engine::Time().SetTargetFrameRate(kFrameRate);
}

void DataController::OnStart() {
  core::GlobalTimer& timer = *core::GlobalTimer::Instance();
  timer.SubcribeImmortalTimer(*this);
  // Until the record is loaded there is no day to end: the load looks at the date itself.
  timer.dayEnded.Connect(*this, [this] {
    if (isInitData) StartNewDay();
  });
  postDataTimeStamp = core::TimerNow();
}

void DataController::OnApplicationPause(bool paused) {
  if (paused) SaveOnLeaving();
}

void DataController::OnTick() {
  PostCloudCopyWhenDue();
  if (!isInitData) return;
  RestartWaitsFromTheFuture(gameData);
  if (InfinityEnergyTimeStamp() != kIdle) ExpireInfinityEnergy();
}

void DataController::PostCloudCopyWhenDue() {
  // Like the waits of the record, this one begins again when the clock is set back, instead of holding the copy back
  // until the clock has caught up.
  postDataTimeStamp = std::min(postDataTimeStamp, core::TimerNow());
  if (!shouldPostData || core::TimerNow() - postDataTimeStamp <= kSecondsBetweenCloudCopies) return;
  shouldPostData = false;
  postDataTimeStamp = core::TimerNow();
  hooks.postCloudCopy();
}

void DataController::ExpireInfinityEnergy() {
  IsInfinityEnergy = core::TimerNow() <= InfinityEnergyTimeStamp() + InfinityEnergyDuration();
  if (IsInfinityEnergy) return;
  SetInfinityEnergyTimeStamp(kIdle);
  SetInfinityEnergyDuration(kIdle);
  hooks.unlimitedEnergyEnded();
}

void DataController::StartNewDay() {
  const SaveHold hold;
  hooks.resetNewDayData();
  gameData.ListIAPDaily.clear();
}

}  // namespace data
