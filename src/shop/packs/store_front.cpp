/*
 * Takes purchases from the platform store to the player's record. Buy notes which seller asked;
 * OnCompleted hands the purchase back to that seller or, failing that, to the silent queue, and
 * both routes end in Grant. Grant changes the record and asks for a save, and OnRecordSaved then
 * confirms with the store. Confirmation comes last so that a cut-off before the save leaves the
 * purchase unconfirmed, to be reported again, while the stored transaction ids keep a repeat from
 * being granted twice.
 */
#include "shop/packs/store_front.h"

#include "ads/player_classify_controller.h"
#include "board/inventory/inventory_panel_controller.h"
#include "core/lists.h"
#include "data/data_controller.h"
#include "engine/services.h"
#include "online/api_controller.h"
#include "online/firebase_service_controller.h"
#include "shell/rewards/grant.h"
#include "shop/notice.h"
#include "shop/offers/starter_pack_icon.h"
#include "shop/packs/iap_pack_helper.h"
#include "shop/packs/iap_silent_processer.h"
#include "shop/packs/pack_controller.h"
#include "shop/shop_tables.h"

namespace shop {
namespace {

using data::Hub;
using platform::Purchase;
using Setback = platform::Store::Setback;

void ExplainSetback(Setback setback) {
  if (setback == Setback::kFailed) ShowNotice("txt_purchase_failed");
  if (setback == Setback::kPending) ShowNotice("txt_purchase_pending");
}

// The spend reaches its file before the record that holds the purchase: a cut-off between the two may then count a
// purchase that the store reports again twice, but never leaves a paying player looking like one who has not paid.
void AddMoneySpent(float price) {
  constexpr std::string_view kKey = ads::PlayerClassifyController::TOTAL_IAP_SPENDED;
  engine::Prefs().SetFloat(kKey, engine::Prefs().GetFloat(kKey) + price);
  engine::Prefs().Save();
  Hub().gameData.user_iap_value += price;
}

void CountForOffers(const std::string& packId) {
  Hub().AddListIAP(packId);
  const auto& icon = StarterPackIcon::Instance();
  // Clearing the stamp lets the icon's next Refresh start the following pack, if the level allows,
  // instead of waiting out the three days.
  if (icon && icon->IsBuyProgressPack(packId)) Hub().gameData.ProgressPackTimeStamp = data::kIdle;
}

// The store holds at most one unconfirmed purchase of each product, so one that it reports again is among the latest.
void NoteGranted(const std::string& transactionId) {
  constexpr size_t kRemembered = 100;
  std::vector<std::string>& granted = Hub().gameData.ListIAPTransactions;
  granted.push_back(transactionId);
  // With 101 ids the oldest one goes, leaving the latest 100.
  if (granted.size() > kRemembered) granted.erase(granted.begin(), granted.end() - kRemembered);
}

void Report(const data::Pack& pack, bool first) {
  online::APIController::Instance()->TrackInApp({pack.PackID, "iapsuccess", data::ToJson(pack.Price)});
  online::CloudService().LogEventIAPOnTask(pack.PackID);
  if (first) online::CloudService().LogEventFirstIAP();
}

}  // namespace

StoreFront::StoreFront(engine::Ref<platform::Store> store, engine::Ref<IAPSilentProcesser> queue)
    : store_(std::move(store)), queue_(std::move(queue)) {}

void StoreFront::OnStart() {
  std::vector<platform::Product> products;
  for (const data::Pack& pack : Tables().catalogue->packs) products.push_back({pack.PackID, pack.PackName, pack.Price});
  store_->Initialise(std::move(products), {.completed = Bind([this](const Purchase& product) { OnCompleted(product); }),
                                           .notCompleted = Bind(ExplainSetback)});
}

void StoreFront::Buy(PackController& seller, std::string extraItem) {
  // One seller per product: a later Buy of the same product replaces the earlier seller.
  sellers_[seller.packId] = seller;
  store_->Buy(seller.packId, std::move(extraItem));
}

void StoreFront::OnCompleted(const Purchase& product) {
  // Taking the seller out means one Buy answers for one completion; a second report of the product
  // finds none and is queued.
  const engine::Ref<PackController> seller = std::exchange(sellers_[product.productId], nullptr);
  if (!seller) {
    queue_->iapPacks.push_back(product);
  } else if (const std::optional<data::Pack> pack = PackOf(product)) {
    seller->OnRecieveItem(*pack, product);
  }
}

std::optional<data::Pack> StoreFront::PackOf(const Purchase& product) {
  if (const data::Pack* row = IAPPackHelper::GetPack(product.productId)) {
    data::Pack pack = *row;
    // The payload is the extra item from Buy. It goes in before CanGrant, so the check covers it
    // too.
    if (!product.payload.empty()) pack.Items.insert(pack.Items.begin(), {product.payload, "1"});
    if (shell::CanGrant(pack.Items)) return pack;
  }
  engine::LogError("The purchase of \"{}\" cannot be granted and stays unconfirmed", product.productId);
  return std::nullopt;
}

bool StoreFront::Grant(const data::Pack& pack, const Purchase& product, Route route) {
  if (core::Contains(Hub().gameData.ListIAPTransactions, product.transactionId)) {
    // Granted before but reported again, so it still needs confirming. The false answer keeps
    // callers from showing the reward twice.
    awaitingSave_.push_back(product.transactionId);
    Hub().SaveData(false);
    return false;
  }
  const bool direct = route == Route::kDirect;
  // This and the slot count are read before the grant changes them: AddMoneySpent raises
  // user_iap_value, and the pack may add slots.
  const bool first = Hub().gameData.user_iap_value == 0;
  const int slotsBefore = Hub().gameData.InventorySlot;
  const shell::EarnSources sources = shell::EarnSources::Named("iap");
  {
    const data::SaveHold hold;
    AddMoneySpent(pack.Price);
    shell::Grant(pack.Items, {.currencies = sources,
                              .items = sources,
                              .announcesEnergyItems = true,
                              .startsUnlimitedEnergy = direct,
                              .addsInventorySlots = true});
    // However late the purchase completes, an offer sold once is not offered again.
    CountForOffers(pack.PackID);
    NoteGranted(product.transactionId);
    // Listed before the save is asked for, so that a save which finishes at once already finds the
    // id.
    awaitingSave_.push_back(product.transactionId);
    Hub().SaveData(direct);
  }
  const auto inventory = engine::Find<board::InventoryPanelController>();
  if (inventory && Hub().gameData.InventorySlot != slotsBefore) inventory->SetUpData(true, true);
  // Sent after the record is updated, because sellers answer by asking isOnOffer whether their
  // offer still stands.
  granted(pack.PackID);
  engine::Prefs().Save();
  Report(pack, first);
  return true;
}

void StoreFront::OnRecordSaved() {
  // The list is emptied first, so an id added during the confirmations waits for the next save.
  for (const std::string& transactionId : std::exchange(awaitingSave_, {})) store_->Confirm(transactionId);
}

}  // namespace shop
