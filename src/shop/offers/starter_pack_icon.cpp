/*
 * Picks one offer at a time from the clock, the player's level and past purchases, and shows it as
 * an icon, a pop-up or a banner. IsStarterPackActive decides first, and the progress packs get
 * their turn once it answers no. The state lives in the data hub, so Refresh can rebuild the
 * widgets from it on enabling and on a data change. OnOffer makes the same choice for panels and
 * banners, whose lists therefore need the same order. The inventory and item offers run apart from
 * that, on their own cooldowns.
 */
#include "shop/offers/starter_pack_icon.h"

#include "core/message_manager.h"
#include "core/tool_helper.h"
#include "data/data_controller.h"
#include "engine/services.h"
#include "restaurant/daily/daily_tasks_manager.h"
#include "shell/widgets/panel_tools.h"
#include "shop/packs/pack_controller.h"
#include "shop/packs/pack_count_down.h"
#include "shop/shop_tables.h"

namespace shop {
namespace {

using core::KeshMessageType;
using core::TimerNow;
using data::Hub;
using data::kIdle;
using engine::Template;

constexpr int kStarterPackLevel = 7, kSmallOffersLevel = 4;
constexpr std::string_view kShouldOpenStarter = "should_open_starter";
constexpr size_t kRepeatedInventoryPack = 3;
// The item panel for each span between two milestones.
constexpr std::array<size_t, 4> kItemPanelOfSpan{0, 1, 2, 4};

// Ends a pack whose time is up, and starts the next when the level allows.
void AdvanceProgressPacks() {
  data::GameData& record = Hub().gameData;
  if (record.ProgressPackTimeStamp != kIdle) {
    if (TimerNow() <= record.ProgressPackTimeStamp + kProgressPackSeconds) return;
    record.ProgressPackTimeStamp = kIdle;
    Hub().SaveData(false);
  }
  const data::KeyValues& packs = *Tables().progressPacks;
  // A row's key is the level it needs and its value the product. A stored index of -1 wraps round
  // to 0 here, so the first row can start.
  const size_t next = static_cast<size_t>(record.CurrentProgressPack) + 1;
  if (next >= packs.size() || Hub().Level() < packs[next].GetKeyToInt()) return;
  record.ProgressPackTimeStamp = TimerNow();
  ++record.CurrentProgressPack;
  Hub().SaveData(false);
}

// Of `count`; nothing when none runs.
std::optional<size_t> RunningProgressPack(size_t count) {
  // A negative index turns into a huge size_t and fails the bound below, so it counts as nothing
  // running.
  const auto index = static_cast<size_t>(Hub().gameData.CurrentProgressPack);
  return Hub().gameData.ProgressPackTimeStamp != kIdle && index < count ? std::optional(index) : std::nullopt;
}

}  // namespace

bool StarterPackIcon::IsStarterPackActive() {
  // Buying either of the two ends the offer of both.
  return Hub().Level() >= kStarterPackLevel &&
         std::ranges::none_of(packIds, [](auto id) { return Hub().IsBuyIAPPack(id); });
}

// Reads the stamp as it stands: a progress pack whose time is up still counts until
// AdvanceProgressPacks clears it.
bool StarterPackIcon::IsPackActive() { return IsStarterPackActive() || Hub().gameData.ProgressPackTimeStamp != kIdle; }

size_t StarterPackIcon::GetActivePack() {
  const double firstSeen = Hub().GetTimeStamp(IAPPackHelper::GetTimeStampKey(packIds[0]));
  // The first pack keeps its turn up to the very end of its lifetime: with a lifetime of 100, 100
  // seconds after the stamp still gives 0, and 101 gives 1.
  return firstSeen != kIdle && TimerNow() - firstSeen > CataloguePack(packIds[0]).packLifeTime ? 1 : 0;
}

bool StarterPackIcon::IsBuyProgressPack(std::string_view pId) {
  return std::ranges::count(*Tables().progressPacks, pId, &data::KeyValue::Value) > 0;
}

void StarterPackIcon::OnEnable() {
  if (isInMergePlay) return;
  core::Subscribe(KeshMessageType::OnDataChange, *this);
  if (!IsStarterPackActive()) engine::Prefs().SetInt(kShouldOpenStarter, 0);
  Refresh();
}

void StarterPackIcon::OnDisable() { core::Unsubscribe(KeshMessageType::OnDataChange, *this); }

void StarterPackIcon::Refresh() {
  const bool starter = IsStarterPackActive();
  StarterpackBtn->SetActive(starter);
  ClockCountDown->SetActive(false);
  for (const auto& button : ProgressBtn) button->SetActive(false);
  // SetProgressPack may end a pack or start the next, so the layout flag has to be worked out
  // after it.
  starter ? SetClockStarterPack() : SetProgressPack();
  // With nothing to show it leaves no gap among the other icons.
  Owner().ignoresLayout = !IsPackActive();
}

void StarterPackIcon::SetClockStarterPack() {
  const size_t active = GetActivePack();
  saleText->SetKey("txt_percent_off", {std::to_string(saleValues[active])});
  RunOfferClock(*coundownText, *ClockCountDown, *this, OfferSecondsLeft(packIds[active], true));
}

void StarterPackIcon::SetProgressPack() {
  AdvanceProgressPacks();
  const std::optional<size_t> running = RunningProgressPack(ProgressBtn.size());
  if (!running) return;
  ProgressBtn[*running]->SetActive(true);
  RunOfferClock(*coundownText, *ClockCountDown, *this, ProgressPackSecondsLeft());
}

const Template* StarterPackIcon::OnOffer(const std::vector<Template>& starters, const std::vector<Template>& progress) {
  if (IsStarterPackActive()) return &starters.at(GetActivePack());
  const std::optional<size_t> running = RunningProgressPack(progress.size());
  return running ? &progress[*running] : nullptr;
}

// With nothing on offer the callback is dropped without being run.
void StarterPackIcon::OnClick(std::function<void()> callbackWhenClose) {
  const Template* offer = OnOffer(starterPanels, progressPanels);
  if (offer)
    engine::Instantiate(*offer).Add<shell::CallbackWhenClose>().callBackWhenClose = std::move(callbackWhenClose);
}

void StarterPackIcon::CheckOpenPanelStater() {
  if (engine::Prefs().GetInt(kShouldOpenStarter) != 1) return;
  engine::Prefs().SetInt(kShouldOpenStarter, 0);
  if (IsStarterPackActive()) OnClickOpen();
}

bool StarterPackIcon::SpwanMiniPack(engine::Object& parent) {
  const Template* offer = OnOffer(miniStarterPacks, miniProgressPacks);
  // From level 4 there is a banner in any case: defaultMiniPack fills in when neither a starter
  // nor a progress pack is on offer.
  if (!offer && Hub().Level() < kSmallOffersLevel) return false;
  core::ToolHelper::SetDefaultTransform(engine::Instantiate(offer ? *offer : defaultMiniPack, parent));
  return true;
}

void StarterPackIcon::SpawnInventoryPack() {
  if (Hub().Level() < kSmallOffersLevel) return;
  if (TimerNow() < Hub().inventoryPackTimeStamp + IAPPackHelper::GetInventoryOfferCooldown()) return;
  Hub().inventoryPackTimeStamp = TimerNow();
  const auto unsold =
      std::ranges::find_if(inventoryPanels, [](const Template& panel) { return !Hub().IsBuyIAPPack(panel.name); });
  engine::Instantiate(unsold != inventoryPanels.end() ? *unsold : inventoryPanels.at(kRepeatedInventoryPack));
}

void StarterPackIcon::SpawnItemPack(const data::ItemDataBase& idb) {
  if (TimerNow() < Hub().itemPackTimeStamp + IAPPackHelper::GetItemOfferCooldown()) return;
  if (!restaurant::DailyOrders().IsMainTaskRequiredItemTypeID(idb.ItemTypeID)) return;
  const std::vector<int>& milestones = Hub().DoubleBubbleConfig().ItemPackMilestone;
  // Four spans need five milestones, the last being the upper limit.
  if (milestones.size() <= kItemPanelOfSpan.size()) return;
  if (idb.Cost < milestones[0] || idb.Cost > milestones[kItemPanelOfSpan.size()]) return;
  // Stamped after the last refusal, so an item that brings no offer does not use up the cooldown.
  Hub().itemPackTimeStamp = TimerNow();
  // With milestones 10, 20, 40, 80 and 160, a cost of 40 passes 20 and 40, stops at span 2 and
  // takes panel 2; a cost of 160 ends in span 3, which takes panel 4.
  size_t span = 0;
  while (span + 1 < kItemPanelOfSpan.size() && idb.Cost >= milestones[span + 1]) ++span;
  engine::Instantiate(itemPanels.at(kItemPanelOfSpan[span])).Get<PackItemController>()->SetUpData(idb.ID);
}

bool OpenPackOnOffer() {
  const auto& icon = StarterPackIcon::Instance();
  if (!icon || !icon->IsPackActive()) return false;
  icon->OnClickOpen();
  return true;
}

void OfferInventoryPack() {
  if (const auto& icon = StarterPackIcon::Instance()) icon->SpawnInventoryPack();
}

void OfferMiniPack(engine::Object& holder) {
  const auto& icon = StarterPackIcon::Instance();
  if (!icon) return holder.SetActive(false);
  // Below level 4 with nothing on offer, the holder keeps whatever visibility it had.
  if (icon->SpwanMiniPack(holder)) holder.SetActive(true);
}

}  // namespace shop
