/*
 * Follows the packs that the game offers by level, by time and by what the player lacks: starter,
 * progress, inventory, item and daily packs. Their state lives in the saved record as time stamps,
 * purchase counts and indices, so the tests move the clock or edit the record, let the game
 * notice, and read the icon or the panel that opens. A rig that starts in the restaurant clears
 * away the arrival panels first, since they would cover the offers under test.
 */
#include "ads/relax/relax_corner_controller.h"
#include "board/inventory/inventory_panel_controller.h"
#include "core/message_manager.h"
#include "restaurant/daily/daily_tasks_manager.h"
#include "shop/offers/daily_pack_draw.h"
#include "shop/offers/starter_pack_icon.h"
#include "shop/packs/pack_controller.h"
#include "shop/packs/pack_view.h"
#include "shop/shop_rig.h"

namespace shop {
namespace {

using data::Hub;
using playtest::OnScreen;
using test::ShopRig;

// In the restaurant, with the shop that opens on arrival, and the relax corner that may follow it, closed again.
class InRestaurant : public ShopRig {
 public:
  explicit InRestaurant(int level, std::function<void(data::GameData&)> edit = {})
      : ShopRig({.level = level,
                 .scene = shell::kDecorationScene,
                 .edit =
                     [=](data::GameData& record) {
                       // Marks the login panel as already shown, so it does not open when the
                       // first pack panel closes. The caller's edit runs afterwards and has the
                       // last word.
                       record.Tutorials.emplace_back("ShowLoginPanelPrefab");
                       if (edit) edit(record);
                     },
                 .offers = true}) {
    AwaitAndTap("ShopPanel/OnClickClose");
    Wait(0.5);
    // The relax corner does not have to appear, so it is looked up rather than awaited; the frame
    // after it lets the removal take effect.
    if (const auto corner = engine::Find<ads::RelaxCornerController>()) corner->Owner().Destroy();
    Frame();
  }

