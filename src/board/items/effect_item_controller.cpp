/*
 * Shows and hides what surrounds an item's picture. Objects come from the pool when shown and go
 * back through Release, and an empty Ref is what marks one as hidden. Delays, the time skip and
 * icon loading run as sequences of this component, so HideAllEffect can stop them together. While
 * SkipTime plays, ignoreChangeClock holds off clock changes and new badges other than the
 * selection.
 */
#include "board/items/effect_item_controller.h"

#include "core/pool/smart_pool.h"
#include "data/resource_helper.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/catalogue.h"

namespace board {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;
using enum ITEM_EFFECT;

constexpr Vec2 kClockPlace{50, -50};

core::SmartPool& Pool() { return *core::SmartPool::Instance(); }

Vec2 PlaceOf(ITEM_EFFECT effect) {
  switch (effect) {
    case goCanOpen: return {51.8, -51.1};
    case goTask: return {44.6, 40.2};
    case goMax: return {-39.7, 40.2};
    case goDailyTask: return {-39.7, -43.8};
    default: return {};
  }
}

bool LiesBehindItem(ITEM_EFFECT effect) {
  return effect == goSelected || effect == effCanMerge || effect == effItemType4 || effect == effChestCanDrop;
}

}  // namespace

void Release(Ref<Object>& pooled) {
  // The slot is emptied before the object goes back, so a second call finds nothing to return.
  if (const Ref<Object> object = std::exchange(pooled, nullptr)) Pool().Despawn(*object);
}

void EffectItemController::SetActiveItemEff(ITEM_EFFECT effect, bool active) {
  const auto index = static_cast<size_t>(effect);
  Ref<Object>& badge = ItemsEffect[index];
  // Hiding comes before the test of ignoreChangeClock, so it works during a time skip too.
  if (!active) return Release(badge);
  if (badge || (ignoreChangeClock && effect != goSelected)) return;
  Object& parent = effect == goImgEffect ? animator->Owner() : Owner();
  // The list of templates has to follow the order of ITEM_EFFECT, which is the index into both.
  badge = Pool().Spawn(data::ResourceHelper::Instance()->ItemsEffect.at(index), parent).At(PlaceOf(effect));
  if (LiesBehindItem(effect)) badge->SetAsFirstSibling();
}

void EffectItemController::SetDelayActiveItemEff(ITEM_EFFECT effect, bool active, float seconds) {
  Run(SetLater(effect, active, seconds));
}

engine::Sequence EffectItemController::SetLater(ITEM_EFFECT effect, bool active, float seconds) {
  co_await engine::GameSeconds(seconds);
  SetActiveItemEff(effect, active);
}

// The delayed hiding does not ask who showed the badge, so one that was already on goes too.
void EffectItemController::Flash(ITEM_EFFECT effect, float seconds) {
  SetActiveItemEff(effect, true);
  SetDelayActiveItemEff(effect, false, seconds);
}

void EffectItemController::HideAllEffect() {
  // SkipTime is cut off before it can lower its flag, so the flag is lowered here, and before
  // HideClock, which does nothing while it is up.
  StopSequences();
  ignoreChangeClock = false;
  HideClock();
  for (Ref<Object>& badge : ItemsEffect) Release(badge);
  RemoveSkeletonGraphic();
}

void EffectItemController::SetEnableCanOpenChest(bool active, int UnlockStart) {
  const bool canOpen = active && UnlockStart == data::IngameItemData::kClosed;
  SetActiveCanOpenChest(canOpen);
  SetActiveItemEff(goOpenMe, canOpen && data::ResourceHelper::Instance()->IsDoneTask0_1_12);
}

void EffectItemController::SetImgEffect(std::string_view picture) {
  const Ref<Object>& cover = ItemsEffect[static_cast<size_t>(goImgEffect)];
  if (!cover) return;
  engine::Image& image = *cover->Get<engine::Image>();
  image.SetPicture(picture);
  image.SetNativeSize();
}

engine::Image& EffectItemController::ClockMask() const { return *Clock->Children().at(1)->Get<engine::Image>(); }

void EffectItemController::ShowClock(float percent, bool showEffect) {
  if (ignoreChangeClock) return;
  if (!Clock) {
    Clock = Pool().Spawn(pfClock, Owner()).At(kClockPlace);
    ClockMask().fillAmount = 1;
  }
  percent = std::min(percent, 1.f);
  if (showEffect) {
    Run(SkipTime(percent));
  } else {
    // The mask shows what is left: 0.25 of the wait over gives a fill of 0.75.
    ClockMask().fillAmount = 1 - percent;
  }
}

engine::Sequence EffectItemController::SkipTime(float percent) {
  ignoreChangeClock = true;
  // Both references last through the waits below: HideClock refuses while the flag is up, and
  // HideAllEffect stops this sequence first.
  Object& clock = *Clock;
  engine::Image& mask = ClockMask();
  co_await Animate(clock).MoveTo({}, 0.2f);
  co_await Animate(clock).ScaleTo(2.8f, 0.3f);
  co_await Animate(clock).ScaleTo(1.8f, 0.1f);
  co_await Animate(clock).Value(mask.fillAmount, 1 - percent, 0.3f, [&mask](float left) { mask.fillAmount = left; });
  const bool full = percent >= 1;
  if (!full) Animate(clock).MoveTo(kClockPlace, 0.2f);
  co_await Animate(clock).ScaleTo(full ? 0.f : 1.f, 0.2f);
  // Lowered first, or HideClock and SetActiveItemEff below would do nothing.
  ignoreChangeClock = false;
  if (!full) co_return;
  HideClock();
  SetActiveItemEff(effCanDrop, true);
}

void EffectItemController::HideClock() {
  if (ignoreChangeClock || !Clock) return;
  Clock->StopTweens();
  Release(Clock);
}

void EffectItemController::StopPulse() {
  if (pulse_) pulse_->Stop();
  Owner().Scaled(1);
}

void EffectItemController::DOSelectAnimation(bool irgnoreDOKill) {
  if (irgnoreDOKill && pulse_) return;
  StopPulse();
  // pulse_ moves on to the second half, so StopPulse can stop either.
  pulse_ = Animate().Punch({-0.1, -0.1}, 0.2f).Then([this] { pulse_ = Animate().Punch({0.1, 0.1}, 0.3f); });
}

void EffectItemController::DOSpawnAnimation() {
  StopPulse();
  // After StopPulse, which sets the scale to 1.
  Owner().scale = {};
  pulse_ = Animate().ScaleTo(1.2f, 0.3f).Then([this] { pulse_ = Animate().ScaleTo(1.f, 0.15f); });
}

void EffectItemController::Play(std::string_view state) {
  if (animator->Current().name != state) animator->Play(state);
}

void EffectItemController::SpawnSkeletonGraphic(std::string ID) { Run(LoadSkeletonGraphic(std::move(ID))); }

engine::Sequence EffectItemController::LoadSkeletonGraphic(std::string ID) {
  const std::optional<engine::Template> figure = co_await engine::Catalogue().Load(ID);
  if (!figure) co_return;
  // The old icon stays until the new one has loaded, and of two loads the last to finish wins.
  RemoveSkeletonGraphic();
  SkeletonGraphic = Pool().Spawn(*figure, *skeletonParent);
  SkeletonGraphic->Get<engine::Skeleton>()->SetAnimation("animation", true);
}

void EffectItemController::RemoveSkeletonGraphic() { Release(SkeletonGraphic); }

}  // namespace board
