// Balances, the level, unlimited energy, and the flags and counts that mark what a player has done.
#include <algorithm>

#include "core/lists.h"
#include "core/saturate.h"
#include "data/data_controller.h"

namespace data {
namespace {

// Leaves the reward time to fly to the top bar.
constexpr double kInfinityEnergyDelay = 1;

}  // namespace

// A missing balance is added on the spot, which can move the others in memory: don't hold the
// reference across a call with another id.
Collectible& DataController::GetCollectibleById(int id) {
  std::vector<Collectible>& balances = gameData.collectibles;
  const auto found = std::ranges::find(balances, id, &Collectible::id);
  return found != balances.end() ? *found : balances.emplace_back(Collectible{.id = id});
}

void DataController::SetBalance(int id, int64_t amount) { GetCollectibleById(id).amount = core::Saturate(amount); }

void DataController::SetEnergy(int64_t amount) {
  // Must run before the new balance is stored, since it compares with the old one. Spending while
  // already below full leaves the running wait alone.
  if (amount < ENERGY_MAX && Energy() == ENERGY_MAX)
    gameData.EnergyTimeStamp = core::ToolHelper::ConvertToUnixTimeNow();
  SetBalance(Collectible::kEnergy, amount);
}

void DataController::AddEnergy(int value, bool UpdateUI) {
  // Widened before adding, so that the sum can't overflow and SetBalance gets to saturate it.
  SetEnergy(int64_t{Energy()} + value);
  if (UpdateUI) core::Send(core::KeshMessageType::OnDataChange);
  if (value < 0) hooks.energySpent();
}

bool DataController::RegenerateEnergy(double now) {
  // Whole points only: 250 seconds give 2. A start later than `now` gives none, and leaves the
  // stamp as it was.
  const int points = core::Saturate(now - gameData.EnergyTimeStamp) / ENERGY_COOLDOWN;
  if (Energy() >= ENERGY_MAX || points <= 0) return false;
  gameData.EnergyTimeStamp = now;
  // Capped by the room left: one below full, 5 earned points add 1.
  AddEnergy(core::Saturate(std::min<int64_t>(points, int64_t{ENERGY_MAX} - Energy())), true);
  return true;
}

void DataController::SetLevel(int level) {
  gameData.Level = level;
  gameData.ListCurrentDailyTasks.clear();
}

void DataController::ActiveInfinityEnergy(int duration) {
  if (InfinityEnergyTimeStamp() == kIdle) {
    SetInfinityEnergyTimeStamp(core::TimerNow());
    SetInfinityEnergyDuration(duration);
  } else {
    // The start stays where it was and only the length grows: 600 seconds extended by 300 end 900
    // after the first start.
    SetInfinityEnergyDuration(core::Saturate(int64_t{InfinityEnergyDuration()} + duration));
  }
  // The stamp is read when the delay is over, so a period that was ended in the meantime is not
  // switched back on.
  AfterGameSeconds(kInfinityEnergyDelay, [this] { IsInfinityEnergy = InfinityEnergyTimeStamp() != kIdle; });
}

int DataController::GetInfinityEnergyRemain() const {
  // Started at 1000 for 600 seconds, the period has 350 left at 1250.
  return core::Saturate(InfinityEnergyTimeStamp() + InfinityEnergyDuration() - core::TimerNow());
}

double DataController::GetTimeStamp(std::string_view key) {
  if (const KeyValue* stamp = FindKey(gameData.ListTimeStamp, key)) return stamp->GetValueToDouble();
  const double now = core::TimerNow();
  gameData.ListTimeStamp.push_back({std::string(key), NumberText(now)});
  // Saved at once, so that the first time asked survives a restart and later calls get the same
  // answer.
  SaveData(false);
  return now;
}

void DataController::AddDoneTutorial(std::string_view tutID) {
  if (IsDoneTutorial(tutID)) return;
  gameData.Tutorials.emplace_back(tutID);
  SaveData(false);
}

bool DataController::IsDoneTutorial(std::string_view TutID) const { return core::Contains(gameData.Tutorials, TutID); }

void DataController::AddListIAP(std::string_view id) {
  // Has to be asked before the pack is counted below, which leaves the list no longer empty. The
  // daily count is cleared with each new day, while this list is kept.
  if (gameData.ListIAP.empty()) hooks.firstPackGranted();
  AddListIAPDaily(id);
  CountKey(gameData.ListIAP, id);
}

}  // namespace data
