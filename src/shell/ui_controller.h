// The UI hub of a playable scene: it grants rewards with a flying icon, opens the panels that many places ask for,
// slides the side menus in and out, and knows the spots on screen that other features aim at.
#pragma once

#include "data/records/ingame_item_data.h"
#include "data/records/progress_rows.h"
#include "engine/motion/animator.h"
#include "engine/scene/singleton.h"
#include "shell/rewards/grant.h"

namespace board {
class InfoDetailController;
class InventoryPanelController;
}  // namespace board

namespace shell {

class UIController : public engine::Singleton<UIController> {
 public:
  // The side menus; any may be unset. See SideMenu().
  engine::Ref<engine::Animator> AniRight, AniBotRight, AniBotLeft, AniTopRight, AniLeft;
  // The board sets these three, the restaurant its Play button.
  engine::Ref<engine::Object> tfInQueue, btnInventory, GridObject;
  engine::Ref<engine::Object> goBtnPlay;
  // Empty outside the merge scene.
  engine::Ref<board::InfoDetailController> InfoDetailController;
  engine::Ref<board::InventoryPanelController> InventoryPanelController;

  // Shows an item, or nothing, in the strip under the board.
  void OnShowInfo(data::ItemPtr iid);
  // Opens the merge-chain panel, in place of any that is open.
  void ShowLisItemByItemTypeID(std::string_view ID);

  // Grants one of a reward and flies its icon from `spawnPosition`.
  void SpawnReward(const std::string& rewardID, const engine::Object& spawnPosition, bool ajustSpawnPos);
  // Grants all that a served order pays. Without `tf` the flights start at the hub.
  void SpawnTaskReward(const data::GameTask& gameTask, const engine::Object* tf);
  // Only shows.
  void SpawnRewardExp(const engine::Object& spawnPosition, bool ajustSpawnPos);

  // These four report nothing to analytics.
  void SpawnRewardCoin(int value, const engine::Object& spawnPosition, bool ajustSpawnPos);
  void SpawnRewardGem(int value, const engine::Object& spawnPosition, bool ajustSpawnPos);
  void SpawnRewardEnergy(int value, const engine::Object& spawnPosition, bool ajustSpawnPos);
  void SpawnItemReward(const std::string& rewardID, const engine::Object& spawnPosition, bool ajustSpawnPos);

  // Opens the pop-up that pays for an item made for the first time.
  void ShowDiscoveryReward(const std::string& ItemID, int Level);

  void ShowBuyEnergy();

  engine::Ref<engine::Object> GetFlyAnimationTarget(int TypeItemID) const;
  // Where queued items fly in this scene.
  engine::Ref<engine::Object> QueueTarget() const { return tfInQueue ? tfInQueue : goBtnPlay; }

  // The top menu always stays, so its flag and its operations change nothing.
  void ShowAllMainMenuUI(bool ignoreTopMenu);
  void HideAllMainMenuUI(bool ignoreTopMenu);
  void SetUpUI() { ShowAllMainMenuUI(false); }
  void SetUpShopButton() {}
  void ShowTopMenu() {}
  void HideTopMenu() {}
  void ShowLeft() { Play(AniLeft, "LeftOn"); }
  void ShowRight() { Play(AniRight, "RightOn"); }
  void ShowBottomLeft() { Play(AniBotLeft, "BottomLeftOn"); }
  void ShowBottomRight() { Play(AniBotRight, "BottomRightOn"); }
  // The top right menu's states are called "TopLeftOn" and "TopLeftOff": that is their name, not a slip.
  void ShowTopRight() { Play(AniTopRight, "TopLeftOn"); }
  void HideLeft() { Play(AniLeft, "LeftOff"); }
  void HideRight() { Play(AniRight, "RightOff"); }
  void HideBottomLeft() { Play(AniBotLeft, "BottomLeftOff"); }
  void HideBottomRight() { Play(AniBotRight, "BottomRightOff"); }
  void HideTopRight() { Play(AniTopRight, "TopLeftOff"); }

 private:
  void OnStart() override { SetUpUI(); }
  static void Play(const engine::Ref<engine::Animator>& menu, std::string_view state);
  void GrantAndFly(const data::KeyValue& reward, const GrantRule& rule, const engine::Object& from, bool drifts);
  void FlyIcon(const Payout& payout, const engine::Object& from, bool drifts) const;
};

// Gives a side menu the states `name` + "On" and `name` + "Off", which slide it in from `away` and out again.
engine::Animator& SideMenu(engine::Object& menu, const std::string& name, engine::Vec2 away);

}  // namespace shell
