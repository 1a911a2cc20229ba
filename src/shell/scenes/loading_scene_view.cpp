// Two striped drapes, a valance and Lirra's medallion, cut to the size of the screen.
#include "engine/graphics/image.h"
#include "shell/kit/theme.h"
#include "shell/scenes/loading_scene_controller.h"

namespace shell {
namespace {

using engine::Channel;
using engine::Clip;
using engine::Ease;
using engine::Object;
using engine::Vec2;

// One above the order of the launch screen's canvas, so the curtain covers that too.
constexpr int kCurtainOrder = kit::kLoadingOrder + 1;
constexpr float kStripeWidth = 135;
constexpr float kTrimWidth = 64;
constexpr float kScallopWidth = 180, kValanceHeight = 250;

// The drapes meet at 0.34 seconds, within the 0.4 that FadeIn answers; only the medallion is still
// settling after that.
Clip Closing(float travel) {
  constexpr float kMeet = 0.34f;
  return Clip(0.55f)
      .Key("Left", Channel::kX, {{0, -travel}, {kMeet, 0, Ease::kOut}})
      .Key("Right", Channel::kX, {{0, travel}, {kMeet, 0, Ease::kOut}})
      .Key("Valance", Channel::kY, {{0, -kValanceHeight}, {0.25f, 0, Ease::kOut}})
      .Key("Medallion", Channel::kScale, {{0, 0}, {0.15f, 0}, {0.45f, 1, Ease::kOutBack}})
      .Key("Medallion", Channel::kRotation, {{0.15f, -20}, {0.4f, 4}, {0.55f, 0}});
}

// The drapes are gone at 0.75 seconds, which is 0.375 at the double speed of FadeOut and so within
// its 0.4.
Clip Opening(float travel) {
  constexpr float kGone = 0.75f;
  return Clip(0.8f)
      .Key("Left", Channel::kX, {{0.1f, 0}, {kGone, -travel, Ease::kIn}})
      .Key("Right", Channel::kX, {{0.1f, 0}, {kGone, travel, Ease::kIn}})
      .Key("Valance", Channel::kY, {{0.35f, 0}, {kGone, -kValanceHeight, Ease::kIn}})
      .Key("Medallion", Channel::kScale, {{0, 1}, {0.4f, 0, Ease::kInBack}});
}

std::shared_ptr<const engine::SkeletonData> CurtainSkeleton(Vec2 screen) {
  // The trim is centred on the drape's inner edge, so half the screen alone would leave part of it
  // in view. On a screen 1080 wide the drape travels 604, and the trim's inner side ends at 572,
  // past the edge at 540.
  const float travel = screen.x / 2 + kTrimWidth;
  // The bone names must match the keys of both clips and the Find calls in BuildLoadingScene; the
  // animation names must match those LoadingSceneController plays.
  return std::make_shared<engine::SkeletonData>(
      engine::SkeletonData{.bones = {{.name = "Left"},
                                     {.name = "Right"},
                                     {.name = "Valance", .joint = {0, -screen.y / 2}},
                                     {.name = "Medallion", .picture = "curtain_medallion"}},
                           .animations = {{"close", Closing(travel)}, {"open", Opening(travel)}}});
}

void AddBand(Object& drape, std::string_view picture, float x, Vec2 size) {
  drape.Child("Band").At(x, 0).Sized(size).Add<engine::Image>(picture).stretches = true;
}

// `side` is -1 for the left drape and 1 for the right.
void HangDrape(Object& drape, float side, Vec2 screen) {
  // Adds stripes outwards from the middle until half the screen is covered: for 1080 that is four,
  // centred at 67.5, 202.5, 337.5 and 472.5.
  for (int i = 0; static_cast<float>(i) * kStripeWidth < screen.x / 2; ++i) {
    // The stripes overlap a little, so that no seam shows between them.
    AddBand(drape, i % 2 == 0 ? "curtain_stripe_coral" : "curtain_stripe_cream",
            side * (static_cast<float>(i) + 0.5f) * kStripeWidth, {kStripeWidth + 4, screen.y + 80});
  }
  AddBand(drape, "curtain_trim", 0, {kTrimWidth, screen.y + 80});
}

void HangValance(Object& valance, Vec2 screen) {
  // The division rounds down, so one more is added to reach the edge: 1080 gives 4 on each side,
  // nine scallops with the middle one.
  const int eachSide = static_cast<int>(screen.x / 2 / kScallopWidth) + 1;
  for (int i = -eachSide; i <= eachSide; ++i) {
    Object& scallop = valance.Child("Scallop").Pivoted(engine::kTop).At(static_cast<float>(i) * kScallopWidth, -4);
    scallop.Add<engine::Image>("curtain_scallop").SetNativeSize();
  }
}

}  // namespace

void BuildLoadingScene(Object& scene) {
  const Vec2 screen = engine::Root().Size();
  Object& curtain = scene.Child("Curtain").Stretched().Touchable();
  curtain.Add<engine::Canvas>(kCurtainOrder);

  auto& skeleton = curtain.Add<engine::Skeleton>();
  // SceneController waits in real seconds for the curtain, so the curtain has to move by the same
  // clock.
  skeleton.realTime = true;
  // Has to come before the Find calls, whose bones come from this data.
  skeleton.SetData(CurtainSkeleton(screen));
  HangDrape(*curtain.Find("Left"), -1, screen);
  HangDrape(*curtain.Find("Right"), 1, screen);
  HangValance(*curtain.Find("Valance"), screen);

  scene.Add<LoadingSceneController>().loadingAnimation = curtain.Add<SpineGraphicAnimationController>();
}

}  // namespace shell
