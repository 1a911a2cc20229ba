/*
 * Builds the objects for the inventory's button, its panel and the queue's widget, and wires each
 * controller's references and taps. The cells are recipes: the panel keeps them as templates and
 * runs one for each cell it adds. Whatever a recipe leaves unset stays null, so the panel may call
 * on a cell only what its recipe has provided for.
 */
#include "board/inventory/inventory_view.h"

#include "board/inventory/item_in_queue_controller.h"
#include "shell/kit/popup.h"
#include "shop/packs/pack_view.h"
#include "tutorial/pointing/hand.h"

namespace board {
namespace {

using namespace engine;
using Panel = InventoryPanelController;

constexpr float kSlotSide = 180;
constexpr Vec2 kSlot{kSlotSide, kSlotSide};
// Four cells of 180 take 720 of the grid's width of 840, which leaves 120 for the gaps.
constexpr int kColumns = 4;

// Starts hidden, so only a button or cell with something new has to switch it on.
Object& NewTag(Object& parent) {
  Object& tag = kit::Slab(parent, kit::Tone::kRed, {116, 56}).Named("NewTag").Anchored(kTopLeft).At(48, 10).Hidden();
  kit::Text(tag, "txt_new", kit::TextOn(kit::Tone::kRed).Sized(28), {100, 40}).At(0, -4);
  return tag.Rotated(-10);
}

// The only recipe that sets both display and mask, which binding a record needs. The mask is a
// child of the tile and partly transparent, so the item shows through. The info button hangs from
// the root instead, and OnBtnInfoClick does not ask about the mask, so a masked item can still be
// looked up.
void BuildStoredCell(Object& root) {
  auto& cell = root.Add<InventoryItemController>();
  cell.display = shell::DisplayTile(root, kSlotSide).Named("OnItemClick");
  Object& tile = kit::MakeButton(cell.display->Owner(), {cell, &InventoryItemController::OnItemClick});
  const auto mask = kit::Picture(tile, "ui_tile_off", kSlot).Named("Mask").Hidden();
  mask->colour.a = 0.7f;
  kit::Picture(mask, "ui_lock", {64, 64}).At(-50, 50);
  cell.mask = mask;
  kit::PictureButton(root, "OnBtnInfoClick", {cell, &InventoryItemController::OnBtnInfoClick}, "ui_info", {58, 58})
      .Anchored(kTopRight)
      .At(-18, 18);
  cell.newTag = NewTag(root);
}

// Has a tag and nothing else: the panel may mark this cell as new but must not bind an item to it.
void BuildEmptyCell(Object& root) {
  kit::Picture(root, "ui_tile", kSlot);
  root.Add<InventoryItemController>().newTag = NewTag(root);
}

// The panel handles this cell as a plain InventoryItemController. SetUpData for a string is
// virtual, so the price it passes ends up in txtCost and not in an icon. There is no tag here, so
// ActiveNewTag must not be called.
void BuildBuyCell(Object& root) {
  auto& cell = root.Add<InventoryItemBuySlotController>();
  Object& button = kit::PriceButton(root, "OnBuySlot", {cell, &InventoryItemBuySlotController::OnItemClick},
                                    kit::Tone::kGreen, kit::kGemIcon, "", {kSlotSide, 100});
  cell.txtCost = kit::LabelOf(button);
  button.Sized(kSlot).Find("Price")->At(0, 34);
  kit::Text(button, "", kit::TextOn(kit::Tone::kGreen).Sized(84), {100, 100}).At(0, -38)->SetText("+");
}

// Hidden until OnShow activates it. The close button calls OnHide, which plays the closing
// animation before the object is switched off.
void BuildPanel(Object& root) {
  Panel& panel = root.Hidden().Add<Panel>();
  panel.pfItemInventory = {"StoredItem", BuildStoredCell};
  panel.pfItemInventoryEmpty = {"EmptySlot", BuildEmptyCell};
  panel.pfItemInventoryBuySlot = {"BuySlot", BuildBuyCell};
  const kit::Popup popup = kit::MakePopup(
      root, {.titleKey = "txt_inventory", .size = {840, 820}, .close = {panel, &Panel::OnHide}, .closeName = "OnHide"});
  panel.animator = popup.animator;
  panel.scroll = kit::ScrollGrid(popup.body, {840, 720}, kColumns, kSlot, {24, 24}).Pinned(kTop);
  panel.TaskContent = panel.scroll->content;
  kit::Text(popup.body, "txt_inventory_hint", kit::kNote, {800, 90}).Pinned(kBottom);
  panel.miniPack =
      popup.frame.Child("MiniPack").Sized(900, shop::kMiniPackSize.y).Anchored(kBottom).At(0, 116).Hidden();
}

// All references are set here because the controller uses them without checks, goHand even on each
// update. The number's label belongs to the red dot, so hiding the dot hides the number too.
void BuildQueueWidget(Object& root) {
  auto& widget = root.Add<ItemInQueueController>();
  Object& button =
      kit::IconButton(root, "OnClick", {widget, &ItemInQueueController::OnClick}, kit::Tone::kViolet, "", {140, 146});
  widget.icon = kit::IconOf(button);
  kit::Throb(widget.icon->Owner().Sized(108, 108));
  widget.notification = kit::RedDot(button);
  widget.txtNumber = kit::LabelOf(*widget.notification);
  widget.goHand = tutorial::AddTappingHand(root);
  kit::AddAppearing(root);
}

}  // namespace

// The extern declaration in the header gives this constant external linkage; without it, a const
// at namespace scope would be private to this file.
const Template kQueueWidget{"ItemInQueue", BuildQueueWidget};

InventoryHolder& BuildInventory(Object& menu, Object& scene) {
  Object& root = menu.Child("Inventory").Sized(kMenuButtonSize);
  auto& holder = root.Add<InventoryHolder>();
  holder.effect = kit::Shine(root, 340).Hidden();
  kit::IconButton(root, "BtnInventory", {holder, &InventoryHolder::OnClick}, kit::Tone::kOrange, kit::Glyph("🎒"),
                  kMenuButtonSize);
  holder.newTag = NewTag(root);

  // The panel hangs from the scene and not from the button. It has to be built before ipc can be
  // fetched from it, and it gets the button's root as the place that items fly from.
  Object& popup = scene.Child("InventoryPanel");
  BuildPanel(popup);
  holder.ipc = popup.Get<Panel>();
  holder.ipc->BtnInventory = root;
  return holder;
}

}  // namespace board
