/*
 * Puts the merge screen together in code: scenery, order bar, board, menu buttons, inventory and
 * info strip, top bar and offers. BuildMergeScene creates the objects and then wires them to each
 * other through the registry, the UI hub and the game play state, whose fields are filled in along
 * the way. Most places are heights above the bottom of the safe area, negated because y grows
 * downwards. Siblings are drawn in the order they are added, so the order of the build steps is
 * also the order of the layers.
 */
#include "board/merge_scene.h"

#include <fmt/core.h>

#include "ads/lucky/lucky_gifts.h"
#include "board/game_play_controller.h"
#include "board/game_play_state.h"
#include "board/inventory/inventory_view.h"
#include "board/items/item_view.h"
#include "board/panels/info_detail_view.h"
#include "restaurant/orders/order_bar_view.h"
#include "shell/kit/motion.h"
#include "shell/kit/toast.h"
#include "shell/screen/screen_fit.h"
#include "shell/top_bar/top_bar_view.h"
#include "shell/ui_controller.h"
#include "shop/offers/offer_icons_view.h"
#include "shop/panel/hourglass_canvas.h"

namespace board {
namespace {

using namespace engine;
using kit::Tone;

// Heights above the bottom of the safe area.
constexpr float kMenuLine = 92, kStripLine = 272, kBoardLine = 826, kCounterEdge = 1322, kCardsFoot = 1290;

// Cells are built at kCellSide and scaled as a whole: 115 / 144 is about 0.8.
constexpr float kCellPitch = 115;
constexpr float kOrderBarLeft = 176, kOrderBarHeight = 410;
// How far the scenery reaches past the safe area.
constexpr float kBleed = 600;

// A full-width band that stands on a line.
Object& Band(Object& parent, std::string name, float line, float height) {
  return parent.Child(std::move(name)).Spanning(kBottom, height).At(0, -line);
}

// Hides the grid while its own object is inactive. The items stay awake, so their timers and changes go on unseen.
class GridSwitch : public Component {
 public:
  Ref<Object> grid;

