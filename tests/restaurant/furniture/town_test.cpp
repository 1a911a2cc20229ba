/*
 * Checks the town's data as a whole, then the reader and the depth sorting it relies on. The
 * fixture gathers the pieces of all restaurants, and its tests look for missing or repeated
 * pictures, overlapping footprints and places too far from walkable ground. The two tests at the
 * end use small inputs of their own: malformed lines for Kit and three rectangles for DepthOrder.
 */
#include <fmt/format.h>

#include <set>

#include "restaurant/furniture/isometric.h"
#include "restaurant/furniture/site.h"
#include "support/rig.h"

namespace restaurant {
namespace {

using engine::Rect;
using engine::Vec2;

class TownTest : public testing::Test, public test::EmptyRig {
 protected:
  // The pointers lead into the site's own pieces and hold only as long as those stay in place.
  std::vector<const Piece*> Pieces() const {
    std::vector<const Piece*> pieces;
    for (const Restaurant& restaurant : TheSite().town.Restaurants()) {
      for (const Piece& piece : restaurant.pieces) pieces.push_back(&piece);
    }
    return pieces;
  }
};

TEST_F(TownTest, EverySkinOfAPieceHasAPictureOfItsOwn) {
  ASSERT_EQ(Pieces().size(), 168u);
  for (const Piece* piece : Pieces()) {
    std::set<std::string> drawings;
    // Skin 0 counts too, so a piece with 3 looks needs 4 pictures, and asking for skin 4 must give
    // an empty string.
    for (int skin = 0; skin <= piece->looks; ++skin) {
      const std::string symbol = TheSite().town.Symbol(SkinPicture(piece->id, skin));
      ASSERT_NE(symbol, "") << piece->id;
      // Comparing from the first '>' ignores the opening tag, so two drawings that differ only in
      // its attributes count as the same.
      EXPECT_TRUE(drawings.insert(symbol.substr(symbol.find('>'))).second) << piece->id << " skin " << skin;
    }
    EXPECT_EQ(TheSite().town.Symbol(SkinPicture(piece->id, piece->looks + 1)), "");
  }
}

TEST_F(TownTest, NoTwoPiecesStandOnOneSpot) {
  std::vector<std::pair<int, Rect>> taken;
  for (const Piece* piece : Pieces()) {
    if (!piece->kind->Stands()) continue;
    for (const Placement& placement : piece->placements) {
      // Each side is drawn in by 0.05, so neighbours may touch or overlap slightly: 0 to 1 beside
      // 0.95 to 2 becomes 0.05 to 0.95 beside 1 to 1.95.
      const Rect core{placement.footprint.min + Vec2{0.05, 0.05}, placement.footprint.max - Vec2{0.05, 0.05}};
      for (const auto& [id, other] : taken) EXPECT_TRUE(core.Intersection(other).Empty()) << piece->id << " and " << id;
      taken.emplace_back(piece->id, core);
    }
  }
}

TEST_F(TownTest, EveryPieceAndEverySpotCanBeReachedOnFoot) {
  const auto shortfall = [](Vec2 tile) { return Distance(TheSite().grid.NearestWalkable(tile), tile); };
  for (const Piece* piece : Pieces()) EXPECT_LT(shortfall(ToTile(TheSite().FocusSpot(*piece))), 2) << piece->id;
  for (const Restaurant& restaurant : TheSite().town.Restaurants()) {
    for (const Vec2 spot : restaurant.spots) EXPECT_LT(shortfall(spot), 0.7) << spot.x << "," << spot.y;
  }
}

TEST(KitTest, AMalformedLineIsQuoted) {
  for (const std::string line :
       {"blob 0 0 0 a", "box 0 0 0 1 1 a", "row 2 1", "ball 0 0 0 Wx a", "kind sofa 1 1 aloft"}) {
    // A valid line comes first, so the message has to quote the bad line and not merely the start
    // of the text.
    const auto read = [&] { Kit().Read("kind chair 1 1\n" + line); };
    EXPECT_THAT(read, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(line)));
  }
}

TEST(DepthOrderTest, ALongCounterHidesWhatIsBehindEitherEnd) {
  // Sorting by centres would fail here: x + y is 4.1 for the stool, 6.5 for the counter and 8 for
  // the stove, the reverse of the order expected below.
  const Rect counter{{0, 2}, {8, 3}}, stoolAtFarEnd{{0, 3.2}, {1, 4}}, stoveAtNearEnd{{7, 0}, {8, 1}};
  const DepthOrder order({stoolAtFarEnd, counter, stoveAtNearEnd});
  EXPECT_GT(order.RankOf(0), order.RankOf(1));
  EXPECT_GT(order.RankOf(1), order.RankOf(2));

  EXPECT_GT(order.RankAt({2, 3.3}), order.RankOf(1));
  // The point lies between the stove's edge at y 1 and the counter's at y 2, so its rank must fall
  // between theirs.
  EXPECT_LT(order.RankAt({7.8, 1.5}), order.RankOf(1));
  EXPECT_GT(order.RankAt({7.8, 1.5}), order.RankOf(2));
}

}  // namespace
}  // namespace restaurant
