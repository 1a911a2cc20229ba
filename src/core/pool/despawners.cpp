/*
 * Waits for a time span or for particles to end, then gives the object back to the pool,
 * deactivates it or destroys it.
 */
#include "core/pool/despawners.h"

#include "core/pool/smart_pool.h"
#include "engine/scene/catalogue.h"

namespace core {
namespace {

engine::Sequence DespawnAfter(engine::Ref<engine::Object> object, float gameSeconds) {
  co_await engine::GameSeconds(gameSeconds);
  SmartPool::Instance()->Despawn(*object);
}

}  // namespace

void AutoDeActiveAfterDelay::OnEnable() { Run(DespawnAfter(Owner(), delay)); }

void AutoDespawnAfterFinishAnimation::OnEnable() {
  if (!animator_) animator_ = Owner().GetInChildren<engine::Animator>();
  if (!PlayOnAwake) return;
  animator_->Play(animationName);
  // The length is read from the current clip, so Play has to come first. The result is stored, and
  // later activations reuse it.
  if (delay == 0) delay = animator_->Current().clip.length;
  Run(DespawnAfter(Owner(), delay));
}

void ParticleWatcher::OnUpdate() {
  if (particles_ && !particles_->IsAlive()) PutAway(isGotParrent ? *Owner().Parent() : Owner());
}

void AutoDespawnParticle::PutAway(engine::Object& object) { SmartPool::Instance()->Despawn(object); }

engine::Sequence PoolPreloader::Preload() {
  const std::optional<engine::Template> recipe = co_await engine::Catalogue().Load(item);
  if (recipe) SmartPool::Instance()->Preload(*recipe, 1);
}

void DelayDestroy::OnEnable() {
  // The divisor is a floating-point number to keep fractions: 1500 gives 1.5 seconds, not 1.
  AfterRealSeconds(DelayMilisec / 1000.0, [this] {
    if (Go) Go->Destroy();
  });
}

}  // namespace core
