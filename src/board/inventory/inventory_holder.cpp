/*
 * Guards the inventory's button: a tap opens the panel, and a dropped item is either turned down
 * with a notice or accepted. Accepting only sets IsDropInventory and plays the effects, so OnDrop
 * has to run before the item's view ends its drag and reads that flag. Taps and drops are both
 * refused while the player is still on level 2 with the storage lesson done.
 */
#include "board/inventory/inventory_holder.h"

#include "board/game_play_controller.h"
#include "board/game_play_state.h"
#include "board/inventory/inventory_panel_controller.h"
#include "board/items/base_item_controller.h"
#include "core/audio/audio_controller.h"
#include "data/data_controller.h"
#include "engine/localisation.h"
#include "shop/offers/starter_pack_icon.h"
#include "tutorial/ids.h"

namespace board {
namespace {

using data::Hub;

constexpr int kStorageLessonLevel = 2;
constexpr double kEffectSeconds = 0.5;

void Explain(std::string_view key) { State().ShowNotification(engine::Translate(key)); }

// What the first lesson stored has to stay there, for the next level's lesson takes it out.
bool RefusedUntilNextLevel() {
  const bool closed = Hub().Level() == kStorageLessonLevel && Hub().IsDoneTutorial(tutorial::kStorage);
  if (closed) Explain("tut_20000000_1");
  return closed;
}

}  // namespace

// The tag shows while fewer bought slots have been seen than bought, say 1 of 3. The panel evens
// the two counts as it builds its cells, so OnClick only has to hide the tag.
void InventoryHolder::OnStart() {
  newTag->SetActive(Hub().gameData.InventorySlotBoughtNewActive < Hub().gameData.InventorySlotBought);
}

void InventoryHolder::OnClick() {
  if (!CanClick || RefusedUntilNextLevel()) return;
  ipc->OnShow();
  newTag->SetActive(false);
}

// A full inventory is reported before anything about the item itself. An item that is not free is
// turned down without a notice, and a chest being opened returns before the tutorial message is
// sent.
void InventoryHolder::OnDrop(const engine::PointerEvent& event) {
  if (!Board().ItemDraggedBy(event) || RefusedUntilNextLevel()) return;
  BaseItemController& item = *event.dragged->Get<BaseItemController>();
  if (!Hub().CanPutItemInInventory()) {
    Explain("noti_inventory_full");
    shop::OfferInventoryPack();
  } else if (IsOpeningChest(*item.GetIngameItemData(), item.GetItemDataBase())) {
    return Explain("noti_cant_put_into_inventory");
  } else if (item.GetIngameItemData()->IsFree()) {
    Accept(item);
  }
  core::Send(core::KeshMessageType::OnTutorial20000000);
}

void InventoryHolder::Accept(BaseItemController& item) {
  item.IsDropInventory = true;
  core::PlaySound("sfx_spawn_manual");
  effect->SetActive(true);
  AfterRealSeconds(kEffectSeconds, [this] { effect->SetActive(false); });
}

}  // namespace board
