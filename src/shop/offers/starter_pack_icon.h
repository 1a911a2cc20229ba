// Decides which pack is on offer, opens its panel and keeps its clock: first one of the two starter packs, then the
// progress packs in turn. It also makes the offers that a full inventory and a needed item call for.
// Each playable scene has one.
#pragma once

#include "core/message.h"
#include "data/records/item_rows.h"
#include "engine/scene/singleton.h"
#include "shell/kit/countdown.h"

namespace shop {

class StarterPackIcon : public engine::Singleton<StarterPackIcon>, public core::IMessageHandle {
 public:
  static constexpr std::array<std::string_view, 2> packIds{"tavrel.merge.lirra.newstarter1",
                                                           "tavrel.merge.lirra.newstarter2"};
  static constexpr std::array saleValues{75, 90};

  std::vector<engine::Template> starterPanels, miniStarterPacks;
  std::vector<engine::Template> progressPanels, miniProgressPacks;
  std::vector<engine::Template> inventoryPanels, itemPanels;
  engine::Template defaultMiniPack;

  // The board's copy has none of the widgets below, and ignores messages.
  bool isInMergePlay = false;
  engine::Ref<engine::Object> StarterpackBtn, ClockCountDown;
  std::vector<engine::Ref<engine::Object>> ProgressBtn;
  engine::Ref<engine::Label> saleText;
  engine::Ref<kit::Countdown> coundownText;

  static bool IsStarterPackActive();
  static bool IsPackActive();
  // Which of the two starter packs has its turn.
  static size_t GetActivePack();
  static bool IsBuyProgressPack(std::string_view pId);

  // Opens the pack on offer, if there is one.
  void OnClick(std::function<void()> callbackWhenClose);
  void OnClickOpen() { OnClick({}); }
  void OnBtnProgressPackClick(size_t packNo) { engine::Instantiate(progressPanels.at(packNo)); }
  void CheckOpenPanelStater();
  bool SpwanMiniPack(engine::Object& parent);
  void SpawnInventoryPack();
  void SpawnItemPack(const data::ItemDataBase& idb);

  void Handle(const core::Message&) override { Refresh(); }

 private:
  void OnSecondInstance() override { Owner().Destroy(); }
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();
  void SetClockStarterPack();
  void SetProgressPack();
  // The starter template or the progress template whose turn it is; null when no pack is on offer.
  static const engine::Template* OnOffer(const std::vector<engine::Template>& starters,
                                         const std::vector<engine::Template>& progress);
};

// These three go through the scene's icon, if it has one. The first answers whether it opened anything.
bool OpenPackOnOffer();
void OfferInventoryPack();
// Puts a banner in the holder and shows it. A scene without an icon hides the holder.
void OfferMiniPack(engine::Object& holder);

}  // namespace shop
