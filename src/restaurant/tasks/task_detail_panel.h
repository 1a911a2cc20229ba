// One task with what it asks for and what it pays, and its claim in the restaurant: the second road to finishing a
// task, after the order card. It pays once, and only if the items are still there.
#pragma once

#include "data/records/progress_rows.h"
#include "engine/graphics/label.h"

namespace restaurant {

class TaskDetailPanel : public engine::Component {
 public:
  engine::Ref<engine::Label> taskTitle;
  engine::Ref<engine::Label> unlockDescription;  // the level that a level task needs
  engine::Ref<engine::Object> claimBtn, playBtn, closeBtn, levelCondition;
  engine::Ref<engine::Object> conditions, rewards;  // the rows of icons
  const data::GameTask* task = nullptr;

  static TaskDetailPanel& Spawn(const data::GameTask& task);
  void Init(const data::GameTask& shown) { task = &shown; }

  void OnClickClaim();
  void OnClickPlay();
  void OnClickClose();

 private:
  void OnStart() override;
  void ShowButtons();
  engine::Sequence Claim();
  void RecordAsDone() const;
  void PayRewards() const;
};

}  // namespace restaurant
