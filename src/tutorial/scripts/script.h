// Writes a tutorial as a list of steps. Each call adds to the end of the tutorial being built:
//
//   script.Say("tut_welcome");
//   script.Tap(kMiddleDialog, "tut_level", Within<TopBarController>("OnClickLevelBtn"),
//   &TopBarTutorial::OnClickLevelBtn);
#pragma once

#include "restaurant/characters/cast.h"
#include "tutorial/pointing/spotlight.h"
#include "tutorial/steps/dialog_steps.h"

namespace tutorial {

// The object of that name below the scene's component of that type.
template <class Controller>
Target Within(std::string name) {
  return [name]() -> engine::Ref<engine::Object> {
    const auto controller = engine::Find<Controller>();
    return controller ? controller->Owner().Find(name) : nullptr;
  };
}

// An object that the scene's component of that type keeps.
template <class Controller>
Target FieldOf(engine::Ref<engine::Object> Controller::* field) {
  return [field] {
    const auto controller = engine::Find<Controller>();
    return controller ? (*controller).*field : nullptr;
  };
}

// A page of a story: its text, and a picture made of a thing and the people beside it.
struct Page {
  std::string_view key;
  std::string thing;
  std::string_view left = {}, right = {};
};

class Script {
 public:
  // A dialog step with a spotlight, and the component that acts for it.
  template <class Actor>
  struct Pointing {
    Actor& actor;
    GreetingTutorialState& dialog;
    Spotlight& spotlight;
  };

  // Turns `root`, an object being built from a template, into a tutorial whose steps `write` lists.
  static void Build(engine::Object& root, void (*write)(Script&));

  Tutorial& Root() const { return tutorial_; }

  // These three go on at a tap anywhere, and stop game time meanwhile.
  void Say(std::string_view key, int dialogType = kMiddleDialog);
  // Lirra and a guest; `speaker` is either of them.
  void Converse(std::string_view key, std::string_view speaker, std::string_view guest);
  Spotlight& Show(int dialogType, std::string_view key, Target target);

  void Story(const std::vector<Page>& pages);

  // Lets the player watch, but not touch.
  void Pause(float seconds);
  void AwaitRewards();
  // Ends the tutorial here unless the target is there.
  void Require(Target target);

  // Waits a moment for a control, points at it, and answers a tap on it with `forward` and the next step.
  template <class Actor>
  Pointing<Actor> Tap(int dialogType, std::string_view key, Target target, void (Actor::*forward)()) {
    Await(target);
    const Pointing<Actor> step = Point(dialogType, key, forward);
    step.spotlight.target = std::move(target);
    AdvanceOnTap(step.dialog, step.spotlight);
    return step;
  }

  // The bare step, for an actor that aims the spotlight or advances by itself.
  template <class Actor>
  Pointing<Actor> Point(int dialogType, std::string_view key, void (Actor::*forward)()) {
    GreetingTutorialState& dialog = Instruct(dialogType, key);
    Spotlight& spotlight = AddSpotlight(dialog.Owner(), true);
    dialog.childs.emplace_back(spotlight.Owner());
    Actor& actor = dialog.Owner().Add<Actor>();
    spotlight.iteractBtn->onClick.Connect(actor, forward);
    return {actor, dialog, spotlight};
  }
  static void AdvanceOnTap(DialogStep& dialog, Spotlight& spotlight);

  // A step that only speaks, while the game runs, until another component on its object advances it.
  GreetingTutorialState& Instruct(int dialogType, std::string_view key);

  // Gives the latest step a component, which acts when that step starts.
  template <class Actor, class... Args>
  Actor& With(Args&&... args) {
    return tutorial_.steps->Owner().Children().back()->Add<Actor>(std::forward<Args>(args)...);
  }

 private:
  explicit Script(Tutorial& tutorial) : tutorial_(tutorial) {}
  engine::Object& AddStep(std::string_view name);
  void Await(Target target);
  static void ContinueOnAnyTap(DialogStep& dialog);

  Tutorial& tutorial_;
};

}  // namespace tutorial
