/*
 * Steps small animated objects through time and checks their state at chosen moments: letters
 * fading in, dots after a text, animators that switch themselves off, flying items and looping
 * scenery. Most tests share a fixture with one object on an empty stage, to which they add the
 * component under test. The waits add up within a test, so changing one shifts the moment of the
 * checks after it.
 */
#include "shell/animation/interactive_time_line.h"
#include "shell/animation/movers.h"
#include "shell/animation/skeleton_controllers.h"
#include "shell/animation/state_behaviours.h"
#include "shell/animation/text_animation.h"
#include "shell/animation/vertex_reveal_animation.h"
#include "support/hub_rig.h"

namespace shell {
namespace {

using engine::Clip;
using engine::Object;

class Animation : public testing::Test {
 protected:
  // The label gets its text before the reveal starts, and the counter is connected before it too,
  // so that no completion is missed.
  VertexRevealAnimation& Reveal(std::string_view text) {
    label = object.Add<engine::Label>();
    label->SetText(text);
    auto& reveal = object.Add<VertexRevealAnimation>();
    reveal.OnCompleteAnimationFadeIn.Connect(reveal, [this] { ++completions; });
    reveal.StartAnimateVertexFadeInColors();
    return reveal;
  }

  // Turns a colour's 0 to 1 alpha into the 0 to 255 scale. The at() call throws if the label has
  // no colour for that letter, as after a finished reveal, when the list is empty.
  long Alpha(size_t letter) const { return std::lround(label->characterColours.at(letter).a * 255); }

  test::EmptyRig rig;
  Object& object = rig.Stage().Child("Object");
  engine::Ref<engine::Label> label;
  int completions = 0;
};

// Letters follow each other by 25 steps of alpha. When a is at 75, b is at 50, the space at index
// 2 would be at 25, and c at index 3 has not begun.
TEST_F(Animation, LettersFadeInOneStepApartAndCompleteOnce) {
  Reveal("ab cd");
  rig.Wait(0.6);
  EXPECT_THAT((std::array{Alpha(0), Alpha(1), Alpha(3)}), testing::ElementsAre(75, 50, 0));
  rig.Wait(2.6);
  EXPECT_EQ(Alpha(0), 255);
  EXPECT_EQ(completions, 0);
  rig.Wait(2);
  EXPECT_EQ(completions, 1);
  // Once done, the label drops its colours for single characters.
  EXPECT_THAT(label->characterColours, testing::IsEmpty());
}

// With a line break as the last character the reveal does not end by itself, even after 10
// seconds. A caller who waits for the completion has to stop it, and stopping raises the event.
TEST_F(Animation, ARevealEndingInALineBreakCompletesOnlyWhenStopped) {
  VertexRevealAnimation& reveal = Reveal("ab\n");
  rig.Wait(10);
  EXPECT_EQ(completions, 0);
  reveal.StopAnimateVertexFadeInColors();
  EXPECT_EQ(completions, 1);
}

TEST_F(Animation, DotsComeAndGoUntilHidden) {
  label = object.Add<engine::Label>();
  TextAnimation& dots = object.Add<TextAnimation>();
  dots.SetText("A");
  // The text changes at half-second steps, so starting at a quarter second puts each sample in the
  // middle of a step, away from the change.
  rig.Wait(0.25);
  std::string seen;
  for (int i = 0; i < 9; ++i, rig.Wait(0.5)) seen += label->Text();
  // Nine samples of four characters each, because missing dots are filled up with spaces and the
  // text keeps its length. The dots run 0, 1, 2, 3, 2, 1, 0 and then begin again at 0.
  EXPECT_EQ(seen, "A   A.  A.. A...A.. A.  A   A   A.  ");
  dots.OnHide();
  rig.Wait(1);
  EXPECT_EQ(label->Text(), "");
}

TEST_F(Animation, AnAnimatorIsDisabledOnlyOnceEveryLayerRests) {
  // The object stays hidden while the states are added, so the animator does not begin with half
  // of them. Layer 0 rests from the start, but layer 1 must first go through its delay and the
  // one-second Appear. At 0.5 seconds the animator is therefore still on, and a second later it is
  // off.
  engine::Animator& animator = object.Hidden().Add<engine::Animator>();
  animator.Add(
      {.name = "Rest", .clip = Clip(), .tag = "Disable", .behaviour = std::make_shared<AutoDisableAnimator>()});
  animator.Add({.name = "Wait", .clip = Clip(), .layer = 1, .behaviour = std::make_shared<RandomDelayAnimatorState>()});
  animator.Add({.name = "Appear", .clip = Clip(1), .next = "Gone", .layer = 1});
  animator.Add({.name = "Gone", .clip = Clip(), .tag = "Disable", .layer = 1});
  object.SetActive(true);
  rig.Wait(0.5);
  EXPECT_EQ(animator.Current(1).name, "Appear");
  EXPECT_TRUE(animator.Enabled());
  rig.Wait(1);
  EXPECT_FALSE(animator.Enabled());
}

TEST_F(Animation, AFigureRestsWhileOffTheScreen) {
  engine::Animator& animator = object.At(2000, 0).Add<engine::Animator>();
  object.Add<MeshVisibleHandle>();
  rig.Frame();
  EXPECT_FALSE(animator.Enabled());
  object.At(600, 0);
  rig.Frame();
  EXPECT_TRUE(animator.Enabled());
}

// At speed 50 a single frame's step could carry the item past its goal. The landing must still
// come once, within one unit of the target, and the flier is destroyed afterwards.
TEST_F(Animation, AFlightLandsHoweverFastItIs) {
  for (const float speed : {1.f, 50.f}) {
    const engine::Ref flier = rig.Stage().Child("Flier");
    int landings = 0;
    flier->Add<DropItemFly>().DOMove({1000, 100}, speed, [&] {
      ++landings;
      EXPECT_LE(Distance(flier->ScreenPosition(), {1000, 100}), engine::kUnit);
    });
    rig.Wait(1);
    EXPECT_EQ(landings, 1) << speed;
    EXPECT_FALSE(flier);
  }
}

TEST(Scenery, AppearsWithProgressAndThenPlaysWithRests) {
  test::HubRig rig;
  rig.hub.gameData.DoneTasks = {"0_1_1"};
  // A level above 0 makes the piece depend on the player's level; 0 leaves it to the task.
  const auto add = [](std::string task, int level) -> engine::Timeline& {
    Object& piece = engine::Scenes().Active().Child("Piece");
    InteractiveTimeLine& scenery = piece.Add<InteractiveTimeLine>();
    scenery.taskId = std::move(task);
    scenery.WithLevel = level > 0;
    scenery.Level = level;
    return piece.Add<engine::Timeline>(Clip(1).Looping());
  };
  // The last two pieces show that the level replaces the task: reached appears although 0_2_1 is
  // not done, and above stays away although 0_1_1 is.
  engine::Timeline &earned = add("0_1_1", 0), &later = add("0_2_1", 0), &reached = add("0_2_1", 1),
                   &above = add("0_1_1", 2);
  rig.Frame();
  EXPECT_THAT((std::array{earned.Live(), later.Live(), reached.Live(), above.Live()}),
              testing::ElementsAre(true, false, true, false));
  // Waits for play, rest and play again, so a piece that starts once and never pauses or never
  // resumes fails. Each change has 5.1 seconds to come.
  for (const bool playing : {true, false, true})
    rig.WaitUntil([&] { return earned.Playing() == playing; }, "the scenery to start or rest", 5.1);
}

}  // namespace
}  // namespace shell
