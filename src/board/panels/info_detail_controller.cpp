/*
 * Decides what the strip says and which buttons it shows for the selected item, and keeps the
 * times and prices on them current. SetUpData stores the item, then ResetData looks up its data
 * row, hides the buttons and takes one path: bubble or gift, cobweb, or ordinary item. Where that
 * path sets a price it writes Cost or UnlockCost, which the click handlers later charge, so a
 * label and its field must change together. OnTick refreshes the strip between resets. isDoingTut
 * marks a price set by a tutorial and lasts until another item is set or a payment is tried.
 */
#include "board/panels/info_detail_controller.h"

#include <fmt/core.h>

#include "ads/ad_routines.h"
#include "board/game_play_controller.h"
#include "board/items/item_controller.h"
#include "board/rules/prices.h"
#include "data/data_controller.h"
#include "engine/localisation.h"
#include "online/firebase_service_controller.h"
#include "tutorial/start.h"

namespace board {
namespace {

using data::Hub;
using engine::Object;
using engine::Translate;
namespace item_type = data::item_type;

constexpr int kSpeedUpLevel = 4, kVideoLevel = 4, kSellLevel = 5, kPaidBubbleLevel = 7;
constexpr int kDearestBubbleForVideo = 8;
// The extra second keeps the countdown above zero at the end: when kBubbleSeconds have passed, one
// second is still left on the label.
constexpr int kBubbleCountdown = BaseItemController::kBubbleSeconds + 1;
constexpr std::string_view kRechargeTutorialItem = "4_2_4";

bool VideoAvailable(std::string_view placement) {
  return ads::Ads().CanShowAdsWithQuota(placement) && ads::Ads().IsRewardVideoAdsReady();
}

// Whether a video may stand beside a price, or in its place. Reports that one was on offer.
bool ConsiderVideo(const std::string& placement) {
  if (!Hub().IsDoneTutorial(tutorial::kRecharge) || !ads::CanOfferVideo(placement)) return false;
  online::CloudService().LogEvent("ads_show", {{"source", placement}});
  return Hub().Level() >= kVideoLevel;
}

void ShowPrice(engine::Label& label, int gems) {
  if (gems == 0) return label.SetKey("txt_free");
  label.SetText(std::to_string(gems));
}

std::string TimeText(double seconds) { return core::ToolHelper::GetTextTime(seconds, true); }

}  // namespace

void InfoDetailController::OnStart() {
  core::GlobalTimer::Instance()->SubcribeITimer(this);
  ResetData();
}

void InfoDetailController::SetUpData(data::ItemPtr item) {
  // A tutorial's price belongs to the item it was shown for.
  if (item != iid) isDoingTut = false;
  iid = std::move(item);
  ResetData();
}

void InfoDetailController::ReSetUpData(const data::ItemPtr& item) {
  if (item == iid) ResetData();
}

void InfoDetailController::CheckResetWhenDestroyItemFinishTask(std::string_view instanceID) {
  if (iid && iid->InstanceID == instanceID) SetUpData(nullptr);
}

void InfoDetailController::HideAllButton() {
  for (const Widget& button :
       {BtnSell, BtnSell2, BtnRemove, BtnUndo, BtnUseType4, BtnOpenChest, btnRechargeOrSpeedUp, btnRechargeAds,
        btnUnlock, btnUnlockBubbleAds, btnUnlockLuckyGifGem, BtnAdsUnlockLuckyGift}) {
    button->SetActive(false);
  }
}

void InfoDetailController::ResetData() {
  // OnTick and View take a null idb to mean that nothing is on show, so it must be renewed
  // whenever iid changes.
  idb = iid ? Hub().GetItemDataBase(iid->ID) : nullptr;
  HideAllButton();
  UndoSell->SetActive(false);
  IntroduceText->SetActive(!idb);
  Info->SetActive(idb);
  const bool cobwebbed = idb && iid->ITEM_STATUS == ITEM_STATUS::COBWEBBED;
  BtnInfoDetail->SetActive(idb && !cobwebbed);
  if (!idb) return;

  txtInfoName->SetText(Name());
  txtInfoDes->SetText(Description());
  // Selling hides the description to make room for the sold notice, so it has to be brought back
  // here.
  txtInfoDes->Owner().SetActive(true);
  if (IsBubble(*iid)) return iid->ID == kLuckyGiftItem ? OfferLuckyGift() : OfferBubble();
  if (cobwebbed) return PriceCobweb();
  OfferActions();
}

std::string InfoDetailController::Name() const {
  const std::string name = Translate("name_" + iid->ID);
  if (Hub().GetCurrentUnlockItemLevel(idb->ItemTypeID) < 2) return name;
  return fmt::format("{} <color=#BC9072>({} {})</color>", name, engine::TranslateOr("txt_info_level", "Level:"),
                     idb->ItemLevel);
}

std::string InfoDetailController::Description() const {
  std::string text = engine::TranslateOr("des_" + iid->ID, "");
  const auto add = [&text](std::string_view key) { text += ' ' + Translate(key); };
  if (iid->ITEM_STATUS == ITEM_STATUS::COBWEBBED) {
    add("txt_info_cowebb");
    add("txt_info_cowebb_can_merge");
  } else if (IsBubble(*iid)) {
    if (iid->ID != kLuckyGiftItem) add("txt_info_bubble");
  } else {
    const bool drops = idb->CanDropItem() || idb->ItemType == item_type::kChest;
    if (drops && iid->CurrentItemCandrop > 0) add("txt_info_can_drop");
    if (IsSpentGenerator(*iid, *idb)) add("txt_info_recharge");
    if (IsClosedChest(*iid, *idb) && !Hub().gameData.CurrentUnlockChest.empty())
      text = Translate("txt_info_open_1_chest");
    add(idb->Merges() ? "txt_info_can_merge" : "txt_info_cannot_merge");
  }
  return text;
}

void InfoDetailController::OfferLuckyGift() {
  BtnInfoDetail->SetActive(false);
  btnUnlockLuckyGifGem->SetActive(true);
  UnlockCost = kLuckyGiftGems;
  ShowPrice(*txtUnlockLuckyGiftCost, UnlockCost);
  ShowBubbleCountdown();
  if (BtnAdsUnlockLuckyGift->ActiveSelf()) online::CloudService().LogAdsShow(ItemController::LUCKY_GIFT_ADS_NAME);
}

void InfoDetailController::OfferBubble() {
  // Below level 7, or before the bubble tutorial is done, the bubble costs nothing and gets no
  // video. From level 7 with the tutorial done, a price of 8 can have a video beside it and a
  // price of 9 cannot.
  const bool free = !Hub().IsDoneTutorial(tutorial::kBubble) || Hub().Level() < kPaidBubbleLevel;
  isDoingTut |= free;
  UnlockCost = free ? 0 : BubblePrice(*idb);
  ShowPrice(*txtUnlockCost, UnlockCost);
  btnUnlock->SetActive(true);
  // ConsiderVideo comes last because it logs an offer, and a bubble that is free or too dear must
  // not count as one.
  btnUnlockBubbleAds->SetActive(!isDoingTut && UnlockCost <= kDearestBubbleForVideo && ConsiderVideo(kBubbleAd));
  ShowBubbleCountdown();
}

// A cobweb goes when its twin is merged onto it. The price is kept ready for an unlock, which no button offers.
void InfoDetailController::PriceCobweb() {
  UnlockCost = CobwebPrice(*idb);
  ShowPrice(*txtUnlockCost, UnlockCost);
  txtbtnUnlockCooldown->SetKey("txt_Unlock");
}

void InfoDetailController::ShowBubbleCountdown() {
  const std::string time = TimeText(kBubbleCountdown - (core::TimerNow() - iid->BubbleTimeStamp));
  for (const Text& label : {txtbtnUnlockCooldown, bubbleAdsCountDownText, txtAdsUnlockLuckyGiftCountDown})
    label->SetText(time);
  // The gift's video button is decided anew on each tick, so it comes and goes with the advert's
  // readiness. An ordinary bubble's is settled once, in OfferBubble.
  if (iid->ID == kLuckyGiftItem) BtnAdsUnlockLuckyGift->SetActive(VideoAvailable(ItemController::LUCKY_GIFT_ADS_NAME));
}

void InfoDetailController::OfferActions() {
  // The time left is the period less the age of the stamp: with a period of 600 and a stamp 150
  // seconds old, 450 seconds are priced. An item that is spent in both ways is priced as an auto
  // dropper, since that test comes first.
  if (IsSpentAutoDropper(*iid, *idb)) {
    const double secondsLeft = idb->SubTypeRecharge - (core::TimerNow() - iid->SubTypeDropTimeStamp);
    OfferRecharge("txt_Speed_Up", SpeedUpPrice(secondsLeft, idb->SubTypeRecharge, idb->SpeedUpCost));
  } else if (IsSpentGenerator(*iid, *idb)) {
    OfferRecharge("txt_Recharge", ChargePrice());
  } else if (IsOpeningChest(*iid, *idb)) {
    SetSpeedUpCost(ChargePrice());
    txtBtnSpeedUpTitle->SetText(TimeText(SecondsToCharge()));
    SetActiveBtnRechargeOrSpeedUp(true);
  } else {
    BtnUseType4->SetActive(idb->ItemType == item_type::kConsumable);
    BtnOpenChest->SetActive(IsClosedChest(*iid, *idb) && Hub().gameData.CurrentUnlockChest.empty());
    txtOpenTime->SetText(fmt::format("{}m", idb->StackRecharge / core::kSecondsPerMinute));
    if (Hub().Level() >= kSellLevel) OfferDisposal();
  }
  // If the video button was chosen there is no tutorial to start, as ConsiderVideo refuses until
  // the recharge tutorial is done.
  if (btnRechargeOrSpeedUp->ActiveSelf()) CheckRechargeTutorial();
}

void InfoDetailController::OfferDisposal() {
  const int type = idb->ItemType, family = idb->ItemTypeID;
  const Disposal disposal = DisposalOf(*idb, Hub().GetInfoMaxLevel(family), Hub().GetCurrentUnlockItemLevel(family));
  if (disposal == Disposal::kSell) {
    for (const Text& label : {txtSellPreice, txtSellPreice1}) label->SetText(fmt::format("+{}", idb->SellPrice));
    (idb->CanDropItem() && !DropsWithoutEnergy(*idb) ? BtnSell : BtnSell2)->SetActive(true);
  }
  const bool stillPays = type == item_type::kConsumable || DropsWithoutEnergy(*idb);
  BtnRemove->SetActive(disposal == Disposal::kRemove && iid->IsFree() && !stillPays);
}

void InfoDetailController::OfferRecharge(std::string_view titleKey, int price) {
  SetSpeedUpCost(price);
  txtBtnSpeedUpTitle->SetKey(titleKey);
  ChooseRechargeButton();
}

void InfoDetailController::ChooseRechargeButton() {
  // The video takes the place of the price only when the player cannot pay: with a Cost of 8, 7
  // gems can bring the video and 8 gems bring the price.
  const bool video = ConsiderVideo(kRechargeAd) && Hub().Gem() < Cost;
  SetActiveBtnRechargeAds(video);
  SetActiveBtnRechargeOrSpeedUp(!video);
}

// Speeding up is unknown until the tutorial has introduced it, with the first empty coffee maker.
void InfoDetailController::CheckRechargeTutorial() {
  const bool known = Hub().IsDoneTutorial(tutorial::kRecharge);
  if (isDoingTut || Hub().Level() < kSpeedUpLevel || (!known && iid->ID != kRechargeTutorialItem)) {
    SetActiveBtnRechargeOrSpeedUp(false);
  } else if (!known) {
    // Setting isDoingTut along with the zero price stops OnTick from putting a spent generator's
    // real price back.
    SetSpeedUpCost(0);
    isDoingTut = true;
    tutorial::StartOnce(tutorial::kRecharge);
  }
}

void InfoDetailController::SetActiveRechargeButton(Object& button, bool& pulsing, bool active) {
  constexpr float kPulseScale = 1.2f, kPulseSeconds = 0.1f;
  // Hiding in mid-pulse must also reset the scale and the flag, or the button could come back
  // enlarged and refuse to pulse again.
  if (!active) {
    pulsing = false;
    button.Scaled(1).StopTweens();
    return button.SetActive(false);
  }
  // The pulse goes up to 1.2 and back in 0.2 seconds altogether. Its callbacks hold references to
  // the button and to the panel's flag, so both must outlive the tween.
  if (button.ActiveSelf() && !pulsing) {
    pulsing = true;
    Animate(button).ScaleTo(kPulseScale, kPulseSeconds).Then([this, &button, &pulsing] {
      Animate(button).ScaleTo(1.f, kPulseSeconds).Then([&pulsing] { pulsing = false; });
    });
  }
  HideAllButton();
  button.SetActive(true);
}

void InfoDetailController::DoEffectBtnRecharge() {
  if (btnRechargeAds->ActiveSelf()) SetActiveBtnRechargeAds(true);
  if (btnRechargeOrSpeedUp->ActiveSelf()) SetActiveBtnRechargeOrSpeedUp(true);
}

void InfoDetailController::SetSpeedUpCost(int gems) {
  Cost = gems;
  ShowPrice(*txtSpeedUpCost, gems);
}

double InfoDetailController::SecondsToCharge() const {
  return idb->StackRecharge - (core::TimerNow() - iid->DropItemTimeStamp);
}

int InfoDetailController::ChargePrice() const {
  return SpeedUpPrice(SecondsToCharge(), idb->StackRecharge, idb->SpeedUpCost);
}

void InfoDetailController::OnTick() {
  if (!idb) return;
  if (IsBubble(*iid)) return ShowBubbleCountdown();
  const bool opening = IsOpeningChest(*iid, *idb);
  if (opening) txtBtnSpeedUpTitle->SetText(TimeText(SecondsToCharge()));
  // A tutorial's free price on a generator is left alone. Otherwise the price is worked out again
  // as time passes: 2 gems show as 2, and 1 shows as free.
  if (opening || (IsSpentGenerator(*iid, *idb) && !isDoingTut)) {
    // The last gem is on the house.
    SetSpeedUpCost(ChargePrice() > 1 ? ChargePrice() : 0);
  }
}

}  // namespace board
