/*
 * Plays the restaurant scene to check how the chef and a guest move, which animation the chef
 * shows, and how the camera follows and zooms. Places in the café are given in tiles and turned
 * into world points, then into screen points for the taps. Since walking and animation take time,
 * the tests wait for a state or a set time before they look.
 */
#include "engine/scene/camera.h"
#include "engine/services.h"
#include "restaurant/characters/character_ai.h"
#include "restaurant/characters/wander_states.h"
#include "restaurant/furniture/isometric.h"
#include "restaurant/furniture/site.h"
#include "restaurant/restaurant_game.h"

namespace restaurant {
namespace {

using engine::Vec2;

class CharactersTest : public testing::Test, public test::RestaurantGame {
 protected:
  CharactersTest() : RestaurantGame(8) {}

  CharacterAI& chef = *engine::Find<CharacterAI>();
  engine::Camera& camera = *engine::Find<engine::Camera>();

  Vec2 ChefPlace() const { return chef.Owner().position; }
  std::string Doing() const { return chef.characterAnimator->skeletonAnimator->Current().name; }
  // Takes tiles from the café's back corner.
  Vec2 InCafe(Vec2 tile) const { return ToWorld(Vec2{0, -13} + tile); }
  void TapWorld(Vec2 point) { Tap(camera.Owner().ToScreen()(point)); }
};

TEST_F(CharactersTest, SheSaysHelloOncePerLaunch) {
  Wait(0.2);
  EXPECT_EQ(Doing(), "Hello");
  // The default of 1 tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(engine::Prefs().GetInt(CharacterAI::SHOULD_PLAY_HELLO, 1), 0);
}

TEST_F(CharactersTest, ATapSendsHerRoundTheCounterWithTheCameraBehind) {
  const Vec2 behindCounter = InCafe({5, 1.8});
  const engine::Rect counter = TheSite().town.FindPiece(112)->placements.front().footprint;
  TapWorld(behindCounter);
  WaitUntil(
      [&] {
        // Checked each time the condition is tried, so a short cut through the counter fails on
        // the way and not just at the end.
        EXPECT_FALSE(counter.Contains(ToTile(ChefPlace())));
        return Distance(ChefPlace(), behindCounter) < 3;
      },
      "her arrival", 6);
  Wait(3);
  EXPECT_LT(Distance(camera.position, ChefPlace()), 5);
  EXPECT_LT(chef.Owner().OwnCanvas()->order, Piece(112).Owner().Find("counter")->OwnCanvas()->order);
}

TEST_F(CharactersTest, SheIsMirroredByHerWayExceptStraightUpOrDown) {
  // The order matters, as a step with no sideways part keeps the side of the one before: {0, -1}
  // stays mirrored after {-1, -1}, and {0, 1} stays unmirrored after {1, 0}.
  const std::pair<Vec2, bool> steps[] = {{{-1, -1}, true}, {{0, -1}, true}, {{1, 0}, false},
                                         {{0, 1}, false},  {{-1, 0}, true}, {{0, 0}, true}};
  for (const auto& [velocity, mirrored] : steps) {
    chef.ShowMovement(velocity);
    EXPECT_EQ(chef.characterAnimator->isFlip, mirrored) << velocity.x << "," << velocity.y;
  }
}

TEST_F(CharactersTest, ATapDuringACheerWaitsUntilItIsOver) {
  Decorations().SetDecorationSkin(102, 1, true);
  WaitUntil([&] { return Doing() == "Happy"; }, "the cheer", 2);
  const Vec2 cheeringAt = ChefPlace();
  TapWorld(InCafe({1.7, 5}));
  // The cheer outlasts these 2.8 seconds but is over by 3.5, when she has to be on her way.
  Wait(2.8);
  EXPECT_EQ(ChefPlace(), cheeringAt);
  Wait(0.7);
  EXPECT_EQ(Doing(), "Walk");
}

TEST_F(CharactersTest, AGuestKeepsWandering) {
  const engine::Object& guest = *engine::Root().Find("milo");
  for (int trip = 0; trip < 2; ++trip) {
    WaitUntil([&] { return guest.Get<PathAgent>()->Velocity() != Vec2{}; }, "a walk", 60);
    WaitUntil([&] { return guest.GetInChildren<IdleState>() && guest.Get<PathAgent>()->Velocity() == Vec2{}; },
              "a rest");
  }
}

TEST_F(CharactersTest, APinchOvershootsAndSettlesBackAndTheWheelStopsAtTheSameLimits) {
  const float origin = camera.orthographicSize;
  const Vec2 start = ChefPlace();
  Press({140, 1300}, 0);
  Press({940, 1300}, 1);
  // One finger stays at 140 while the other closes in from 800 to 60 pixels away, far more than
  // the zoom allows. The view is therefore held near 1.75 times its size and springs back to 1.4
  // on release.
  for (int x = 900; x >= 200; x -= 25) MoveTo({x, 1300}, 1);
  EXPECT_NEAR(camera.orthographicSize, 1.75 * origin, 0.3);
  Release({200, 1300}, 1);
  Release({140, 1300}, 0);
  Wait(1);
  EXPECT_NEAR(camera.orthographicSize, 1.4 * origin, 0.01);
  EXPECT_EQ(ChefPlace(), start) << "a pinch is not a tap";

  Wheel({540, 1300}, 30);
  Wait(1);
  EXPECT_NEAR(camera.orthographicSize, 0.6 * origin, 0.01);
}

}  // namespace
}  // namespace restaurant
