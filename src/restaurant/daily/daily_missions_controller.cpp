/*
 * Holds the mission table and moves each mission's saved entry from 0 to its target and on to
 * claimed. Features report progress, rows and chests ask what may be claimed, and
 * CheckNotification passes the combined answer to every mission button found. A reset rebuilds the
 * entries from the table.
 */
#include "restaurant/daily/daily_missions_controller.h"

#include "data/data_controller.h"
#include "online/firebase_service_controller.h"
#include "restaurant/daily/daily_mission_btn.h"

namespace restaurant {

using data::DailyMissionsData;
using data::Hub;
using data::KeyValue;

void DailyMissionsController::PrepareGameData() { missions_.Load(online::CloudService().GetDailyMissions()); }

KeyValue* DailyMissionsController::GetDailyMissionsSave(int ID) {
  // The list is filled on first use. Testing the table as well prevents endless recursion: the
  // reset counts a mission, which comes back here, and with an empty table the list might still be
  // empty.
  if (Hub().gameData.ListDailyMission.empty() && !Datas().empty()) ReSetDailyMissions();
  return data::FindKey(Hub().gameData.ListDailyMission, std::to_string(ID));
}

void DailyMissionsController::OnAddDailyMissionsDataValue(int ID, int value) {
  const DailyMissionsData* row = GetDailyMissionsData(ID);
  KeyValue* entry = GetDailyMissionsSave(ID);
  if (!row || !entry || entry->GetValueToInt() == kClaimed) return;
  // The sum is made in 64 bits and capped: at 8 of 10, adding 5 stores 10, not 13.
  entry->Value = std::to_string(std::min<int64_t>(int64_t{entry->GetValueToInt()} + value, row->Count));
  CheckNotification();
}

void DailyMissionsController::ReSetDailyMissions() {
  data::GameData& record = Hub().gameData;
  record.DailyMissionMilstone = 0;
  record.ResetListDailyMission();
  for (const DailyMissionsData& row : Datas()) record.ListDailyMission.push_back({std::to_string(row.ID), "0"});
  // Counted last, because the entry it changes has just been created.
  OnAddDailyMissionsDataValue(mission::kComeBack, 1);
}

bool DailyMissionsController::CanClaim(int ID) {
  const DailyMissionsData* row = GetDailyMissionsData(ID);
  const KeyValue* entry = GetDailyMissionsSave(ID);
  return row && entry && entry->GetValueToInt() != kClaimed && entry->GetValueToInt() >= row->Count;
}

int DailyMissionsController::ClaimedCount() const {
  return static_cast<int>(std::ranges::count(Hub().gameData.ListDailyMission, kClaimed, &KeyValue::GetValueToInt));
}

bool DailyMissionsController::CanOpenChest(int index) const {
  // Five claimed missions give 5 / 2 = 2, so chests 0 and 1 are earned. With one already opened,
  // only chest 1 passes.
  return index == Hub().gameData.DailyMissionMilstone && index < ClaimedCount() / kMissionsPerChest;
}

bool DailyMissionsController::CheckNotification() {
  const bool waiting =
      std::ranges::any_of(Datas(), [this](const DailyMissionsData& row) { return CanClaim(row.ID); }) ||
      CanOpenChest(Hub().gameData.DailyMissionMilstone);
  SetActiveNotification(waiting);
  return waiting;
}

void DailyMissionsController::SetActiveNotification(bool active) {
  for (const auto& button : engine::FindAll<DailyMissionBtn>()) button->SetActiveNotification(active);
}

}  // namespace restaurant
