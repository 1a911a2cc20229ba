/*
 * Checks how the pool lends copies of a template and takes them back. Spawn places a copy under a
 * parent or at a screen position, and Despawn switches it off and moves it under the pool's
 * container. Copies carry a running number in their names, which lets the tests tell a reused copy
 * from a new one.
 */
#include "core/pool/smart_pool.h"

#include "core/pool/despawners.h"
#include "support/rig.h"

namespace core {
namespace {

using engine::Object;

const engine::Template kItem{"Item", [](Object&) {}};

class ObjectPool : public testing::Test {
 protected:
  // Must stay the first member, since the two initializers below build on its stage.
  test::EmptyRig rig;
  SmartPool& pool = rig.Stage().Child("Pool").Add<SmartPool>();
  Object& cell = rig.Stage().Child("Cell");
};

TEST_F(ObjectPool, TheLastCopyReturnedComesBackFirstWithItsPlaceReset) {
  pool.Preload(kItem, 11);
  Object& copy = pool.Spawn(kItem, cell);
  EXPECT_EQ(copy.name, "Item_10");
  EXPECT_EQ(pool.Spawn(kItem, cell).name, "Item_09");

  pool.Despawn(copy.At(5, 5).Scaled(2).Rotated(30));
  EXPECT_FALSE(copy.Active());
  EXPECT_EQ(copy.Parent(), &pool.Container());

  EXPECT_EQ(&pool.Spawn(kItem, cell), &copy);
  EXPECT_TRUE(copy.Active());
  EXPECT_EQ(copy.Parent(), &cell);
  EXPECT_EQ(copy.position, engine::Vec2(0, 0));
  EXPECT_EQ(copy.scale, engine::Vec2(1, 1));
  // Position and scale are reset on the way out, but the rotation given before the return stays.
  EXPECT_EQ(copy.rotation, 30);
}

TEST_F(ObjectPool, NeverHandsOutACopyTwiceOrOneThatIsDestroyed) {
  Object& copy = pool.Spawn(kItem, cell);
  pool.Despawn(copy);
  // A second return must not store the copy twice, or the next two spawns would share Item_00.
  pool.Despawn(copy);
  EXPECT_EQ(pool.Spawn(kItem, cell).name, "Item_00");
  Object& second = pool.Spawn(kItem, {100, 200});
  EXPECT_EQ(second.name, "Item_01");
  EXPECT_EQ(second.ScreenPosition(), engine::Vec2(100, 200));

  pool.Despawn(copy);
  pool.Despawn(second);
  copy.Destroy();
  rig.Frame();
  // Without a frame after it, this destruction is still pending, while that of the other copy is
  // complete. Both are skipped, and the new copy takes the next number, 02.
  second.Destroy();
  EXPECT_EQ(pool.Spawn(kItem, cell).name, "Item_02");
}

TEST_F(ObjectPool, AStrangerIsOnlyDeactivated) {
  pool.Despawn(cell);
  EXPECT_FALSE(cell.Active());
  EXPECT_EQ(cell.Parent(), &rig.Stage());
}

TEST_F(ObjectPool, EffectsGoBackByThemselvesOnEveryUse) {
  const engine::Template effects[] = {
      {"Timed", [](Object& o) { o.Add<AutoDeActiveAfterDelay>(0.5f); }},
      {"Animated",
       [](Object& o) {
         o.Add<AutoDespawnAfterFinishAnimation>("Pop");
         o.Child("Art").Add<engine::Animator>().Add("Idle", engine::Clip(9)).Add("Pop", engine::Clip(0.5f));
       }},
      {"Sparks",
       [](Object& o) {
         Object& sparks = o.Child("Art");
         sparks.Add<engine::Particles>(engine::ParticleStyle{.picture = "item_sparkle", .life = {0.5f, 0.5f}});
         // The component sits on the child, yet with this flag the whole copy goes back.
         sparks.Add<AutoDespawnParticle>().isGotParrent = true;
       }},
  };
  for (const engine::Template& effect : effects) {
    for (int use = 0; use < 2; ++use) {
      Object& copy = pool.Spawn(effect, cell);
      // The number 00 on the second use too proves that the same copy came back, so its half
      // second must start afresh.
      EXPECT_EQ(copy.name, effect.name + "_00");
      rig.Wait(0.4);
      EXPECT_TRUE(copy.Active()) << effect.name << use;
      rig.Wait(0.2);
      EXPECT_EQ(copy.Parent(), &pool.Container()) << effect.name << use;
    }
  }
}

}  // namespace
}  // namespace core
