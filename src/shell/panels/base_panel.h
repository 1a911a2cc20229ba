// A panel that can put itself on the stack of open panels. While a tutorial's panel is on top, no other changes it.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace shell {

enum class PanelType {
  none,
  mainMenu,
  salePack,
  setting,
  ItemMessagePanel,
  UnlockFurniture,
  ShopController,
  ItemDecoController,
  ChangeFurniture,
  SelectHouseController,
  LevelSelectorController,
  LanguagesPanel,
  RateUsController,
  StarterPackPanelController,
  DailyRewardController,
  IceCreamController,
  EnergyPanelController,
  CompleteRoomGiftPanel,
  NewRoomPanel,
  RewardPanelController,
  Tutorial,
  QuitGamePanel,
  UpgradeWithRubyPanel,
  GameController,
  Pause,
  LosePanelController,
  WinPanelController,
  FreeItemPanel,
  UseItemPanel,
  BuyOrWatchAdsItemPanel,
  GamePlayBuyRuby,
  RestaurantUnlockPanel,
  KeyPanelController,
  NotepadPanel,
  Sharing,
  VideosAdsPanel,
  quitSalePack,
  DailyOfferPanel,
};

class BasePanel : public engine::Component {
 public:
  shell::PanelType PanelType = shell::PanelType::none;

  // `none` keeps the panel's own type.
  virtual void OnShow(shell::PanelType type);
  virtual void OnHide();

  static bool IsShowing(shell::PanelType type);
  static engine::Ref<BasePanel> GetCurrentBasePanel();
  static void ClearStack() { CurrentUI().clear(); }

 private:
  // Panels that are gone drop off by themselves.
  static std::vector<engine::Ref<BasePanel>>& CurrentUI();
  static bool TutorialOnTop();
};

}  // namespace shell
