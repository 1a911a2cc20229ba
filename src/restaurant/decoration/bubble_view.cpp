/*
 * Builds the bubbles over a piece of furniture, one for a task and one for renovating, and the
 * ring that fills while a finger is held down. Bubbles start hidden and are handed to the
 * decoration item, which also receives their clicks. All are sorted in the world's order of
 * bubbles.
 */
#include "restaurant/decoration/bubble_view.h"

#include "restaurant/decoration/decoration_item.h"
#include "restaurant/furniture/site.h"
#include "restaurant/scene/world_layer.h"
#include "shell/animation/state_behaviours.h"
#include "shell/kit/widgets.h"

namespace restaurant {

using engine::Animator;
using engine::Channel;
using engine::Clip;
using engine::Ease;
using engine::Object;
using engine::Vec2;

namespace {

// The clips find their targets by name, so TaskBubble and Done must match the objects made in
// AddTaskBubble. RandomDelay holds the bubble at scale 0 while its behaviour runs, and Appear
// grows it and passes on to Idle.
void AddTaskBubbleStates(Animator& animator) {
  auto pause = std::make_shared<shell::RandomDelayAnimatorState>();
  // The first and last keys are equal, so the loop repeats without a jump.
  animator.Add("Idle", Clip(1.6f).Key("TaskBubble", Channel::kY, {{0, 0}, {0.8f, -14}, {1.6f, 0}}).Looping());
  animator.Add(
      {.name = "RandomDelay", .clip = Clip().Key("TaskBubble", Channel::kScale, {{0, 0}}), .behaviour = pause});
  animator.Add({.name = "Appear",
                .clip = Clip(0.3f).Key("TaskBubble", Channel::kScale, {{0, 0}, {0.3f, 1, Ease::kOutBack}}),
                .next = "Idle"});
  // Showing the tick takes a key on alpha, because Done is built fully transparent.
  animator.Add("TaskComplete", Clip(0.8f)
                                   .Key("Done", Channel::kAlpha, {{0, 1}})
                                   .Key("TaskBubble", Channel::kScale, {{0, 1.05f}, {0.3f, 1.2f}, {0.8f, 1.05f}})
                                   .Key("TaskBubble", Channel::kRotation, {{0, 0}, {0.2f, -6}, {0.4f, 6}, {0.6f, 0}})
                                   .Looping());
}

void BuildHoldIndicator(Object& ring) {
  SortInWorld(ring, TheSite().OrderOfBubbles());
  kit::Picture(ring, "restaurant_hold");
  engine::Image& fill = *kit::Picture(ring, "restaurant_hold_fill");
  fill.fill = engine::Image::Fill::kRadial;
  fill.fillAmount = 0;
  // The ring fills over what is left of the hold after its trigger, so one triggered at 0.3 of 1
  // second would take 0.7.
  const float seconds = DecorationItem::holdDuration - DecorationItem::holdTrigger;
  fill.Animate().Value(0, 1, seconds, [&fill](float part) { fill.fillAmount = part; }).With(Ease::kLinear);
}

}  // namespace

// The bubble's own object stays at the foot of the piece, because the camera and the chef go to it.
void AddTaskBubble(DecorationItem& item, Vec2 tip) {
  Object& foot = item.Owner().Child("TaskSpot").Hidden();
  SortInWorld(foot, TheSite().OrderOfBubbles());
  Object& bubble = kit::PictureButton(foot, "TaskBubble", {item, &DecorationItem::OnClickTaskBtn}, "restaurant_task");
  // The pivot at the bottom keeps the tip in place while the bubble scales.
  bubble.Pivoted(engine::kBottom).At(tip);
  kit::Picture(bubble, "restaurant_task_done").Named("Done").Owner().pose.alpha = 0;
  AddTaskBubbleStates(foot.Add<Animator>());
  item.taskBubble = foot;
}

void AddRenovateBubble(DecorationItem& item, Vec2 tip) {
  Object& bubble = kit::PictureButton(item.Owner(), "OnClickRenovateBtn", {item, &DecorationItem::OnClickRenovateBtn},
                                      "restaurant_renovate", {108, 124});
  bubble.Hidden().Pivoted(engine::kBottom).At(tip);
  SortInWorld(bubble, TheSite().OrderOfBubbles());
  // This animator sits on the bubble itself, whereas the task bubble is animated from its foot.
  bubble.Add<Animator>().Add("Appear", Clip(0.3f).Key("", Channel::kScale, {{0, 0}, {0.3f, 1, Ease::kOutBack}}));
  item.decorationBubble = bubble;
  item.bubbleIcon = kit::Picture(bubble, "", {74, 74}).At(0, -16);
  item.ownedSkins = kit::Text(bubble, "", kit::kOutlined.Sized(30), {90, 40}).At(0, 28);
  item.affordableMark = kit::Picture(bubble, "restaurant_affordable", {42, 42}).At(40, -46);
}

engine::Template HoldIndicator() { return {"FingerHold", BuildHoldIndicator}; }

}  // namespace restaurant
