/*
 * Covers the two places where items wait off the board: the inventory, filled by dragging onto its
 * button, and the queue, which hands out items as cells become free. The records are prepared
 * before the game starts, then the widgets are used as a player would. Refusals are checked twice,
 * by the message shown and by the item still being where it was.
 */
#include "board_game.h"

namespace board {
namespace {

using data::GameData;
using data::Hub;
using test::BoardGame;
using enum data::ITEM_STATUS;

TEST(InventoryPanel, AStoredGeneratorsClockStandsStill) {
  BoardGame game({{"3_3", "1_2_4"}, {"0_0", "2_1_1"}}, 4,
                 [](GameData& r) { r.IIDOnBoard.front()->DropItemTimeStamp = core::TimerNow(); });
  const data::ItemPtr fridge = game.At("3_3");
  game.Drag("3_3", "BtnInventory");
  // How long the generator had been recharging when stored. The hour in the inventory must not add
  // to it, so on its return the time since the stamp is still about this long and no charge has
  // been gained.
  const double waited = core::TimerNow() - fridge->DropItemTimeStamp;
  EXPECT_THAT(Hub().gameData.IIDInInventory, testing::ElementsAre(fridge));

  game.Play(
      "clock +3600\ntap BtnInventory\nawait-tap StoredItem/OnItemClick\nexpect-no StoredItem\nexpect EmptySlot#3");
  EXPECT_EQ(std::pair(game.ItemCount(), fridge->CurrentItemCandrop), std::pair(size_t{2}, 0));
  EXPECT_NEAR(core::TimerNow() - fridge->DropItemTimeStamp, waited, 1.5);
}

TEST(InventoryPanel, WhatIsRefusedGoesBackToItsCell) {
  // With a single slot the order matters: the opening chest and the bubble are refused while the
  // slot is free, 2_1_1 then takes it, and 3_1_1 finds it full.
  BoardGame game({{"0_5", "23_6_1"}, {"1_5", "2_1_1", DOUBLE_BUBBLE}, {"2_5", "2_1_1"}, {"3_5", "3_1_1"}}, 4,
                 [](GameData& r) { r.InventorySlot = 1; });
  game.Play("tap 0_5\ntap OnBtnBtnOpenChestClick");
  game.Move("0_5", "BtnInventory");
  game.Play("expect-text Toast A chest can't be stored while it is opening.\nwait 1");
  game.Move("1_5", "BtnInventory");
  game.Move("2_5", "BtnInventory");
  game.Move("3_5", "BtnInventory");
  game.Play("expect-text Toast Your backpack is full.");
  EXPECT_THAT((std::array{game.IdAt("0_5"), game.IdAt("1_5"), game.IdAt("2_5"), game.IdAt("3_5")}),
              testing::ElementsAre("23_6_1", "2_1_1", "", "3_1_1"));
}

TEST(InventoryPanel, StaysShutForTheRestOfTheLevelThatTeachesIt) {
  BoardGame game({{"3_3", "2_1_1"}}, 2);
  game.Move("3_3", "BtnInventory");
  game.Play("expect Toast\ntap BtnInventory\nwait 0.5\nexpect-no InventoryPanel");
  EXPECT_EQ(game.IdAt("3_3"), "2_1_1");
}

TEST(InventoryPanel, SlotsFromPacksAreNewOnceAndLeaveThePriceAlone) {
  BoardGame game({{"3_3", "2_1_1"}}, 4, [](GameData& r) {
    r.InventorySlot = 5;
    r.InventorySlotBought = 2;
    r.IIDInInventory = {data::NewItem("30_2_1", data::kInventoryPoint)};
  });
  Hub().SetGem(12);
  game.Play(
      "expect Inventory/NewTag\ntap BtnInventory\nawait OnBuySlot\nexpect NewTag#2\nexpect-no NewTag#3\nexpect-text "
      "OnBuySlot 10");
  // The boat stays stored, as it cannot be placed on this board. Of 12 gems the first slot takes
  // 10, and the remaining 2 cannot pay the next price of 15, so the slots go from 5 to 6 only.
  game.Play("tap StoredItem/OnItemClick\ntap OnBuySlot\nexpect-no NewTag\nexpect-text OnBuySlot 15\ntap OnBuySlot");
  EXPECT_EQ(std::pair(Hub().gameData.InventorySlot, Hub().Gem()), std::pair(6, 2));
  EXPECT_EQ(game.ItemCount(), 1) << "the boat belongs in the harbour";
}

TEST(QueueWidget, OffersThisBoardsItemsInOrderAndPassesOverUnknownOnes) {
  BoardGame game({{"0_0", "204_4_1"}, {"1_0", "204_4_1"}}, 8, [](GameData& r) {
    BoardGame::FillUp(r);
    for (const char* id : {"9999_1_1", "30_2_1", "6_1_3", "202_4_1"}) r.ListItemInQueue.push_back(data::NewItem(id));
  });
  // Four items are queued but two are offered: one ID is unknown and 30_2_1 belongs to the other
  // board. Both stay in the queue.
  game.Play("expect-text ItemInQueue/RedDot 2\ntap ItemInQueue/OnClick");
  EXPECT_EQ(Hub().CountItemInQueue(), 4) << "the board is full";
  EXPECT_TRUE(game.Logged("9999_1_1"));

  // Two taps collect a coin and free its cell for the next offered item. The badge goes when one
  // item is left, the widget when none is.
  game.Play("tap 0_0\ntap 0_0\ntap ItemInQueue/OnClick\nwait 0.6\nexpect-no ItemInQueue/RedDot");
  game.Play("tap 1_0\ntap 1_0\ntap ItemInQueue/OnClick\nexpect-no ItemInQueue");
  EXPECT_EQ(std::pair(game.IdAt("0_0"), game.IdAt("1_0")), std::pair(std::string("6_1_3"), std::string("202_4_1")));
}

}  // namespace
}  // namespace board
