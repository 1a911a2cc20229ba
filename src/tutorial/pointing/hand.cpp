/*
 * Draws the pointing hand as a small skeleton, a glove and a ripple ring, with its clips built in
 * code from keyframes. Show places the object and flips it where room is short; Tap then loops in
 * place, while Drag tweens the whole object to its goal. Both rely on the skeleton controller that
 * AddHand puts on the object.
 */
#include "tutorial/pointing/hand.h"

#include "engine/graphics/graphic.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "shell/animation/skeleton_controllers.h"

namespace tutorial {
namespace {

using namespace engine;
using Spine = shell::SpineGraphicAnimationController;

constexpr Vec2 kFingertip{0.2, 0.06};  // in the picture "ui_hand"
constexpr Vec2 kReach{150, 190};       // from the fingertip to the far corner of the hand
constexpr Vec2 kRaised{26, 40}, kLowered{6, 8};
constexpr float kPressedScale = 0.88f;

Clip& KeyGlove(Clip& clip, const std::vector<std::pair<float, bool>>& pressedAt) {
  std::vector<Keyframe> x, y, scale;
  for (const auto& [time, pressed] : pressedAt) {
    const Vec2 offset = pressed ? kLowered : kRaised;
    x.push_back({time, offset.x});
    y.push_back({time, offset.y});
    scale.push_back({time, pressed ? kPressedScale : 1});
  }
  return clip.Key("Glove", Channel::kX, x).Key("Glove", Channel::kY, y).Key("Glove", Channel::kScale, scale);
}

std::shared_ptr<const SkeletonData> MakeSkeleton() {
  Clip press(0.3f), idle(1), tap(1);
  KeyGlove(press, {{0, false}, {0.3f, true}}).Key("Glove", Channel::kAlpha, {{0, 0}, {0.15f, 1}});
  KeyGlove(idle, {{0, true}});
  // One second that ends in the pose it began with, so the loop has no jump. The glove is down
  // from 0.35 to 0.5, and the ripple starts at the moment of contact.
  KeyGlove(tap, {{0, false}, {0.35f, true}, {0.5f, true}, {1, false}})
      .Key("Ripple", Channel::kScale, {{0.35f, 0.2f}, {0.9f, 1.2f, Ease::kOut}})
      .Key("Ripple", Channel::kAlpha, {{0.3f, 0}, {0.35f, 1}, {0.9f, 0}});
  return std::make_shared<SkeletonData>(
      SkeletonData{.bones = {{.name = "Ripple", .picture = "board_ring", .hidden = true},
                             {.name = "Glove", .picture = "ui_hand", .pivot = kFingertip}},
                   .animations = {{"press", press}, {"idle", idle}, {"tap", tap}}});
}

}  // namespace

void Hand::Show(Gesture gesture) {
  gesture_ = gesture;
  Owner().SetActive(true);
  // A drag that is still running would otherwise pull the hand away from its new place.
  Owner().StopTweens();
  Owner().SetScreenPosition(gesture.from);
  const Vec2 room = Root().Size() - gesture.from;
  // On a screen 1080 wide, a point at x = 1000 leaves 80, less than the reach of 150, so the hand
  // is mirrored.
  Owner().scale = {room.x < kReach.x ? -1 : 1, room.y < kReach.y ? -1 : 1};
}

void Hand::Tap(Vec2 point) {
  Show({point});
  // Spotlight calls this on every late update; without the test the clip would keep starting over.
  if (Spine& spine = *Owner().Get<Spine>(); spine.currentAnim != "tap") spine.PlayAnimation("tap", true);
}

void Hand::Drag(Vec2 from, Vec2 to) {
  Show({from, to});
  Spine& spine = *Owner().Get<Spine>();
  spine.PlayAnimation("press", false);
  spine.AddAnimation("idle", true, 0);
  // The press clip ends at 0.3 s, the move starts at 0.5 s and arrives at 1.75 s.
  Animate().MoveToScreen(to, kMoveSeconds).After(kGrabSeconds).With(Ease::kInBack).InRealTime();
}

Hand& AddHand(Object& parent, int order) {
  static const std::shared_ptr<const SkeletonData> skeleton = MakeSkeleton();
  Object& hand = parent.Child("Hand").Hidden();
  hand.Add<Canvas>(order);
  Skeleton& figure = hand.Add<Skeleton>();
  figure.realTime = true;
  figure.SetData(skeleton);
  hand.Add<Spine>();
  return hand.Add<Hand>();
}

Object& AddTappingHand(Object& parent) {
  Object& hand = AddHand(parent, kHintHandOrder).Owner();
  hand.Get<Spine>()->PlayAnimation("tap", true);
  return hand;
}

}  // namespace tutorial
