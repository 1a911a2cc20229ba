// The strip under the board. It describes the selected item and offers what can be done with it: sell and undo, use,
// open, hurry, and free from a bubble. It can also free a cobweb for gems, though none of its buttons offers that.
// A video's reward goes to the item it was started for, whatever shows by then.
#pragma once

#include "board/items/item.h"
#include "engine/graphics/label.h"

namespace board {

class InfoDetailController : public engine::Component, public core::ITimer {
 public:
  using Widget = engine::Ref<engine::Object>;
  using Text = engine::Ref<engine::Label>;

  Widget BtnSell, BtnSell2, BtnRemove, BtnUndo, BtnUseType4, BtnOpenChest, BtnInfoDetail;
  Widget btnRechargeOrSpeedUp, btnRechargeAds, btnUnlock, btnUnlockBubbleAds, btnUnlockLuckyGifGem,
      BtnAdsUnlockLuckyGift;
  Widget IntroduceText, Info, UndoSell;
  Text txtInfoName, txtInfoDes, txtSellPreice, txtSellPreice1, txtOpenTime, txtSpeedUpCost, txtBtnSpeedUpTitle;
  Text txtUnlockCost, txtbtnUnlockCooldown, bubbleAdsCountDownText, txtAdsUnlockLuckyGiftCountDown,
      txtUnlockLuckyGiftCost;

  // Null shows the introduction.
  void SetUpData(data::ItemPtr item);
  // These two act only when it is the item on show.
  void ReSetUpData(const data::ItemPtr& item);
  void CheckResetWhenDestroyItemFinishTask(std::string_view instanceID);
  void ResetData();
  // Pulses whichever recharge button is on offer.
  void DoEffectBtnRecharge();
  void OnTick() override;

  // Actions: info_detail_controller_actions.cpp. Each does nothing unless the item on show allows it.
  void OnBtnSellClick() { OnBtnConfirmSellClick(); }
  void OnBtnConfirmSellClick();
  void OnBtnUndoSellClick();
  void OnBtnUseType4Click();
  void OnBtnInfoClick();
  void OnBtnBtnOpenChestClick();
  void OnClickBtnRechargeOrBtnSpeedUp();
  void OnBtnSpeedAdsClick();
  void OnBtnUnlockClick();
  void OnBtnUnlockBubbleAdsClick();
  void OnClickUnlockLuckyGift();

 private:
  static constexpr char kRechargeAd[] = "Ad_ItemRecharge";
  static constexpr char kBubbleAd[] = "Ad_Bubble";

  void OnStart() override;
  void HideAllButton();
  std::string Name() const;
  std::string Description() const;
  void OfferLuckyGift();
  void OfferBubble();
  void PriceCobweb();
  void OfferActions();
  void OfferDisposal();
  void OfferRecharge(std::string_view titleKey, int price);
  void ChooseRechargeButton();
  void CheckRechargeTutorial();
  void SetActiveBtnRechargeOrSpeedUp(bool active) {
    SetActiveRechargeButton(*btnRechargeOrSpeedUp, isDoRechargeOrSpeedUpEffect, active);
  }
  void SetActiveBtnRechargeAds(bool active) { SetActiveRechargeButton(*btnRechargeAds, isDoRechargeAds, active); }
  // Showing a button that already shows pulses it, unless it is pulsing already.
  void SetActiveRechargeButton(engine::Object& button, bool& pulsing, bool active);
  // 0 shows as free.
  void SetSpeedUpCost(int gems);
  int ChargePrice() const;
  double SecondsToCharge() const;
  void ShowBubbleCountdown();

  // Empty when nothing shows, or the item has been sold.
  engine::Ref<IItem> View() const;
  bool PayGems(int price, std::string_view source);
  void HurryUp(IItem& view);
  void RechargeByVideo(const data::ItemPtr& item);
  // Keeps the bubble on show from bursting, and answers how to let go of it.
  std::function<void()> HoldBubble();
  void FreeBubble(const data::ItemPtr& bubble);
  void FreeCobweb(const data::ItemPtr& item);
  // Shows a bubble or cobweb's item, free now.
  void SetFree(const data::ItemPtr& item, IItem& view);
  void OnEarnLuckyGift(const data::ItemPtr& gift);
  engine::Sequence DelayEarnLuckyGift();

  data::ItemPtr iid;
  const data::ItemDataBase* idb = nullptr;
  int Cost = 0, UnlockCost = 0;  // gems, to speed up and to unlock
  bool isDoingTut = false;       // a tutorial's price is showing
  bool isAdsUnlockLuckyGift = false;
  bool isDoRechargeOrSpeedUpEffect = false, isDoRechargeAds = false;  // the button is pulsing
};

}  // namespace board
