/*
 * Builds the pop-up and its three kinds of cell in code. BuildPanel adds the controller, gives it
 * the cell builders as templates and points its references at the containers made here; the
 * controller later instantiates the cells into those containers. Heights start at zero and grow
 * with the content, and FitToList carries the list's height over to the frame. A reference added
 * to a controller has to be wired here as well.
 */
#include "board/panels/list_item_info_view.h"

#include "board/inventory/inventory_item_controller.h"
#include "board/panels/list_item_info_panel_controller.h"
#include "shell/kit/popup.h"
#include "shell/widgets/item_info_buttons.h"

namespace board {
namespace {

using namespace engine;
using Panel = ListItemInfoPanelController;

constexpr float kWidth = 840, kTallestBody = 1380;
// Both sizes fit the width of 840: four chain tiles with gaps of 48 take 800, and five small tiles
// with gaps of 18 take 772.
constexpr float kChainTile = 164, kSmallTile = 140;
constexpr Vec2 kChainGap{48, 62};
constexpr int kSmallColumns = 5;

// Makes a pop-up as tall as its list, until the list has to scroll.
class FitToList : public Layout {
 public:
  Ref<Object> list;
  float margins = 0;

  // With margins of 200, a list 900 tall gives a frame of 1100, while one of 2000 gives 1580 and
  // scrolls.
  void Arrange() override { Owner().size.y = std::min(list->size.y, kTallestBody) + margins; }
};

void BuildChainCell(Object& root) {
  auto& cell = root.Add<ListItemInfoItemController>();
  const auto tile = shell::DisplayTile(root, kChainTile);
  tile->txtText->Owner().Anchored({0.14, 0.14});
  // The frame is 16 larger than the tile, so that it shows around it. It stays hidden until the
  // cell's SetUpData turns it on.
  tile->SubObject = kit::Picture(root, "ui_focus", {kChainTile + 16, kChainTile + 16}).Hidden();
  cell.display = tile;
  // Neighbouring cells lie 164 + 48 = 212 apart, so an offset of 106 puts the arrow halfway to the
  // next one.
  cell.goNext = kit::Picture(root, "ui_arrow", {40, 40}).At((kChainTile + kChainGap.x) / 2, 0);
  cell.BtnBuy = kit::PriceButton(root, "OnBtnBuyClick", {cell, &ListItemInfoItemController::OnBtnBuyClick},
                                 kit::Tone::kGreen, kit::kCoinIcon, "", {168, 72})
                    .At(0, kChainTile / 2 + 14);
  cell.txtCost = kit::LabelOf(*cell.BtnBuy);
}

void BuildDropCell(Object& root) {
  auto& cell = root.Add<InventoryItemController>();
  cell.display = shell::DisplayTile(root, kSmallTile);
  cell.Cobweeb = kit::Picture(root, "board_cobweb", {kSmallTile, kSmallTile}).Hidden();
}

void BuildSourceCell(Object& root) {
  shell::DisplayTile(root, kSmallTile);
  kit::MakeButton(root, {root.Add<shell::SourceItemClick>(), &shell::SourceItemClick::OnClick});
}

Object& CellGrid(Object& parent, std::string name, int columns, float side, Vec2 gap) {
  auto& grid = parent.Child(std::move(name)).Sized(kWidth, 0).Add<Grid>(columns, Vec2{side, side}, gap);
  grid.fitsContent = true;
  // The column count tells the grids apart: drops and sources have five and centre their last row,
  // the chain does not. The flag is set once, so the controller's later change of the chain's
  // columns leaves it alone.
  grid.centresLastRow = columns == kSmallColumns;
  grid.padding = gap.y * 0.8f;
  return grid.Owner();
}

// A heading over a grid. Answers the grid.
Object& Section(Object& list, std::string name, std::string_view headingKey) {
  const auto section = kit::Column(list, 0, {kWidth, 0}).Named(std::move(name));
  section->fitsContent = true;
  kit::Text(section, headingKey, kit::kHeading.Sized(42), {kWidth, 56});
  return CellGrid(section, "Cells", kSmallColumns, kSmallTile, {18, 22});
}

void BuildPanel(Object& root) {
  Panel& panel = root.Add<Panel>();
  panel.pfInfoItem = {"ChainCell", BuildChainCell};
  panel.pfInfoItem1 = {"DropCell", BuildDropCell};
  panel.pfSourceItem = {"SourceItem", BuildSourceCell};

  const kit::Popup popup =
      kit::MakePopup(root, {.size = {kWidth, 0}, .close = {panel, &Panel::OnHide}, .closeName = "OnHide"});
  panel.txtTitle = popup.title;
  panel.scroll = kit::ScrollList(popup.body, Axis::kVertical, {}, 8).Stretched();
  Object& list = *panel.scroll->content;
  auto& fit = popup.frame.Add<FitToList>();
  fit.list = list;
  // Read this before the first Arrange overwrites it. The body was asked for with height 0, so the
  // frame's height is still only what surrounds the list.
  fit.margins = popup.frame.size.y;

  panel.TaskContent = CellGrid(list, "Chain", Panel::kChainColumns, kChainTile, kChainGap);
  // The text gets a well of its own because the controller hides the label's parent, which must
  // not hold anything else.
  panel.txtMoreInfo =
      kit::Text(kit::Well(list, {kWidth - 40, 130}), "", kit::kBody, {}).Named("MoreInfo").Stretched(24, 8, 24, 8);
  panel.TaskContentType6 = Section(list, "Drops", "txt_may_contain");
  panel.SourceContent = Section(list, "Source", "txt_comes_from");
  // The grid's parent is the whole section, heading included, so hiding it leaves no heading over
  // nothing.
  panel.Source = panel.SourceContent->Parent();
}

}  // namespace

const Template kChainPanel{"ChainPanel", BuildPanel};

}  // namespace board
