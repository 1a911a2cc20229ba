// The board of the merge scene. It builds itself from the saved game, and every second runs the merge hint, the
// periodic save and the return of energy. It also keeps the queue's widget up to date and spots first-time moments.
#pragma once

#include "board/board_controller.h"
#include "tutorial/start.h"

namespace board {

class InventoryHolder;
class ItemInQueueController;

class GamePlayController : public BoardController, public core::ITimer {
 public:
  // Empty outside the merge scene.
  static inline engine::Ref<GamePlayController> instance;

  engine::Ref<InventoryHolder> BtnInventory;
  engine::Ref<engine::Object> goBtnTask;
  engine::Template HourglassCanvas;
  engine::Ref<ItemInQueueController> goInQueue;  // empty while nothing waits for this layout
  int AdjustStepConfigCount = 0;                 // merges since the last bubble

  engine::Sequence InitGameBoard();
  void InitInQueueItem();
  void EnableAllChestCanOpen(bool enable);
  // Hands out the next scripted drop of a generator family such as "1_2"; "" when there is none.
  std::string GetInitItemID(std::string_view RootID);
  Cells GetAllIHolerByItemID(std::string_view ID) const { return GetItemHoldersContainItem(ID); }
  Views GetAllItemsControllerByItemID(std::string_view ID) const;
  void RerangeIHChildIndex();

  using BoardController::SpawnItemController;
  engine::Ref<IItem> SpawnItemController(data::ItemPtr iid, IHolder& ih, engine::Vec2 position) override;
  void OnReShowInfo(const data::ItemPtr& iid) override;
  void OnShowInfo(data::ItemPtr iid) override;
  void OnTick() override;

  // Hints and first times: game_play_controller_hints.cpp.
  void CheckCanMerge() override;
  // On a full board with nothing to merge, points the way to the inventory.
  void CheckPassiveInventoryTutorial();
  void CheckTutorial205_7_1() { tutorial::StartOnce(tutorial::kGemPouch); }
  void Spawn202_4_5() { tutorial::StartOnce(tutorial::kBottledLightning); }
  void Spawn206_4_4() { tutorial::StartOnce(tutorial::kCrownJewel); }
  void Check206_4_3Tutorial();

 private:
  void OnAwake() override;
  void OnStart() override;
  void OnApplicationFocus(bool focused) override;

  // Answers the records that found no cell.
  data::ItemList PlaceSavedItems();
  void FinishBuilding(const data::ItemList& homeless);
  void SavePeriodically();
  void StopStaleHints();
  void IntroduceItem(const data::IngameItemData& item);
  // Once there are two free items of an id: marks its lesson done, and answers their cells if both are on this board.
  std::optional<std::pair<engine::Vec2, engine::Vec2>> FirstTwins(std::string_view ID);

  int countPostData = 0;  // periodic saves since the last that sent a cloud copy
};

// For the parts of the merge scene, which never outlive it.
inline GamePlayController& Board() { return *GamePlayController::instance; }

}  // namespace board
