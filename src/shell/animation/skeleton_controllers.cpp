/*
 * Passes animation requests on to a figure's Skeleton or Animator, and rests them while the figure
 * is out of sight. MeshVisibleHandle finds its components once at the start, then compares the
 * figure's bounds with the screen at each update.
 */
#include "shell/animation/skeleton_controllers.h"

#include "engine/graphics/graphic.h"

namespace shell {
namespace {

// A figure's bones reach about this far outside its object's own rectangle.
constexpr engine::Vec2 kFigureReach{4 * engine::kUnit, 4 * engine::kUnit};

}  // namespace

void SpineGraphicAnimationController::PlayAnimation(std::string_view anim, bool isLoop, float timeScale) {
  Figure().SetAnimation(anim, isLoop, timeScale);
  // AddAnimation leaves this alone, so it names the last animation played directly, not one from
  // the queue.
  currentAnim = anim;
}

void SpineMecanimController::SetFlip(bool flipped) {
  isFlip = flipped;
  skeletonAnimator->Owner().scale = {flipped ? -1 : 1, 1};
}

void SpineMecanimController::SetSortingOrder(int sortingOrder) {
  engine::Object& figure = skeletonAnimator->Owner();
  if (!figure.OwnCanvas()) figure.Add<engine::Canvas>();
  figure.OwnCanvas()->order = sortingOrder;
}

void MeshVisibleHandle::OnStart() {
  animator_ = Owner().Get<engine::Animator>();
  mecanim_ = Owner().Get<engine::Skeleton>();
}

void MeshVisibleHandle::OnUpdate() {
  // Acts only on a change. `visible_` begins as true, so a figure that starts off the screen is
  // switched off at the first update.
  if (OnScreen() == visible_) return;
  visible_ = !visible_;
  if (animator_) animator_->SetEnabled(visible_);
  if (shouldDisableSkeleton && mecanim_) mecanim_->SetEnabled(visible_);
}

bool MeshVisibleHandle::OnScreen() const {
  const engine::Rect own = Owner().LocalRect();
  const engine::Rect reach = Owner().ToScreen().Bounds({own.min - kFigureReach, own.max + kFigureReach});
  return !reach.Intersection(engine::Root().ScreenRect()).Empty();
}

}  // namespace shell
