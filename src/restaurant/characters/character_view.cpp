/*
 * Assembles people from parts. The person object carries the path agent and the animation
 * controller; below it, Size holds the scale and Figure the skeleton with its animator. Connect
 * then hands the agent and controller to whichever Walker drives the person: CharacterAI for the
 * chef, MovingState for a guest. The animator runs two layers side by side, one for what the body
 * does and one for which side of it is seen.
 */
#include "restaurant/characters/character_view.h"

#include "restaurant/characters/cast.h"
#include "restaurant/characters/character_ai.h"
#include "restaurant/characters/wander_states.h"
#include "restaurant/furniture/site.h"
#include "restaurant/scene/world_layer.h"

namespace restaurant {

using engine::Animator;
using engine::Channel;
using engine::Clip;
using engine::Object;
using engine::Vec2;

namespace {

// Makes the figure's height of 310 about 161 units in the world.
constexpr float kFigureScale = 0.52f;
constexpr float kChefSpeed = 2.7f, kGuestSpeed = 1.3f;

bool IsWalking(const Animator& animator) { return animator.GetFloat(Walker::SPEED) > Walker::kLeastSpeed; }

// A walk that is nearly level still shows the face.
bool IsWalkingAway(const Animator& animator) {
  const float angle = animator.GetFloat(Walker::ANGLE);
  // Angles are in half turns with up negative, so the back shows between about 25 and 155 degrees
  // upwards. Straight up is -0.5 and passes; -0.1, or 18 degrees, does not.
  return IsWalking(animator) && angle < -0.14f && angle > -0.86f;
}

void AddBodyStates(Animator& animator) {
  // The name has to be a key in CastSkeleton(), because the result of find() is used unchecked.
  // The clip is returned as a copy, which Looping() can then change.
  const auto clip = [](std::string_view name) { return CastSkeleton()->animations.find(name)->second; };
  animator.Add("Idle", clip("idle").Looping()).Add("Walk", clip("walk").Looping());
  animator.Add({.name = "Act", .clip = clip("act"), .next = "Idle"});
  animator.Add({.name = "Hello", .clip = clip("hello"), .next = "Idle"});
  animator.Add({.name = "Happy", .clip = clip("happy"), .next = "Idle"});

  animator.Add(engine::Transition{.from = "", .to = "Walk", .when = IsWalking});
  animator.Add(engine::Transition{.from = "Walk", .to = "Idle", .when = std::not_fn(IsWalking)});
  animator.Add(engine::Transition{.from = "", .to = "Happy", .trigger = std::string(Walker::HAPPY)});
  animator.Add(engine::Transition{.from = "", .to = "Hello", .trigger = std::string(Walker::HELLO)});
  // Act names Idle as its start, so a fidget does not break into a walk or a cheer.
  animator.Add(engine::Transition{.from = "Idle", .to = "Act", .trigger = std::string(Walker::ACT)});
}

void AddFacingStates(Animator& animator) {
  // The nape is hidden at rest and covers the face when shown. Towards needs no keys, as the
  // resting figure already faces the viewer.
  const Clip back = Clip().Key("Nape", Channel::kAlpha, {{0, 1}}).Key("Front", Channel::kAlpha, {{0, 0}});
  animator.Add({.name = "Towards", .clip = Clip(), .layer = 1}).Add({.name = "Away", .clip = back, .layer = 1});
  animator.Add(engine::Transition{.from = "Towards", .to = "Away", .when = IsWalkingAway});
  animator.Add(engine::Transition{.from = "Away", .to = "Towards", .when = std::not_fn(IsWalkingAway)});
}

Object& AddPerson(Object& world, std::string_view name, Vec2 place, float speed) {
  Object& person = world.Child(std::string(name)).At(place);
  SortInWorld(person, 0);
  person.Add<PathAgent>().speed = speed;

  // The scale sits on a child so that the person's own position stays in world units.
  Object& size = person.Child("Size").Scaled(kFigureScale);
  size.detail = kFigureScale;
  Object& figure = size.Child("Figure");
  AddFigure(figure, name);
  auto& animator = figure.Add<Animator>();
  AddBodyStates(animator);
  AddFacingStates(animator);
  person.Add<shell::SpineMecanimController>().skeletonAnimator = animator;
  return person;
}

void Connect(Walker& walker, Object& person) {
  walker.characterAnimator = person.Get<shell::SpineMecanimController>();
  walker.aIPath = person.Get<PathAgent>();
}

}  // namespace

CharacterAI& AddChef(Object& world, Vec2 place) {
  place = TheSite().NearestWalkable(place);
  Object& person = AddPerson(world, kChef, place, kChefSpeed);
  auto& chef = person.Add<CharacterAI>();
  Connect(chef, person);
  // The chef and her agent share one target object: she moves it, and the agent notices. It starts
  // where she stands, so she does not set off by herself.
  chef.aIPath->target = chef.target = world.Child("ChefTarget").At(place);
  chef.happyClip = "sfx_happy";
  return chef;
}

void AddGuest(Object& world, std::string_view name, const std::vector<Vec2>& spots) {
  std::vector<engine::Ref<Object>> destinations;
  // MovingState waits for the guest to come close to the spot itself, so a spot must be somewhere
  // the path can end.
  for (const Vec2 spot : spots) destinations.emplace_back(world.Child("Spot").At(TheSite().NearestWalkable(spot)));
  // Needs at least one spot, and must come before the list is moved away below.
  Object& person = AddPerson(world, name, destinations.front()->position, kGuestSpeed);
  person.Get<PathAgent>()->canMove = true;

  Object& states = person.Child("States");
  states.Add<engine::StateMachine>();
  states.Child("IdleState").Hidden().Add<IdleState>();
  auto& choosing = states.Child("RandomDestinationState").Hidden().Add<RandomDestinationState>();
  // RandomDestinationState reads this list and the setter as soon as it is enabled, so both must
  // be filled in by then.
  choosing.destinations = std::move(destinations);
  choosing.destinationSetter = person.Get<PathAgent>();
  auto& moving = states.Child("MovingState").Hidden().Add<MovingState>();
  Connect(moving, person);
  // Closes the circle of idling, choosing and moving.
  moving.nextState = "IdleState";
}

}  // namespace restaurant