 private:
  void OnEnable() override { Show(true); }
  void OnDisable() override { Show(false); }
  void Show(bool shown) {
    // OnEnable can run inside Add, before the caller has assigned grid, hence the test.
    if (grid) grid->alpha = shown ? 1 : 0;
  }
};

struct Scenery {
  std::string_view name, horizon, awning;
};

Object& BuildBackground(Object& parent, const Scenery& scenery) {
  constexpr int kPanelsEachSide = 2;
  Object& background = parent.Child(std::string(scenery.name)).Stretched();
  kit::Backdrop(background, "board_sky").Stretched(-kBleed, -kBleed / 4, -kBleed, kCounterEdge - 4);
  // Five panels side by side, one layout width apart, keep the horizon unbroken on screens wider
  // than the layout.
  for (int i = -kPanelsEachSide; i <= kPanelsEachSide; ++i) {
    // The foot of the horizon lies 2 units below the counter's edge and the sky ends 4 below it.
    // The counter, added later, covers both overlaps, so no gap can show.
    kit::Picture(background, scenery.horizon).Pinned(kBottom).At(i * kLayoutWidth, 2 - kCounterEdge);
  }
  for (const Vec2 place : {Vec2{-330, 380}, Vec2{250, 300}, Vec2{-120, 590}, Vec2{400, 520}}) {
    kit::Bob(kit::Picture(background, "board_cloud").Pinned(kBottom).At(place.x, -kCounterEdge - place.y), 6);
  }
  // The band starts 600 below the safe area and is 600 taller to match, so its top still lands on
  // kCounterEdge.
  kit::Backdrop(Band(background, "Counter", -kBleed, kCounterEdge + kBleed), "ui_counter")
      .Stretched(-kBleed, 0, -kBleed, 0);
  // Made taller by kBleed and raised by the same amount, which leaves 224 units hanging into the
  // safe area.
  kit::Awning(background, 224 + kBleed, scenery.awning).At(0, -kBleed);
  return background;
}

Object& BuildCells(Object& frame) {
  constexpr Vec2 kCells{data::kBoardColumns, data::kBoardRows};
  Object& cells = frame.Child("Cells").Sized(kCells * kCellSide).At(0, -7).Scaled(kCellPitch / kCellSide);
  // The tiles are apart from the cells so that an item leaning out of its cell is never under a neighbour's tile.
  Object& tiles = cells.Child("Tiles").Stretched();
  for (int index = 0; index < data::kBoardCells; ++index) {
    const data::Point point(index);
    // Measures from the centre of the grid to the centre of a cell. If there were 7 columns,
    // column 0 would lie at (0.5 - 3.5) * 144 = -432 and column 3 at 0.
    const Vec2 place = (Vec2{point.X + 0.5, point.Y + 0.5} - kCells / 2) * kCellSide;
    // Alternating by index gives a chequerboard only while the number of columns is odd; with an
    // even number the columns would turn into stripes.
    kit::Picture(tiles, index % 2 == 0 ? "board_tile_dark" : "board_tile_light").At(place);
    cells.Child(fmt::format("{}_{}", point.X, point.Y)).Sized(kCellSide, kCellSide).At(place).Add<ItemHolder>();
  }
  return cells;
}

GamePlayController& BuildBoard(Object& column) {
  Object& frame = kit::Picture(column, "board_frame", {1068, 852}).Named("Board").Anchored(kBottom).At(0, -kBoardLine);
  auto& board = column.Add<GamePlayController>();
  board.itemHoldersContain = BuildCells(frame);
  board.pfIem = kItemView;
  board.HourglassCanvas = shop::kHourglassCanvas;
  return board;
}

// The buttons stand 216 apart. The place at -432 is left free for the inventory, which
// BuildMergeScene puts there.
void BuildMenu(Object& column, GamePlayState& state) {
  state.taskBtn = kit::IconButton(column, "OnClickTaskBtn", {state, &GamePlayState::OnClickTaskBtn}, Tone::kBlue,
                                  kit::Glyph("📋"), kMenuButtonSize)
                      .Anchored(kBottom)
                      .At(0, -kMenuLine);
  state.taskNotification = kit::RedDot(*state.taskBtn);
  state.totalTask = kit::LabelOf(*state.taskNotification);
  state.taskNotification->SetActive(false);
  kit::IconButton(column, "OnClickMenuBtn", {state, &GamePlayState::OnClickMenuBtn}, Tone::kOrange, kit::Glyph("🏠"),
                  kMenuButtonSize)
      .Anchored(kBottom)
      .At(432, -kMenuLine);
  ads::AddIngameLuckyGift(column.Child("LuckyGift").Sized(kMenuButtonSize).Anchored(kBottom).At(-216, -kMenuLine));
  Object& shopButton = shop::AddShopButton(column, Tone::kOrange, kMenuButtonSize);
  // The button sits inside a holder, so it is the holder that has to be placed.
  shopButton.Parent()->Anchored(kBottom).At(216, -kMenuLine);
  state.dailyOfferNotification = kit::RedDot(shopButton).Hidden();
}

// From beside the queue to the right edge of the screen, however wide that is.
void PlaceOrderBar(Object& safe) {
  Object& bar = Band(safe, "OrderBar", kCardsFoot, kOrderBarHeight);
  // The anchors now run from the middle of the screen to its right edge, and size.x is added to
  // that width. Moving the bar left by half of size.x puts all the extra on the left. With a
  // layout 1080 wide it would be 540 - 176 = 364, so the bar would begin 364 left of the middle.
  bar.anchorMin.x = 0.5f;
  bar.size.x = kLayoutWidth / 2 - kOrderBarLeft;
  bar.position.x = -bar.size.x / 2;
  restaurant::BuildOrderBar(bar);
}

}  // namespace

// The scene must already hold a ResourceHelper, which is used without a test.
void BuildMergeScene(Object& scene) {
  auto& registry = *scene.Get<data::ResourceHelper>();
  RegisterItemLooks(registry);
  registry.pfItemInQueue = kQueueWidget;
  auto& hub = scene.Add<shell::UIController>();

  Object& states = scene.Child("States").Stretched();
  states.Add<StateMachine>();
  // Starts hidden, and its buttons, badges and backgrounds are filled in below.
  auto& state = states.Child("GamePlayState").Stretched().Hidden().Add<GamePlayState>();
  registry.GamePlayState = state;

  Object& safe = scene.Child("SafeArea").Stretched();
  safe.Add<shell::SafeArea>();
  state.Background = {BuildBackground(safe, {"Kitchen", "board_town", "ui_awning"}),
                      BuildBackground(safe, {"Harbour", "board_harbour", "board_awning_blue"})};
  PlaceOrderBar(safe);

  // The board comes last, so that items fly over the buttons they come from.
  Object& column = safe.Child("Column").Pinned(kBottom).Sized(kLayoutWidth, kLayoutHeight);
  // Only marks a place for the queue, so it stays hidden.
  hub.tfInQueue = column.Child("QueueAnchor").Anchored(kBottom).At(-446, -kCardsFoot - 73).Hidden();
  BuildMenu(column, state);
  InventoryHolder& inventory = BuildInventory(column, scene);
  hub.btnInventory = inventory.Owner().Anchored(kBottom).At(-432, -kMenuLine);
  hub.InventoryPanelController = inventory.ipc;
  hub.InfoDetailController = BuildInfoDetail(column);
  hub.InfoDetailController->Owner().Anchored(kBottom).At(0, -kStripLine);

  GamePlayController& board = BuildBoard(column);
  board.BtnInventory = inventory;
  board.goBtnTask = state.taskBtn;
  // An object of its own, so that switching it off hides the grid without putting the board to
  // sleep.
  hub.GridObject = column.Child("GridSwitch");
  hub.GridObject->Add<GridSwitch>().grid = board.itemHoldersContain;

  shell::BuildTopBar(safe);
  shop::AddUnseenOffers(scene);
  state.notification = kit::Toast(column).At(0, 130);
}

}  // namespace board
