/*
 * Plays the choosing, buying and applying of furniture skins, partly through taps on screen
 * buttons and partly through direct calls and messages. The fixture starts a game at level 7, and
 * its tests compare the look a piece shows with the list of skin states in the record, where the
 * index is the skin, -1 is locked, 0 is owned and 1 is in use. Preview changes just the look,
 * while buying and applying change the list. The last two tests stand apart from the fixture and
 * cover loading a short record and going from the board to a level's piece.
 */
#include "core/message_manager.h"
#include "engine/services.h"
#include "restaurant/restaurant_game.h"
#include "support/fit.h"

namespace restaurant {
namespace {

using data::Hub;
using playtest::OnScreen;
using test::RestaurantGame;
using testing::ElementsAre;

constexpr int kFridge = 102;  // its skins 2 and 3 cost 300 and 600

class SkinsTest : public testing::Test, public RestaurantGame {
 protected:
  SkinsTest() : RestaurantGame(7) { Wait(1); }

  void OpenFridge() { Play("tap OnClickDecorationBtn\nawait-tap Furniture102/OnClickRenovateBtn\nwait 2"); }
  engine::Vec2 FridgeDoor() { return Locate("Furniture102/fridge"); }
  // The visuals that are there, whether or not they are in view.
  size_t VisualCount(int id) {
    // Visuals are named 1_<piece>_<skin>, so the prefix leaves out other children such as bubbles.
    const auto isVisual = [](const auto& child) { return child->name.starts_with("1_"); };
    return static_cast<size_t>(std::ranges::count_if(Piece(id).Owner().Children(), isVisual));
  }
};

TEST_F(SkinsTest, BubblesCountOwnedSkinsOnRenovatedPiecesThatHaveAChoice) {
  // One coin below the cheapest locked skin, so the affordable mark has to stay off; 300 further
  // down is the exact price.
  Hub().SetGold(299);
  Play("tap OnClickDecorationBtn\nwait 1\nexpect-no TaskBubble\nexpect-no Furniture104/OnClickRenovateBtn");
  EXPECT_EQ(playtest::TextOf("Furniture102/OnClickRenovateBtn"), "1/3");
  EXPECT_EQ(playtest::TextOf("Furniture117/OnClickRenovateBtn"), "3/3");
  EXPECT_FALSE(Piece(112).decorationBubble);
  EXPECT_FALSE(Piece(kFridge).affordableMark->Active());

  Hub().SetGold(300);
  // Decoration mode is left and entered again, so the mark is read on a bubble shown after the
  // gold changed.
  Play("tap OnClickMenuBtn\nwait 1\nexpect TaskBubble\nexpect-no OnClickRenovateBtn\ntap OnClickDecorationBtn\nwait 1");
  EXPECT_TRUE(Piece(kFridge).affordableMark->Active());
}

TEST_F(SkinsTest, ALockedSkinCanBePreviewedButNotAppliedAndClosingUndoesThePreview) {
  OpenFridge();
  Play("expect OnClickApplyBtn\ntap OnClick#3\nwait 1\nexpect-no OnClickApplyBtn");
  EXPECT_EQ(Piece(kFridge).Skin(), 3);
  Play("tap OnClickCloseBtn\nwait 1\nexpect OnClickMenuBtn");
  EXPECT_EQ(Piece(kFridge).Skin(), 1);
  // The preview showed skin 3, yet its entry is still -1 and skin 1 is still the one in use.
  EXPECT_THAT(Skins(kFridge), ElementsAre(0, 1, -1, -1));
}

TEST_F(SkinsTest, BuyingTakesThePriceOnceAndApplyingSaves) {
  // 899 pays for skin 2 (300) and leaves 599, one less than skin 3 costs. A second charge for skin
  // 2 would leave 299.
  Hub().SetGold(899);
  OpenFridge();
  // The position is looked up once, so the second tap lands on the same spot even if the first one
  // removes the button.
  const engine::Vec2 buy = Locate("OnBtnBuySkinClick");
  Tap(buy);
  Tap(buy);
  Play("wait 1\ntap OnClickApplyBtn\nwait 1");
  EXPECT_EQ(Hub().Gold(), 599);
  EXPECT_THAT(SkinsIn(Saved(), kFridge), ElementsAre(0, 0, 1, -1));

  Play("await-tap Furniture102/OnClickRenovateBtn\nwait 1\ntap OnBtnBuySkinClick");
  EXPECT_EQ(Hub().Gold(), 599) << "one coin short";
  EXPECT_THAT(Skins(kFridge), ElementsAre(0, 0, 1, -1));
}

TEST_F(SkinsTest, ChangesOnEachOthersHeelsEndInOneVisualOfTheLastSkin) {
  for (const int id : {kFridge, 117}) {
    // The gaps put the next change in the same instant, shortly after, or well into the previous
    // one, so a change has to cope with one that is still under way.
    for (const double gap : {0.0, 0.02, 0.3}) {
      SCOPED_TRACE(testing::Message() << id << " after " << gap);
      for (const int skin : {2, 3, 2, 1, 3}) {
        // The first flag is true just for skin 2, which mixes both of its values into one burst.
        core::Send(core::KeshMessageType::OnChangeFurnitureSkin, id, skin, skin == 2, false);
        Wait(gap);
      }
      Wait(3);
      // The count catches a visual left over from an earlier change, and the name check catches a
      // single visual of the wrong skin.
      EXPECT_EQ(VisualCount(id), 1u);
      EXPECT_TRUE(Piece(id).Owner().Find(fmt::format("1_{}_3", id)));
    }
  }
}

TEST_F(SkinsTest, OnlyALongPressOnARenovatedPieceOpensTheChooser) {
  Hold(Locate("Furniture106/cake_case"), 2);
  EXPECT_FALSE(OnScreen("Tray")) << "a worn piece";
  Hold(FridgeDoor(), 1.3);
  EXPECT_FALSE(OnScreen("Tray")) << "too short";
  // This hold is long enough by itself, since 1.6 seconds suffice below. It fails because it
  // follows the previous one directly, so no wait may be put between them.
  Hold(FridgeDoor(), 2);
  EXPECT_FALSE(OnScreen("Tray")) << "too soon after the last";

  Wait(0.6);
  Hold(FridgeDoor(), 1.6);
  Play("wait 1\ntap OnClick#2\nwait 1");
  EXPECT_EQ(Piece(kFridge).Skin(), 2);
  Play("tap OnClickCloseBtn\nwait 1\nexpect OnClickStartBtn");
}

TEST_F(SkinsTest, AnyListedSkinCanBeSetAndUnlockingForgetsPurchases) {
  Decorations().SetDecorationSkin(kFridge, 3, true);
  EXPECT_THAT(Skins(kFridge), ElementsAre(0, 0, -1, 1));
  EXPECT_EQ(engine::Prefs().GetInt("redecor1023", -1), 3);

  // The list has entries 0 to 3, so 4 and -1 fall just outside it on either side, and 999 is no
  // piece. None of the three calls may alter the fridge.
  for (const int skin : {4, -1}) Decorations().SetDecorationSkin(kFridge, skin, true);
  Decorations().SetDecorationSkin(999, 1, true);
  EXPECT_THAT(Skins(kFridge), ElementsAre(0, 0, -1, 1));
  EXPECT_TRUE(Logged("Furniture 102 has no skin 4"));

  // Skin 3 goes back to locked and skin 1 stays owned, but no entry is 1 until a skin is set
  // again.
  Decorations().UnlockDecoration(kFridge);
  EXPECT_THAT(Skins(kFridge), ElementsAre(0, 0, -1, -1));
}

TEST_F(SkinsTest, TheMenuDecorationModeAndTheChooserFitEveryLanguageAndScreen) {
  test::ExpectFits(*this, [] {}, [] {});
  test::ExpectFits(*this, [&] { Tap("OnClickDecorationBtn"); }, [&] { Tap("OnClickMenuBtn"); });
  // The handler is called directly, which opens the chooser from the menu without decoration mode.
  test::ExpectFits(*this, [&] { Piece(kFridge).OnClickRenovateBtn(); }, [&] { Tap("OnClickCloseBtn"); });
}

TEST(DecorationDataTest, LoadingAddsMissingPiecesAndLeavesSavedOnesAsTheyAre) {
  RestaurantGame game(1, [](data::GameData& record) {
    record.decorationStates.resize(1);
    record.decorationStates[0].id = kFridge;
    // Two entries where the fridge otherwise has four: loading must fill up the list of pieces
    // without lengthening the skins of a piece that was saved.
    record.decorationStates[0].skins = {0, 1};
  });
  EXPECT_EQ(Hub().gameData.decorationStates.size(), 168u);
  EXPECT_THAT(game.Skins(kFridge), ElementsAre(0, 1));
}

TEST(DecorationDataTest, FocusingFromTheBoardLeadsToTheLevelsPiece) {
  test::Game game({.level = 40});
  Decorations().FocusTask();
  game.AwaitScene(shell::kDecorationScene);
  game.Play("wait 2\nexpect Furniture210/TaskBubble");
}

}  // namespace
}  // namespace restaurant
