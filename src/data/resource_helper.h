// The registry of the scene on show: where its views find the board, their templates and their pictures. The scene's
// builder fills it. It also holds what the consumable items are worth, which is the same in every scene.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/singleton.h"

namespace engine {
struct SkeletonData;
}
namespace board {
class BoardController;
class GamePlayState;
}  // namespace board
namespace shell {
class CheatController;
}

namespace data {

// What each level of a consumable family pays.
struct RewardTable {
  std::array<int, 6> amounts;

  // 0 for a level that the family lacks.
  constexpr int ForLevel(int level) const {
    return level >= 1 && level <= std::ssize(amounts) ? amounts[level - 1] : 0;
  }
};

class ResourceHelper : public engine::Singleton<ResourceHelper> {
 public:
  using Figure = std::shared_ptr<const engine::SkeletonData>;

  static constexpr RewardTable EnergyItem{{1, 6, 15, 40, 100}};
  static constexpr RewardTable GoldItem{{1, 3, 8, 20, 50, 120}};
  static constexpr RewardTable GemItem{{1, 3, 7, 16}};
  static constexpr RewardTable InventorySlot{{1}};
  // These two are seconds.
  static constexpr RewardTable TimeSipItem{{30, 60, 120, 240, 480}};
  static constexpr RewardTable UnlimitedEnergyItem{{300, 600, 900, 1800, 3600, 7200}};

  engine::Ref<board::GamePlayState> GamePlayState;
  engine::Ref<board::BoardController> BoardController;
  engine::Ref<shell::CheatController> cc;

  std::vector<std::string> statusPictures;
  engine::Template pfItemInQueue, pfItemDoneTask, pfSubTypeMarker, pfGeneratorMarker, pfContainerEffect;
  std::vector<engine::Template> ItemsEffect;  // by ITEM_EFFECT
  std::vector<std::string> EffectItemHightLightBlue;
  std::vector<Figure> SDACustomer, SDACustomerDaily;

  // As it stood when the scene began.
  bool IsDoneTask0_1_12 = false;

  bool CanEffectItemHightLightBlue(std::string_view ID) const;
  // Any number picks a customer: the lists wrap round. Null when the scene has none.
  Figure GetSkeletonDataAssetCustomer(int ID) const;
  Figure GetSkeletonDataAssetCustomerDaily(int ID) const;

 private:
  void OnRegistration() override;
};

}  // namespace data
