// The keeper of the furniture's skins: it has their prices, gives every piece a saved state, and applies skins. It also
// takes the player from anywhere to a piece in the restaurant. It lasts for the whole run.
#pragma once

#include "core/message.h"
#include "data/records/decoration.h"
#include "data/records/progress_rows.h"
#include "data/table.h"
#include "engine/scene/singleton.h"

namespace restaurant {

// In place of a skin in OnChangeFurnitureSkin: look at the piece, and show its applied skin.
inline constexpr int kNoNewSkin = -1;

class DecorationDataController : public engine::Singleton<DecorationDataController>, public core::IMessageHandle {
 public:
  static constexpr std::string_view FIRST_DECOR = "first_decor";
  static constexpr std::string_view REDECOR = "redecor";

  // Gives each piece of the table that lacks one a saved state.
  void LoadData();
  // Null when there is none. Do not keep it: the record can be replaced.
  data::DecorationState* GetDecorationState(int id) const;
  // The first row when the id has none.
  const data::DecorationData& GetDecorationData(int id) const;

  // Puts the piece back to owning only its free skins, with none applied.
  void UnlockDecoration(int id);
  // Owned or not. Saves. A skin that the piece lacks is logged and ignored.
  void SetDecorationSkin(int id, int skin, bool isTaskDecoration);

  // Looks at the piece of the current level.
  void FocusTask() { RunAsync(FocusLevelPiece()); }

  // Looks at the task's piece, and then opens its detail.
  void ShowTaskDetail(const data::GameTask& task) { RunAsync(OpenTaskDetail(task.TaskID)); }

  void Handle(const core::Message&) override { waitForLoading = false; }

 private:
  void OnStart() override { Run(ListenFromNextFrame()); }
  engine::Sequence ListenFromNextFrame();
  engine::Sequence GoToRestaurant();
  engine::Sequence FocusLevelPiece();
  engine::Sequence OpenTaskDetail(std::string taskId);
  void ReportChoice(int id, int skin);

  data::Table<data::DecorationCollection> dataDecorationCollection{"decoration_data"};
  bool waitForLoading = false;
};

inline DecorationDataController& Decorations() { return *DecorationDataController::Instance(); }

}  // namespace restaurant
