/*
 * Follows a payment from the store's approval through the grant, the save and the confirmation,
 * and breaks the chain at different points. A purchase stays unconfirmed in the store until the
 * record that contains it has been saved, so a game that was cut off can receive it again; the
 * record in turn has to recognise what it already holds. The tests kill or relaunch the game, edit
 * the store's file or block the save, then compare gems, purchase counts and unconfirmed payments.
 */
#include "app/options.h"
#include "engine/localisation.h"
#include "sandbox/sandbox_store.h"
#include "shell/rewards/grant.h"
#include "shop/offers/starter_pack_icon.h"
#include "shop/packs/iap_silent_processer.h"
#include "shop/packs/pack_view.h"
#include "shop/shop_rig.h"
#include "shop/shop_tables.h"

namespace shop {
namespace {

using data::Hub;
using playtest::OnScreen;
using test::ShopRig;

const std::string kGems = ProductId("gems1");
constexpr int kGemsInPack = 50;

// Counts the payments that the sandbox store still holds for the game; 0 means that every one has
// been confirmed.
size_t Unconfirmed() { return engine::Find<sandbox::SandboxStore>()->Unconfirmed().size(); }

// The doubled braces are how the formatter writes single ones. For "late" the settings contain
// "outcome":"late","lateSeconds":3.
test::GameStart WithOutcome(std::string_view outcome) {
  return {
      .level = 10,
      .options = {.settings = fmt::format(R"({{"sandbox":{{"store":{{"outcome":"{}","lateSeconds":3}}}}}})", outcome)}};
}

// Stops right after the approval and takes no reward, so that the caller decides what happens to
// the payment next.
void ApproveGems(ShopRig& game) {
  game.OpenShop(kGemsShop);
  game.Tap(kGems + "/OnClickBuy");
  game.Approve();
}

TEST(Catalogue, EveryPackCanBeGrantedAndShown) {
  ShopRig game;
  for (const data::Pack& pack : Tables().catalogue->packs) {
    EXPECT_TRUE(shell::CanGrant(pack.Items)) << pack.PackID;
    EXPECT_TRUE(engine::Texts().Find(pack.PackName)) << pack.PackID;
    // The lookup must lead back to this very entry; of two entries with the same id, one would get
    // the other's address.
    EXPECT_EQ(IAPPackHelper::GetPack(pack.PackID), &pack) << "listed twice";
    // Building the image is enough to have a missing picture logged, which is checked once after
    // the loop.
    engine::Image picture(pack.PackName);
  }
  EXPECT_FALSE(game.Logged("No picture is named"));
}

TEST(Purchase, IsGrantedSavedCountedAndReportedAsTheFirstOnlyOnce) {
  ShopRig game;
  const int gems = Hub().Gem();
  game.OpenShop(kGemsShop);
  EXPECT_EQ(playtest::TextOf(kGems + "/OnClickBuy"), "$0.99");
  game.BuyPack(kGems);
  game.BuyPack(kGems);

  const data::GameData saved = game.Saved();
  EXPECT_EQ(Hub().Gem(), gems + 2 * kGemsInPack);
  EXPECT_EQ(saved.ListIAP, (data::KeyValues{{kGems, "2"}}));
  EXPECT_FLOAT_EQ(saved.user_iap_value, 1.98f);
  EXPECT_FLOAT_EQ(engine::Prefs().GetFloat("total_spended"), 1.98f);
  // Two purchases are both reported against the task, but just one of them as the first.
  EXPECT_EQ(game.Events("first_iap").size(), 1u);
  EXPECT_EQ(game.Events("iap_on_task").size(), 2u);
  EXPECT_EQ(Unconfirmed(), 0u);
  EXPECT_FALSE(OpenShop()->actionAfterClose);
}

// The spend that the offers and the player's class read must not lag behind a purchase that a save has kept.
TEST(Purchase, IsCountedAsMoneySpentOnDiskBeforeTheRecordThatHoldsItIsSaved) {
  std::vector<std::pair<float, float>> spentAndSaved;  // outlives the game, which saves as it quits
  ShopRig game;
  Hub().hooks.recordSaved.Connect(Hub(), [&] {
    // Both values are read back from disk whenever a save is announced. Values in memory would not
    // show which of the two files was written first.
    const platform::Preferences onDisk(game.Machine().data, app::kPreferencesFile);
    spentAndSaved.emplace_back(onDisk.GetFloat("total_spended"), game.Saved().user_iap_value);
  });
  game.OpenShop(kGemsShop);
  game.BuyPack(kGems);
  ASSERT_FALSE(spentAndSaved.empty());
  for (const auto& [spent, saved] : spentAndSaved) EXPECT_GE(spent, saved);
  EXPECT_FLOAT_EQ(spentAndSaved.back().second, 0.99f);
}

TEST(Purchase, ArrivesExactlyOnceWhicheverFrameTheGameIsKilledOn) {
  ShopRig game;
  const int gems = Hub().Gem();
  bool sawPopup = false;
  // Each round buys once more and is killed one frame later than the last: the first right after
  // the approval, the third after two frames, with 150 gems expected by then. It ends with the
  // round in which the reward panel was already up before the kill.
  for (int bought = 1; !sawPopup; ++bought) {
    ApproveGems(game);
    for (int frame = 1; frame < bought; ++frame) game.Frame();
    sawPopup = engine::Root().Find("RewardPanel");
    game.KillAndRelaunch();
    game.Wait(1.2);
    ASSERT_EQ(Hub().Gem(), gems + bought * kGemsInPack) << "killed after " << bought << " frames";
    ASSERT_EQ(Unconfirmed(), 0u);
    ASSERT_LT(bought, 60);
  }
}

// The store's own file can be behind the record: the game may be cut off after the save and before the confirmation.
TEST(Purchase, ThatTheStoreReportsAgainAfterItWasSavedIsGrantedOnce) {
  constexpr std::string_view kStoreFile = "sandbox/store.json";
  ShopRig game;
  const int gems = Hub().Gem();
  ApproveGems(game);
  game.WaitUntil([] { return Unconfirmed() == 1; }, "the payment");
  // Keeps the store's file as it was while the payment was open; writing it back later makes the
  // store report a purchase that the record already contains.
  const std::string paidFor = game.Machine().data.Read(kStoreFile).value();
  game.Await("RewardPanel/OnClickClose");
  ASSERT_EQ(Unconfirmed(), 0u);

  game.Machine().data.Write(kStoreFile, paidFor);
  game.KillAndRelaunch();
  game.Wait(1.2);
  EXPECT_EQ(Hub().Gem(), gems + kGemsInPack);
  EXPECT_FLOAT_EQ(Hub().gameData.user_iap_value, 0.99f);
  EXPECT_EQ(Unconfirmed(), 0u);
  EXPECT_FALSE(OnScreen("RewardPanel"));

  // Another launch shows that the repeated payment was really settled and does not come back
  // later.
  game.Relaunch();
  game.Wait(1.2);
  EXPECT_EQ(Hub().Gem(), gems + kGemsInPack);
}

TEST(Purchase, ThatCompletesAfterItsPanelClosedIsGrantedQuietlyWithItsItem) {
  ShopRig game(WithOutcome("late"));
  game.Wait(10);
  engine::Instantiate(ItemPackPanel(ProductId("item1"))).Get<PackItemController>()->SetUpData("2_1_6");
  game.AwaitAndTap("OnClickBuy");
  game.Approve();
  // The payment is approved but not complete, and a second tap on the same product must not open
  // the store again.
  game.AwaitAndTap("OnClickBuy");
  game.Wait(0.1);
  EXPECT_FALSE(OnScreen("StoreSheet")) << "a pending product was sold again";
  game.Tap("OnClickClose");
  // The payment completes 3 seconds late, so 4 seconds see it arrive with its panel gone. The item
  // given to the panel, 2_1_6, must still be the one granted.
  game.Wait(4);

  EXPECT_EQ(game.Queued("2_1_6"), 1);
  EXPECT_FALSE(OnScreen("RewardPanel"));
  EXPECT_EQ(game.Saved().ListIAP, (data::KeyValues{{ProductId("item1"), "1"}})) << "it could be sold again";
  EXPECT_EQ(Unconfirmed(), 0u);
}

TEST(Purchase, GrantsNothingUnlessItCompletes) {
  // fail and cancel add nothing at all; nextLaunch adds nothing in this session and 50 gems after
  // the relaunch.
  for (const auto& [outcome, paid] : {std::pair{"fail", false}, {"cancel", false}, {"nextLaunch", true}}) {
    ShopRig game(WithOutcome(outcome));
    const int gems = Hub().Gem();
    ApproveGems(game);
    game.Wait(2);
    EXPECT_EQ(Hub().Gem(), gems) << outcome;
    game.Relaunch();
    game.Wait(1.2);
    EXPECT_EQ(Hub().Gem(), gems + (paid ? kGemsInPack : 0)) << outcome;
  }
}

TEST(Purchase, IsNotConfirmedUntilASaveSucceeds) {
  ShopRig game;
  ApproveGems(game);
  const std::filesystem::path save = game.Path() / data::kSaveFile;
  std::filesystem::remove(save);
  // A directory with something in it takes the place of the save file, so the record cannot be
  // written. The reward is shown all the same, but the payment must stay open in the store.
  std::filesystem::create_directories(save / "in the way");
  game.Await("RewardPanel/OnClickClose");
  EXPECT_EQ(Unconfirmed(), 1u);

  std::filesystem::remove_all(save);
  // The first save that succeeds confirms the payment, without a relaunch.
  Hub().SaveData(false);
  EXPECT_EQ(Unconfirmed(), 0u);
}

TEST(Purchase, ThatCannotBeGrantedWholeGrantsNothingAndStaysUnconfirmed) {
  ShopRig game;
  const int gems = Hub().Gem();
  game.Relaunch([&] {
    platform::Preferences store(game.Machine().data, "sandbox/store.json");
    // Each payment takes three lines: its id, the product and an item. The first names an unknown
    // product; the second is a real gem pack with an item that does not exist, and must not hand
    // out its gems alone.
    store.SetString("unconfirmed", "1\nno.such.product\n\n2\n" + kGems + "\n77_7_7\n");
    store.Save();
  });
  game.Wait(1.2);
  EXPECT_TRUE(game.Logged("\"no.such.product\" cannot be granted"));
  EXPECT_EQ(Hub().Gem(), gems);
  EXPECT_EQ(engine::Prefs().GetFloat("total_spended"), 0);
  EXPECT_EQ(Unconfirmed(), 2u);
}

TEST(Purchase, StartsUnlimitedEnergyOnlyWhenGrantedByItsPanel) {
  ShopRig game;
  // Granted without a panel, the energy item waits in the queue and no time runs. Bought at the
  // panel, it starts 300 seconds at once and the queue stays at 1.
  IAPSilentProcesser::ProcessPurchase({"1", ProductId("energy2"), ""});
  EXPECT_EQ(game.Queued("210_4_1"), 1);
  EXPECT_EQ(Hub().InfinityEnergyDuration(), data::kIdle);

  engine::Instantiate(PackPanel({.productId = ProductId("energy2")}));
  game.BuyPack(ProductId("energy2"));
  EXPECT_EQ(game.Queued("210_4_1"), 1);
  EXPECT_EQ(Hub().InfinityEnergyDuration(), 300);
}

}  // namespace
}  // namespace shop
