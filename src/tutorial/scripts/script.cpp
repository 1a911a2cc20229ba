/*
 * Builds a tutorial as a tree of objects: a root with a shade and a state machine, whose children
 * are the steps in the order they were added. Build makes this frame, lets the write function add
 * steps through a Script, and closes with an end step. A step starts as a hidden child and is then
 * given the components that act for it. With takes the newest child as the current step, so a step
 * must be added before its components.
 */
#include "tutorial/scripts/script.h"

#include "shell/kit/widgets.h"
#include "tutorial/dialogs/dialog_view.h"
#include "tutorial/scripts/story_view.h"
#include "tutorial/steps/story_steps.h"
#include "tutorial/steps/waiting_steps.h"

namespace tutorial {

using engine::Object;

namespace {

// Time for what is in the air to land before the game holds still.
constexpr float kSettleSeconds = 1;
// Long enough that the second half of a double tap does not dismiss the next text unread.
constexpr float kAfterTapSeconds = 0.2f;
constexpr float kPatienceSeconds = 2;

Object& AddTapCatcher(Object& step, kit::Action action) {
  Object& catcher = step.Child("OnClickChangeState").Stretched();
  // Two above the lifted order, so that the catcher lies over whatever has been raised to that
  // order and gets the tap.
  catcher.Add<engine::Canvas>(kit::kLiftedOrder + 2);
  catcher.Add<engine::Button>().onClick.Connect(*action.owner, std::move(action.call));
  return catcher;
}

}  // namespace

void Script::Build(Object& root, void (*write)(Script&)) {
  Tutorial& tutorial = root.Stretched().Add<Tutorial>();
  root.Add<engine::Canvas>(kit::kTutorialOrder);
  tutorial.shade = root.Child("Shade").Stretched();
  tutorial.shade->Add<engine::Image>(kit::kShade);
  tutorial.shade->alpha = 0;
  tutorial.steps = root.Child("Steps").Stretched().Add<engine::StateMachine>();
  // Steps count from 0, so this names none of them as the first.
  tutorial.steps->firstState = -1;

  Script script(tutorial);
  write(script);
  // Added after write, so a script need not end itself, and skipping a story that comes last still
  // has a step to land on.
  script.AddStep("End").Add<EndTutorialState>();
}

// Names may repeat, as with several pauses, because steps are told apart by their place among the
// children.
Object& Script::AddStep(std::string_view name) {
  return tutorial_.steps->Owner().Child(std::string(name)).Stretched().Hidden();
}

GreetingTutorialState& Script::Instruct(int dialogType, std::string_view key) {
  AddStep(key).Add<StepShade>(Shade::kDark);
  auto& dialog = With<GreetingTutorialState>();
  dialog.dialogType = dialogType;
  dialog.key = key;
  dialog.npcImage = restaurant::PortraitOf(restaurant::kChef);
  dialog.shouldPauseGame = false;
  return dialog;
}

void Script::ContinueOnAnyTap(DialogStep& dialog) {
  // Overrides the false that Instruct sets, so game time stops here, though only after the
  // settling delay.
  dialog.shouldPauseGame = true;
  dialog.delayPauseGame = kSettleSeconds;
  dialog.delay = kAfterTapSeconds;
  Object& catcher = AddTapCatcher(dialog.Owner(), {dialog, &DialogStep::OnClickChangeState});
  AddContinuePrompt(catcher, dialog.dialogType);
  dialog.childs.emplace_back(catcher);
}

void Script::AdvanceOnTap(DialogStep& dialog, Spotlight& spotlight) {
  spotlight.iteractBtn->onClick.Connect(dialog, &DialogStep::OnClickChangeState);
}

void Script::Say(std::string_view key, int dialogType) { ContinueOnAnyTap(Instruct(dialogType, key)); }

void Script::Converse(std::string_view key, std::string_view speaker, std::string_view guest) {
  AddStep(key).Add<StepShade>(Shade::kLight);
  auto& dialog = With<ConversationTutorialState>();
  dialog.dialogType = kConversation;
  dialog.key = key;
  dialog.npcImage1 = restaurant::PortraitOf(restaurant::kChef);
  dialog.npcImage2 = restaurant::PortraitOf(guest);
  // A speaker who is not the guest counts as the chef. With rosa as both speaker and guest the
  // chef listens and rosa speaks; with the chef as speaker it is the other way round.
  dialog.NPC1Status = speaker == guest ? kListening : kSpeaking;
  dialog.NPC2Status = speaker == guest ? kSpeaking : kListening;
  ContinueOnAnyTap(dialog);
}

Spotlight& Script::Show(int dialogType, std::string_view key, Target target) {
  // Passes a copy, because the same target is moved into the spotlight below.
  Await(target);
  GreetingTutorialState& dialog = Instruct(dialogType, key);
  Spotlight& spotlight = AddSpotlight(dialog.Owner(), false);
  spotlight.target = std::move(target);
  dialog.childs.emplace_back(spotlight.Owner());
  ContinueOnAnyTap(dialog);
  return spotlight;
}

void Script::Story(const std::vector<Page>& pages) {
  // Index of the first step after the story, counted before any page is added. In CafeStory one
  // pause comes first, so 1 + 3 pages = 4: the pages are steps 1 to 3, and skipping goes to step
  // 4, the next pause.
  const auto afterLastPage = static_cast<int>(tutorial_.steps->Owner().Children().size() + pages.size());
  for (const Page& page : pages) {
    Object& step = AddStep(page.key);
    step.Add<StepShade>(Shade::kDark);
    step.Add<HideTutorialDialog>();
    auto& story = step.Add<StoryState>();
    Object& catcher = AddTapCatcher(step, {story, &StoryState::OnClickChangeState});
    story.DisplayText = BuildStoryPage(catcher, page);

    auto& skip = step.Add<BtnSkipController>();
    skip.StateMachine = tutorial_.steps;
    skip.TextSkip = tutorial_.Owner().name;
    skip.goToStateIndex = afterLastPage;
    AddSkipButton(catcher, skip);
  }
}

void Script::Pause(float seconds) {
  AddStep("Pause").Add<StepShade>(Shade::kClear);
  With<HideTutorialDialog>();
  With<TimeDelayTutorialState>().delay = seconds;
}

void Script::AwaitRewards() { AddStep("AwaitRewards").Add<WaitPanelDiscoveryTutorial>(); }

void Script::Require(Target target) { AddStep("AwaitTarget").Add<AwaitTargetState>().target = std::move(target); }

void Script::Await(Target target) {
  auto& wait = AddStep("AwaitTarget").Add<AwaitTargetState>();
  wait.target = std::move(target);
  wait.patience = kPatienceSeconds;
}

}  // namespace tutorial
