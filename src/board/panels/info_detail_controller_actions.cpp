/*
 * Carries out the strip's buttons: checks the item, takes a payment or plays a video, then changes
 * the item, its view and the player's data, and tells the rest of the game. View guards the
 * actions that need the item on the board, while undo, which needs it gone, goes by the sold
 * notice. Gem purchases pass through PayGems before the item is changed. Video rewards arrive
 * later, so their callbacks hold the item itself and look up its view again, because the selection
 * may have moved on by then.
 */
#include "ads/ad_routines.h"
#include "ads/lucky/lucky_prize.h"
#include "board/game_play_controller.h"
#include "board/game_play_state.h"
#include "board/items/item_controller.h"
#include "board/items/item_view.h"
#include "board/panels/info_detail_controller.h"
#include "core/audio/audio_controller.h"
#include "data/data_controller.h"
#include "engine/localisation.h"
#include "engine/services.h"
#include "online/firebase_service_controller.h"
#include "online/push_notification_controller.h"
#include "restaurant/daily/daily_missions_controller.h"
#include "shell/rewards/reward_panel_controller.h"
#include "shell/top_bar/top_bar_controller.h"
#include "shell/ui_controller.h"
#include "shop/payment.h"

namespace board {
namespace {

using ads::RewardedVideo;
using core::KeshMessageType;
using data::Hub;
using data::IngameItemData;
using data::ItemPtr;
using engine::Ref;
using online::CloudService;

// Only the odds that a video earns ever pay gems.
constexpr ads::LuckyOdds kOddsForAVideo{.gemsBelow = 15, .coinsBelow = 55, .energyBelow = 95, .mostEnergy = 21};
constexpr ads::LuckyOdds kOddsForGems{.gemsBelow = 0, .coinsBelow = 45, .energyBelow = 90, .mostEnergy = 21};
// A video that fails to show never answers, and must not keep its bubble for ever.
constexpr double kLongestVideoSeconds = 120;

Ref<IItem> ViewOf(const ItemPtr& item) { return Board().GetItemController(item->InstanceID); }

// Moves a stamp back by a whole period. Answers how much of the period has then passed.
float SkipPeriod(double& stamp, int period) {
  // With a period of 600 and a stamp 200 seconds old, the stamp becomes 800 seconds old and the
  // answer is about 1.33. A zero period answers 1, which avoids dividing by zero.
  stamp -= period;
  return period == 0 ? 1 : static_cast<float>((core::TimerNow() - stamp) / period);
}

}  // namespace

Ref<IItem> InfoDetailController::View() const { return idb ? ViewOf(iid) : nullptr; }

void InfoDetailController::OnBtnConfirmSellClick() {
  if (!View()) return;
  HideAllButton();
  UndoSell->SetActive(true);
  BtnUndo->SetActive(true);
  txtInfoDes->Owner().SetActive(false);
  // Removal uses this same handler, so an item worth nothing skips the gold, the log and the coin
  // effect.
  if (const int price = idb->SellPrice; price > 0) {
    Hub().AddGold(price);
    CloudService().LogEarn("coin", price, "coin_earn_item_sell");
    engine::Find<shell::TopBarController>()->SpawnEarnGoldEffect(Owner().ScreenPosition(), price);
  }
  // iid is not cleared here, because undo needs it to put the item back.
  Board().DestroyItem(iid);
  Board().CheckSubTypeDrop();
  State().CheckTaskNotification();
}

void InfoDetailController::OnBtnUndoSellClick() {
  // ResetData hides the notice, so a sale can be undone only until the strip is next set up.
  if (!UndoSell->ActiveSelf()) return;
  const int price = idb->SellPrice;
  if (Hub().Gold() < price) return State().ShowNotification(engine::Translate("noti_cant_undo"));
  Hub().AddGold(-price);
  if (price > 0) CloudService().LogSpend("coin", price, "coin_spend_undo_sell");
  core::Send(KeshMessageType::OnDataChange);

  // The item is copied out first, since SetUpData clears iid. It then goes to its old cell, to a
  // random empty one if that is taken, or to the queue if no cell is empty.
  const ItemPtr item = iid;
  SetUpData(nullptr);
  Ref<IHolder> cell = Board().GetItemHolder(item->Point);
  if (!cell->IsEmptyHolder()) cell = Board().GetRandomEmptyItemHolder();
  if (!cell) return Hub().AddItemInQueue(item, true);
  if (const Ref<IItem> view = Board().SpawnItemController(item, *cell, cell->GetPosition())) view->OnSelectItem(true);
  State().CheckTaskNotification();
}

void InfoDetailController::OnBtnUseType4Click() {
  if (const Ref<IItem> view = View()) view->OnSelectItem(true);
  State().CheckTaskNotification();
}

void InfoDetailController::OnBtnInfoClick() {
  if (iid) shell::UIController::Instance()->ShowLisItemByItemTypeID(iid->ID);
}

void InfoDetailController::OnBtnBtnOpenChestClick() {
  const Ref<IItem> view = View();
  if (!view || !IsClosedChest(*iid, *idb)) return;
  iid->UnlockStart = IngameItemData::kUnlocking;
  iid->DropItemTimeStamp = core::TimerNow();
  Hub().SetCurrentUnlockChest(iid->InstanceID);
  view->ReSetUpData();
  view->GetITimer().OnTick();
  ResetData();
  State().CheckTaskNotification();
}

bool InfoDetailController::PayGems(int price, std::string_view source) {
  // A tutorial's price ends with the first attempt to pay, whether or not it succeeds.
  isDoingTut = false;
  if (Hub().Gem() < price) {
    shop::NotEnoughGem();
    return false;
  }
  Hub().AddGem(-price);
  CloudService().LogSpend("gem", std::max(1, price), source);
  core::Send(KeshMessageType::OnDataChange);
  return true;
}

void InfoDetailController::OnClickBtnRechargeOrBtnSpeedUp() {
  const Ref<IItem> view = View();
  // PayGems stands last because it takes the gems; put earlier, it could charge for an item that
  // cannot be hurried.
  if (!view || !CanBeHurried(*iid, *idb) || !PayGems(Cost, "gem_spend_speedUp")) return;
  HurryUp(*view);
  State().CheckTaskNotification();
}

void InfoDetailController::HurryUp(IItem& view) {
  // These tests follow one another rather than exclude each other, so one payment refills an item
  // in each way that it is spent.
  if (IsOpeningChest(*iid, *idb)) {
    iid->CurrentItemCandrop = idb->MaxItemCanDrop();
    iid->UnlockStart = IngameItemData::kOpen;
    Hub().SetCurrentUnlockChest("");
  }
  if (IsSpentGenerator(*iid, *idb)) {
    iid->CurrentItemCandrop = idb->NumberDropPerStack;
    iid->DropItemTimeStamp = core::TimerNow();
    iid->Stack = 1;
    online::PushNotificationController::Instance()->ReSetNoti_ItemRecharged();
  }
  if (IsSpentAutoDropper(*iid, *idb)) {
    iid->CurrentSubTypeItemCandrop = idb->DropPerStackSubType;
    iid->SubTypeDropTimeStamp = core::TimerNow();
    iid->StackSubType = 1;
    Board().CheckSubTypeDrop();
  }
  view.DoAddTimeAnimation(1);
  view.CheckCanDropItem();
}

void InfoDetailController::OnBtnSpeedAdsClick() {
  if (!View()) return;
  ads::ShowRewardedVideo(*this, {.placement = kRechargeAd,
                                 .delay = RewardedVideo::Delay::kNone,
                                 .record = RewardedVideo::Record::kAfterGrant,
                                 .grant = Bind([this, item = iid] { RechargeByVideo(item); })});
}

// The item's next tick finds a whole period gone by, and credits it.
void InfoDetailController::RechargeByVideo(const ItemPtr& item) {
  // The row is looked up for this item, as idb may describe another one by now.
  const data::ItemDataBase& row = *Hub().GetItemDataBase(item->ID);
  float progress = 0;
  if (IsSpentGenerator(*item, row)) progress = SkipPeriod(item->DropItemTimeStamp, row.StackRecharge);
  if (IsSpentAutoDropper(*item, row)) progress = SkipPeriod(item->SubTypeDropTimeStamp, row.SubTypeRecharge);
  Hub().gameData.AdsSpeedUpTimeStamp = core::TimerNow();
  if (const Ref<IItem> view = ViewOf(item); view && progress > 0) view->DoAddTimeAnimation(progress);
  if (item != iid) return;
  // A progress of 0 means that the item was no longer spent when the reward came, so the strip is
  // drawn afresh. From 1 up, both buttons go and the refill is left to the item's tick.
  if (progress < 1) return ResetData();
  SetActiveBtnRechargeAds(false);
  SetActiveBtnRechargeOrSpeedUp(false);
}

void InfoDetailController::OnBtnUnlockClick() {
  if (!View()) return;
  if (iid->ITEM_STATUS == ITEM_STATUS::COBWEBBED) {
    if (PayGems(UnlockCost, "gem_spend_coweb_break")) FreeCobweb(iid);
    return;
  }
  if (!IsBubble(*iid) || !PayGems(UnlockCost, "gem_spend_bubble_break")) return;
  if (iid->ID != kLuckyGiftItem) return FreeBubble(iid);
  isAdsUnlockLuckyGift = false;
  // OnEarnLuckyGift takes a reference and clears iid on the way, so it is given a copy that keeps
  // the gift alive.
  OnEarnLuckyGift(ItemPtr(iid));
}

std::function<void()> InfoDetailController::HoldBubble() {
  View()->SetWatchingAdsBubble(true);
  // The view is looked up when the hold ends, as the bubble may be gone by then. This can run
  // twice, since the timer below still fires after a skip, and the second run merely sets the same
  // flag again.
  const auto letGo = [bubble = iid] {
    if (const Ref<IItem> view = ViewOf(bubble)) view->SetWatchingAdsBubble(false);
  };
  AfterGameSeconds(kLongestVideoSeconds, letGo);
  return letGo;
}

void InfoDetailController::OnBtnUnlockBubbleAdsClick() {
  if (!View() || !ads::Ads().IsRewardVideoAdsReady()) return;
  const auto onEarned = [this, bubble = iid] {
    isAdsUnlockLuckyGift = true;
    if (bubble == iid) HideAllButton();
  };
  // HoldBubble runs while the arguments are built, so the bubble is held before the video starts.
  // What it returns lets go if the video is skipped.
  ads::ShowRewardedVideo(*this, {.placement = kBubbleAd,
                                 .onEarned = onEarned,
                                 .grant = Bind([this, bubble = iid] { FreeBubble(bubble); }),
                                 .onSkipped = HoldBubble()});
}

void InfoDetailController::FreeBubble(const ItemPtr& bubble) {
  const Ref<IItem> view = ViewOf(bubble);
  // The bubble may have burst or been freed while a video played; then nothing is counted or
  // changed.
  if (!view || !IsBubble(*bubble)) return;
  core::PlaySound("sfx_bubble_get");
  ItemController::AllowAnotherBubble(bubble->ID);
  restaurant::CountMission(restaurant::mission::kOpenBubble);
  Hub().RemoveListBubbleID(bubble->ID);
  BurstFoam(view->GetTransform());
  SetFree(bubble, *view);
}

// Unlike a bubble, a cobweb counts for no mission and was never on the list of bubbles.
void InfoDetailController::FreeCobweb(const ItemPtr& item) {
  const Ref<IItem> view = ViewOf(item);
  if (!view) return;
  core::PlaySound("sfx_cowebbed_break");
  BurstSparkles(view->GetTransform());
  SetFree(item, *view);
}

void InfoDetailController::SetFree(const ItemPtr& item, IItem& view) {
  // The status must change before ReSetUpData runs, which reads it to choose between the bubble's
  // or cobweb's display and the ordinary actions.
  item->ITEM_STATUS = ITEM_STATUS::NONE;
  view.SetUpData(item);
  view.DOSpawnAnimation();
  view.SetActiveItemEff(ITEM_EFFECT::goSelected, Board().CurrentSelectedItem == &view);
  ReSetUpData(item);
  core::Send(KeshMessageType::OnItemOnBoardChange);
  State().CheckTaskNotification();
}

void InfoDetailController::OnClickUnlockLuckyGift() {
  if (!View() || !ads::Ads().IsRewardVideoAdsReady()) return;
  ads::ShowRewardedVideo(*this, {.delay = RewardedVideo::Delay::kNone,
                                 .record = RewardedVideo::Record::kNever,
                                 .grant = Bind([this, gift = iid] { OnEarnLuckyGift(gift); }),
                                 .onSkipped = HoldBubble()});
}

void InfoDetailController::OnEarnLuckyGift(const ItemPtr& gift) {
  RunAsync(DelayEarnLuckyGift());
  core::PlaySound("sfx_bubble_get");
  ItemController::AllowAnotherBubble(gift->ID);
  if (const Ref<IItem> view = ViewOf(gift)) view->OnRemove();
  CheckResetWhenDestroyItemFinishTask(gift->InstanceID);
  Board().CheckSubTypeDrop();
  restaurant::CountMission(restaurant::mission::kOpenBubble);
  State().CheckTaskNotification();
}

engine::Sequence InfoDetailController::DelayEarnLuckyGift() {
  // Waiting a frame lets OnEarnLuckyGift finish removing the gift before the prize is given.
  // isAdsUnlockLuckyGift is read after the wait, so it must still hold then.
  co_await engine::NextFrame();
  ads::GiveLuckyGift(std::string(ItemController::LUCKY_GIFT_ADS_NAME),
                     isAdsUnlockLuckyGift ? kOddsForAVideo : kOddsForGems);
}

}  // namespace board