  // Moving the clock is followed by a data-change message, so that the offers look at the time and
  // the record again. Passing 0 seconds is enough to make them notice a new level.
  void PassTime(double seconds) {
    MoveClock(seconds);
    core::Send(core::KeshMessageType::OnDataChange);
    Frame();
  }
};

// Closes the panel that is open and answers its product; "" when there is none.
std::string TakeOffer(ShopRig& game) {
  const auto panel = engine::Find<PackController>();
  // The product is copied before the panel is destroyed, and the frame that follows lets it
  // disappear, so the next call does not find the same panel again.
  const std::string product = panel ? panel->packId : "";
  if (panel) panel->Owner().Destroy();
  game.Frame();
  return product;
}

TEST(PackOffers, TheStarterPackBeginsAtLevelSevenGivesWayToTheSecondAndEndsWhenBought) {
  InRestaurant game(6);
  EXPECT_FALSE(OnScreen("OnClickOpen"));
  Hub().gameData.Level = 7;
  game.PassTime(0);
  EXPECT_EQ(playtest::TextOf("OnClickOpen/SaleBadge"), "75%\nOff");
  // The first starter pack lasts a day; five seconds later its badge gives way to that of the
  // second.
  game.PassTime(core::kSecondsPerDay + 5);
  EXPECT_EQ(playtest::TextOf("OnClickOpen/SaleBadge"), "90%\nOff");

  game.Tap("OnClickOpen");
  game.BuyPack(ProductId("newstarter2"));
  EXPECT_FALSE(engine::Find<PackController>());
  EXPECT_FALSE(OnScreen("OnClickOpen"));
  EXPECT_FALSE(OpenPackOnOffer());
}

TEST(PackOffers, TheFirstPanelToCloseOffersTheLoginOnceItsRewardsHaveFlown) {
  for (const bool bought : {true, false}) {
    ShopRig game({.level = 10, .scene = shell::kDecorationScene});
    game.AwaitAndTap("OnClickOpen");
    if (bought) {
      game.AwaitAndTap("OnClickBuy");
      game.Approve();
      game.Wait(1);
      // While the rewards are still on show the login has to wait; it may open once they are
      // taken.
      EXPECT_FALSE(OnScreen("LoginPanel")) << "over the rewards";
      game.TakeReward();
    } else {
      game.AwaitAndTap("OnClickClose");
    }
    game.AwaitAndTap("LoginPanel/OnClickClose");
    game.Wait(1);
    const std::string second = ProductId("newstarter2");
    // The login is offered once per player, so closing another pack panel must not bring it back.
    engine::Instantiate(PackPanel({.productId = second}));
    game.AwaitAndTap(second + "/OnClickClose");
    game.Wait(1);
    EXPECT_FALSE(OnScreen("LoginPanel")) << "again";
  }
}

TEST(PackOffers, TheStarterPackOpensOnArrivalOnceTheShopHasHadItsTurn) {
  InRestaurant game(8);
  // The first launch in the rig's constructor used up the shop's turn to open by itself, so on
  // this one the starter pack gets its turn.
  game.Relaunch();
  game.Await(ProductId("newstarter1") + "/OnClickBuy");
}

TEST(PackOffers, AnOfferClockRepeatsOnlyWhenAskedTo) {
  ShopRig game;
  const std::string pack = ProductId("newstarter2");
  // The offer began 100,000 seconds ago and runs for a day of 86,400. Repeating, it is 13,600
  // seconds into its second round with 72,800 left; otherwise it is over and has 0 left.
  Hub().gameData.ListTimeStamp = {{pack + "_timestamp", data::NumberText(core::TimerNow() - 100'000)}};
  EXPECT_NEAR(OfferSecondsLeft(pack, true), 72'800, 0.01);
  EXPECT_EQ(OfferSecondsLeft(pack, false), 0);
}

TEST(PackOffers, ProgressPacksFollowOneAnotherAsFarAsTheLevelAllows) {
  // The starter pack counts as bought from the start, which clears the way for the progress packs.
  InRestaurant game(20, [](data::GameData& record) { record.ListIAP = {{ProductId("newstarter1"), "1"}}; });
  EXPECT_EQ(Hub().gameData.CurrentProgressPack, 0);
  game.PassTime(kProgressPackSeconds + 5);
  EXPECT_EQ(Hub().gameData.CurrentProgressPack, 1);

  game.Tap("OnBtnProgressPackClick");
  game.BuyPack(ProductId("progress2"));
  // Buying the pack at index 1 stops the clock, as level 20 is too low for the next one; at level
  // 25 index 2 takes over.
  EXPECT_EQ(game.Saved().ProgressPackTimeStamp, data::kIdle);
  EXPECT_FALSE(OnScreen("OnBtnProgressPackClick"));

  // Opens the panel of the pack just bought without its icon, as if it had been left open. Its buy
  // button must then not reach the store.
  StarterPackIcon::Instance()->OnBtnProgressPackClick(1);
  game.AwaitAndTap("OnClickBuy");
  game.Wait(0.1);
  EXPECT_FALSE(OnScreen("StoreSheet")) << "a pack was sold after its offer had ended";

  Hub().gameData.Level = 25;
  game.PassTime(0);
  EXPECT_EQ(Hub().gameData.CurrentProgressPack, 2);
}

TEST(PackOffers, AFullInventoryOffersTheNextUnboughtPackOncePerCooldown) {
  // With no inventory slots the inventory counts as full at once, so tapping it leads straight to
  // the offer.
  ShopRig game({.level = 10, .edit = [](data::GameData& record) { record.InventorySlot = 0; }, .offers = true});
  game.AwaitAndTap("BtnInventory");
  game.Await("MiniPack/OnClickBuy");
  game.Tap("OnHide");
  game.BuyPack(ProductId("inventory1"));
  EXPECT_EQ(Hub().gameData.InventorySlotBought, 2);

  OfferInventoryPack();
  // The cool-down from the first offer still runs, so nothing opens; once it has passed, the
  // bought pack is skipped and the second one is offered.
  EXPECT_EQ(TakeOffer(game), "");
  game.MoveClock(IAPPackHelper::GetInventoryOfferCooldown());
  OfferInventoryPack();
  EXPECT_EQ(TakeOffer(game), ProductId("inventory2"));
}

TEST(PackOffers, TheItemPackGoesByTheCostOfANeededItem) {
  ShopRig game;
  restaurant::DailyOrders().ListItemTaskRequired = {{"2_1_7", "1"}};
  const auto offerFor = [&](const char* id, int cost) {
    // The cost is changed in a copy, which leaves the shared item table as it was.
    data::ItemDataBase item = *Hub().GetItemDataBase(id);
    item.Cost = cost;
    // Clearing the time stamp lifts the wait between item packs; without this just the first call
    // that opens a pack would answer anything.
    Hub().itemPackTimeStamp = 0;
    StarterPackIcon::Instance()->SpawnItemPack(item);
    return TakeOffer(game);
  };
  const std::vector<int>& m = Hub().DoubleBubbleConfig().ItemPackMilestone;
  // Lower bounds belong to the band they open: m[3] - 1 still gives item3 and m[3] gives item5.
  // Below m[0] and above m[4] there is no offer. The last line has a valid cost, but its item does
  // not lead to the 2_1_7 that is needed.
  EXPECT_EQ(offerFor("2_1_5", m[0] - 1), "");
  EXPECT_EQ(offerFor("2_1_5", m[0]), ProductId("item1"));
  EXPECT_EQ(offerFor("2_1_5", m[3] - 1), ProductId("item3"));
  EXPECT_EQ(offerFor("2_1_5", m[3]), ProductId("item5"));
  EXPECT_EQ(offerFor("2_1_5", m[4] + 1), "");
  EXPECT_EQ(offerFor("3_1_5", m[0]), "");
}

TEST(DailyPack, DrawsWithinItsBandAndNeverThreeBoxesOnSale) {
  ShopRig game({.level = 18});
  for (int i = 0; i < 40; ++i) {
    // The first round starts from stored text that cannot be read and the others from an empty
    // record; both must lead to a fresh draw.
    engine::Prefs().SetString("DailyStarterPack", i == 0 ? "damaged" : "{}");
    const PackStaterData draw = TodaysDailyPack({22, 42});
    for (size_t place = 0; place < 3; ++place) {
      EXPECT_THAT(draw.Pack.at(place).Key, testing::AnyOf(DailyPools()[place][0], DailyPools()[place][1]));
    }
    EXPECT_FALSE(std::ranges::all_of(draw.Pack, IsOnSale, &data::KeyValue::Key));
    // Later calls on the same day answer the stored draw, even when they ask for another band.
    EXPECT_EQ(TodaysDailyPack({1, 2}).Pack, draw.Pack);
  }
}

TEST(DailyPack, SellsEachBoxOnceAndComesBackTheNextDay) {
  InRestaurant game(10);
  game.AwaitAndTap("OnClickDailyPack");
  for (const data::KeyValue& box : TodaysDailyPack({}).Pack) {
    game.BuyPack(box.Key);
    // A box that is still visible after its purchase is tapped once more, and the store must not
    // open for it.
    if (OnScreen(box.Key)) game.Tap(box.Key);
    EXPECT_FALSE(OnScreen("StoreSheet"));
  }
  EXPECT_TRUE(OnScreen("SoldOut"));
  EXPECT_FALSE(OnScreen("OnClickDailyPack"));

  game.MoveClock(core::kSecondsPerDay);
  // The wait gives the open panel time to notice the new day without being reopened.
  game.Wait(1.1);
  EXPECT_FALSE(OnScreen("SoldOut"));
  EXPECT_TRUE(OnScreen("OnClickDailyPack"));
}

}  // namespace
}  // namespace shop
