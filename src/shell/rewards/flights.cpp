/*
 * Animates reward icons and destroys them when they arrive. ItemDoneTaskController flies in two
 * legs and then runs a callback, while ItemProp makes a single flight with no callback. FlyPayout
 * picks the effect for a payout that has already been granted: an ItemProp for items and inventory
 * slots, the top bar's own effect for the rest.
 */
#include "shell/rewards/flights.h"

#include "engine/random.h"
#include "shell/kit/widgets.h"
#include "shell/top_bar/top_bar_controller.h"

namespace shell {
namespace {

using engine::Ease;
using engine::kUnit;
using engine::Object;
using engine::Random;
using engine::Vec2;

constexpr float kLegSeconds = 0.75f;
constexpr float kLongestDrift = 1.5f * kUnit;
constexpr float kPropSeconds = 1;

}  // namespace

const engine::Template kItemDoneTask{"ItemDoneTask", [](Object& root) {
                                       root.Add<engine::Canvas>(kit::kFlightOrder);
                                       root.Add<DisplayItem>().image = kit::Picture(root, "");
                                       root.Add<ItemDoneTaskController>();
                                     }};

// The two axes are drawn separately, so the points fill a square and not a circle: a corner lies
// about 1.41 units away.
Vec2 Scattered(Vec2 point) {
  const float x = Random().Between(-kUnit, kUnit);
  return point + Vec2{x, Random().Between(-kUnit, kUnit)};
}

ItemDoneTaskController& ItemDoneTaskController::Spawn(Vec2 point) {
  Object& icon = engine::Instantiate(kItemDoneTask);
  icon.SetScreenPosition(point);
  return *icon.Get<ItemDoneTaskController>();
}

void ItemDoneTaskController::SetUpData(std::string_view ItemID, engine::Ref<Object> FunitureTarget,
                                       std::function<void()> callback, bool ajustSpawnPos) {
  Owner().Get<DisplayItem>()->SetUpData(ItemID == data::kCoinKey ? std::string(kit::kCoinIcon) : IconName(ItemID), "",
                                        true);

  // The icon's own scale is kept before it is reset, so that the pop can grow to 1.2 times that
  // size in 0.3 seconds and settle back in 0.2. This ends at 0.5 seconds, before the first leg of
  // 0.75 is over.
  const Vec2 scale = std::exchange(Owner().scale, {});
  Animate().ScaleTo(scale * 1.2f, 0.3f);
  Animate().ScaleTo(scale, 0.2f).After(0.3f);

  // Without ajustSpawnPos the drift stays zero, and the first leg is still awaited with no
  // distance to cover.
  Vec2 drift;
  if (ajustSpawnPos) {
    drift.x = -Random().Between(0, kLongestDrift);
    drift.y = -Random().Between(0, kLongestDrift);
  }
  Run(Fly(std::move(FunitureTarget), std::move(callback), drift));
}

engine::Sequence ItemDoneTaskController::Fly(engine::Ref<Object> target, std::function<void()> landed, Vec2 drift) {
  co_await Animate().MoveBy(drift, kLegSeconds).With(Ease::kInOut);
  // The target is checked after the drift because it may have gone by then. Its position is read
  // once, so a target that moves during the second leg is not followed. The callback runs with or
  // without a target.
  if (target) co_await Animate().MoveToScreen(target->ScreenPosition(), kLegSeconds).With(Ease::kInOut);
  Owner().Destroy();
  if (landed) landed();
}

ItemProp& ItemProp::Spawn(Vec2 spawnPos, std::string itemId) {
  const auto build = [&](Object& root) {
    root.SetScreenPosition(spawnPos);
    root.Add<engine::Canvas>(kit::kFlightOrder);
    ItemProp& prop = root.Add<ItemProp>();
    // The icon name must be read before itemId is moved from on the next line. Because of that
    // move, the builder serves for one object.
    prop.icon = kit::Picture(root, IconName(itemId), {150, 150});
    prop.itemId = std::move(itemId);
  };
  return *engine::Instantiate({"ItemProp", build}).Get<ItemProp>();
}

void ItemProp::FlyTo(Vec2 target, float endScale, float delay) {
  Animate().MoveToScreen(target, kPropSeconds).With(Ease::kInBack).After(delay);
  Animate().ScaleTo(endScale, kPropSeconds).With(Ease::kOutStrong).After(delay);
  // Matches the end of both animations: with a delay of 0.5 the icon goes at 1.5 seconds.
  Owner().DestroyAfter(delay + kPropSeconds);
}

void FlyPayout(const Payout& payout, Vec2 from, Vec2 itemTarget, float itemEndScale) {
  if (payout.kind == Payout::Kind::kItem || payout.kind == Payout::Kind::kInventorySlots) {
    ItemProp::Spawn(from, payout.key).FlyTo(itemTarget, itemEndScale);
  } else if (const auto topBar = engine::Find<TopBarController>()) {
    // With no top bar in the scene, nothing is shown.
    topBar->SpawnEarnEffect(payout, from);
  }
}

}  // namespace shell
