/*
 * Adds animators and particle effects to interface objects, all running in real time. Pop-ups gain
 * their opening and closing clips in AddAppearing; Dismiss plays the closing one by name and
 * removes the object, and Closing lets other code see that this has begun.
 */
#include "shell/kit/motion.h"

#include "engine/motion/particles.h"
#include "shell/kit/theme.h"

namespace kit {
namespace {

using namespace engine;

// Plays at once and loops. The clips passed in end on the value they start with, or a full turn
// later, so the loop shows no jump.
Object& Idle(Object& object, Clip clip) {
  Animator& animator = object.Add<Animator>().Add("Idle", clip.Looping());
  animator.realTime = true;
  animator.Play("Idle");
  return object;
}

}  // namespace

Animator& AddAppearing(Object& object, const std::string& popping) {
  Animator& animator = object.Add<Animator>();
  animator.realTime = true;
  animator.Add("Appear", Clip(0.3f)
                             .Key("", Channel::kAlpha, {{0, 0.05f}, {0.14f, 1, Ease::kOut}})
                             .Key(popping, Channel::kScale, {{0, 0.72f}, {0.3f, 1, Ease::kOutBack}}));
  animator.Add("Disappear", Clip(0.24f)
                                .Key("", Channel::kAlpha, {{0.06f, 1}, {0.24f, 0, Ease::kIn}})
                                .Key(popping, Channel::kScale, {{0, 1}, {0.24f, 0.75f, Ease::kInBack}}));
  return animator;
}

bool Dismiss(Object& popup, float seconds) {
  // The interactable flag doubles as the mark of a pop-up that is closing. The exchange clears it
  // and tells whether it was set, so a second call can restart neither the clip nor the timer.
  if (!std::exchange(popup.interactable, false)) return false;
  if (const Ref<Animator> animator = popup.GetInChildren<Animator>(); animator && animator->Has("Disappear")) {
    animator->Play("Disappear");
  }
  // The default of 0.5 is longer than the 0.24 of the clip. Zero or less removes the pop-up
  // without waiting for it.
  if (seconds > 0) {
    popup.DestroyAfter(seconds);
  } else {
    popup.Destroy();
  }
  return true;
}

bool Closing(const Component& panel) { return !panel.Owner().interactable || panel.Owner().Doomed(); }

Object& Throb(Object& object, float amount) {
  return Idle(object, Clip(1).Key("", Channel::kScale, {{0, 1}, {0.5f, 1 + amount}, {1, 1}}));
}

Object& Bob(Object& object, float height) {
  return Idle(object, Clip(1.8f).Key("", Channel::kY, {{0, 0}, {0.9f, -height}, {1.8f, 0}}));
}

Object& Spin(Object& object, float secondsPerTurn) {
  return Idle(object, Clip(secondsPerTurn).Key("", Channel::kRotation, {{0, 0}, {secondsPerTurn, 360, Ease::kLinear}}));
}

void Sparkle(Vec2 point, float spread) {
  // `spread` scales the speed alone: 2 gives 440 to 920, with sizes and drag unchanged.
  const ParticleStyle style{.picture = "ui_sparkle",
                            .speed = {220 * spread, 460 * spread},
                            .size = {28, 56},
                            .drag = 3.5f,
                            .colours = {kWhite, kGold}};
  Instantiate({"Sparkle", [&](Object& burst) {
                 burst.SetScreenPosition(point);
                 burst.Add<Canvas>(kFlightOrder);
                 Particles& particles = burst.Add<Particles>(style);
                 particles.realTime = true;
                 // Waits for the longest life a particle can have, so that none is cut off.
                 particles.AfterRealSeconds(style.life.max, [&burst] { burst.Destroy(); });
               }});
}

void Confetti(Object& parent) {
  parent.Child("Confetti")
      .At(0, -200)
      .Add<Particles>(ParticleStyle{
          .picture = "ui_confetti",
          .burst = 70,
          .life = {1.4f, 2.4f},
          .speed = {500, 1700},
          .direction = {200, 340},
          .size = {24, 40},
          .spin = {-500, 500},
          .area = {300, 60},
          .gravity = {0, 1100},
          .drag = 1.8f,
          .colours = {kRed, kGold, Colour::Hex(0x4fae2b), Colour::Hex(0x2f9be6), Colour::Hex(0x9a5fe0), kWhite}})
      .realTime = true;
}

}  // namespace kit
