/*
 * Gives the rows of the furniture table a saved state, applies and reports skins, and runs the
 * coroutines that bring the player to a piece. A request to look at a piece ends in
 * OnChangeFurnitureSkin with kNoNewSkin, which the piece in the scene answers by moving the
 * camera. The coroutines first get from the merge scene to the decoration scene. OpenTaskDetail
 * then also waits until Handle clears waitForLoading on OnLoadingCompleted.
 */
#include "restaurant/decoration/decoration_data_controller.h"

#include <fmt/format.h>

#include "core/message_manager.h"
#include "data/data_controller.h"
#include "engine/services.h"
#include "online/api_controller.h"
#include "restaurant/tasks/task_detail_panel.h"
#include "shell/kit/theme.h"
#include "shell/scenes/scene_controller.h"

namespace restaurant {

using core::KeshMessageType;
using data::DecorationData;
using data::DecorationState;
using data::Hub;
using engine::Prefs;
using engine::Sequence;

namespace {

constexpr float kPollSeconds = 0.1f;
constexpr float kLookSeconds = 0.5f;

// Takes the touches over the whole screen at popup order, so nothing behind it can be pressed
// before the task's detail opens.
const engine::Template kBlocker{
    "Blocker", [](engine::Object& root) { root.Stretched().Touchable().Add<engine::Canvas>(kit::kPopupOrder); }};

void LookAt(std::string_view funitureID) {
  if (const auto choice = data::FurnitureChoice::Parse(funitureID)) {
    core::Send(KeshMessageType::OnChangeFurnitureSkin, choice->furniture, kNoNewSkin, false, false);
  }
}

}  // namespace

Sequence DecorationDataController::ListenFromNextFrame() {
  co_await engine::NextFrame();
  core::Subscribe(KeshMessageType::OnLoadingCompleted, *this);
}

void DecorationDataController::LoadData() {
  for (const DecorationData& row : dataDecorationCollection->decorationsCollection) {
    // Only missing rows are added, so saved progress stays and a second call adds nothing. Growing
    // the vector can move its records, which ends the life of pointers from GetDecorationState.
    if (!GetDecorationState(row.id)) Hub().gameData.decorationStates.emplace_back(row);
  }
}

DecorationState* DecorationDataController::GetDecorationState(int id) const {
  std::vector<DecorationState>& states = Hub().gameData.decorationStates;
  const auto found = std::ranges::find(states, id, &DecorationState::id);
  return found == states.end() ? nullptr : &*found;
}

const DecorationData& DecorationDataController::GetDecorationData(int id) const {
  const std::vector<DecorationData>& rows = dataDecorationCollection->decorationsCollection;
  const auto found = std::ranges::find(rows, id, &DecorationData::id);
  return found == rows.end() ? rows.at(0) : *found;
}

void DecorationDataController::UnlockDecoration(int id) {
  DecorationState* state = GetDecorationState(id);
  if (!state) return;
  const size_t skinCount = state->skins.size();
  state->skins = DecorationState(GetDecorationData(id)).skins;
  // Restores the former count after the skins are taken from a fresh state: 4 saved against 3
  // fresh gains one kOwned entry, and a longer fresh list is cut. Nothing is saved here.
  state->skins.resize(skinCount, DecorationState::kOwned);
}

void DecorationDataController::SetDecorationSkin(int id, int skin, bool isTaskDecoration) {
  DecorationState* state = GetDecorationState(id);
  if (!state) return;
  if (skin < 0 || skin >= std::ssize(state->skins)) {
    return engine::LogWarning("Furniture {} has no skin {}", id, skin);
  }
  // The state changes before the message goes out, so a listener that reads the saved skin gets
  // the new one.
  state->SetSkin(skin);
  core::Send(KeshMessageType::OnChangeFurnitureSkin, id, skin, true, isTaskDecoration);
  Hub().SaveData(true);
  ReportChoice(id, skin);
}

void DecorationDataController::ReportChoice(int id, int skin) {
  const std::string firstKey = fmt::format("{}{}", FIRST_DECOR, id), skinKey = fmt::format("{}{}{}", REDECOR, id, skin);
  const bool first = !Prefs().HasKey(firstKey);
  // A skin already stored under its key was reported before, so going back to it sends nothing.
  // The first choice for a piece always goes on.
  if (!first && Prefs().GetInt(skinKey, -1) == skin) return;
  Prefs().SetString(firstKey, "");
  Prefs().SetInt(skinKey, skin);
  Prefs().Save();
  online::APIController::Instance()->TrackFirstChoice(
      {fmt::format("1_{}_{}", id, skin), first ? "complete" : "reselect"});
}

Sequence DecorationDataController::GoToRestaurant() {
  const auto scenes = shell::SceneController::Instance();
  if (scenes->currentScene.name != shell::kMergeScene) co_return;
  scenes->LoadScene(shell::kDecorationScene, true, true);
  while (scenes->currentScene.name != shell::kDecorationScene) co_await engine::RealSeconds(kPollSeconds);
}

Sequence DecorationDataController::OpenTaskDetail(std::string taskId) {
  // Set before the scene change, because OnLoadingCompleted may arrive while GoToRestaurant is
  // still waiting. Set afterwards, the flag might never be cleared and the loop below would not
  // end.
  waitForLoading = shell::SceneController::Instance()->currentScene.name == shell::kMergeScene;
  co_await GoToRestaurant();
  // The task is looked up after each wait, since a scene change may have replaced the tables.
  const data::GameTask* task = Hub().GetGameTaskData(taskId);
  if (!task) co_return;
  LookAt(task->FunitureID);
  const engine::Ref blocker = engine::Instantiate(kBlocker);
  // In the restaurant there is no loading to wait for, so a fixed half second gives the camera
  // time to move.
  if (!waitForLoading) co_await engine::RealSeconds(kLookSeconds);
  while (waitForLoading) co_await engine::RealSeconds(kPollSeconds);
  // The blocker has gone with the restaurant if the player had just pressed Play.
  task = Hub().GetGameTaskData(taskId);
  if (!blocker || !task) co_return;
  TaskDetailPanel::Spawn(*task);
  blocker->Destroy();
}

Sequence DecorationDataController::FocusLevelPiece() {
  co_await GoToRestaurant();
  if (const auto* level = Hub().GetPlayerLevelData(Hub().Level())) LookAt(level->FunitureID);
}

}  // namespace restaurant
