// The whole game, on the board, with the moves that the shop's tests keep making.
#pragma once

#include <gmock/gmock.h>

#include "data/data_controller.h"
#include "engine/services.h"
#include "playtest/screen.h"
#include "shop/packs/iap_pack_helper.h"
#include "shop/panel/shop_panel_controller.h"
#include "support/game.h"

namespace test {

class ShopRig : public Game {
 public:
  explicit ShopRig(const GameStart& start = {.level = 10}) : Game(start) {}

  void AwaitAndTap(std::string_view target) {
    Await(target);
    Tap(target);
  }

  void OpenShop(std::string_view section) {
    shop::ShopPanelController::Spawn(section);
    Wait(0.5);
  }

  void Approve() { AwaitAndTap("StoreApprove"); }

  void TakeReward() {
    AwaitAndTap("RewardPanel/OnClickClose");
    WaitUntil([] { return !engine::Root().Find("RewardPanel"); }, "the reward to be over");
  }

  // Buys what the panel, banner or card of that name sells.
  void BuyPack(const std::string& seller) {
    AwaitAndTap(seller + "/OnClickBuy");
    Approve();
    TakeReward();
  }

  static int Queued(std::string_view itemId) {
    return static_cast<int>(
        std::ranges::count(data::Hub().gameData.ListItemInQueue, itemId, &data::IngameItemData::ID));
  }

  static int MissionProgress(int id) {
    return data::FindKey(data::Hub().gameData.ListDailyMission, std::to_string(id))->GetValueToInt();
  }
};

}  // namespace test
