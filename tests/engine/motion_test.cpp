/*
 * Runs sequences, tweens, animators, skeletons and particles against the rig's clock and checks
 * where they stand after given waits. Most tests share the Motion fixture, whose Actor offers
 * small coroutines that note their progress in steps. Waits are chosen to fall clearly before or
 * after a moment of interest. Several tests stop or destroy something from inside its own
 * callback, which works because destruction is put off to the end of the frame.
 */
#include <thread>

#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/motion/skeleton.h"
#include "engine/services.h"
#include "engine/time.h"
#include "support/rig.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Actor : Component {
  // Runs up to its first co_await as soon as Run is called. Inner must finish before this sequence
  // goes on, so "game" comes before "outer".
  Sequence WaitInTurn() {
    steps.push_back("at once");
    co_await EndOfFrame();
    steps.push_back("end of frame");
    co_await RealSeconds(1);
    steps.push_back("real");
    co_await Inner();
    steps.push_back("outer");
  }
  Sequence Inner() {
    co_await GameSeconds(1);
    steps.push_back("game");
  }
  Sequence Note(std::string what) {
    co_await GameSeconds(0.5);
    steps.push_back(what);
  }
  // Neither call cuts the coroutine short: it runs on to its next co_await and is never resumed
  // from there. With destroy set, the line after the call still writes to a member of the doomed
  // Actor, which relies on destruction being delayed.
  Sequence EndMyself(bool destroy) {
    co_await NextFrame();
    destroy ? Owner().Destroy() : StopSequences();
    steps.push_back("still running");
    co_await NextFrame();
    ADD_FAILURE() << "it went past its wait";
  }
  Sequence Throw() {
    co_await NextFrame();
    throw std::runtime_error("burnt");
  }
  Sequence AwaitAThrow() {
    co_await Throw();
    ADD_FAILURE() << "it went on after an exception";
  }

  std::vector<std::string> steps;
};

class Motion : public testing::Test {
 protected:
  // The declaration order matters: the object needs the rig's stage, and the actor needs the
  // object.
  test::EmptyRig rig;
  Ref<Object> object = rig.Stage().Child("Actor");
  Ref<Actor> actor = object->Add<Actor>();
};

TEST_F(Motion, GameWaitsStandStillWhileRealWaitsGoOn) {
  Time().SetScale(0);
  actor->Run(actor->WaitInTurn());
  EXPECT_THAT(actor->steps, ElementsAre("at once"));
  rig.Wait(5);
  // Five real seconds pass at scale 0, enough for the real wait but adding nothing to the game
  // wait in Inner. That wait then needs a full second at scale 1, here 0.95 + 0.05.
  EXPECT_THAT(actor->steps, ElementsAre("at once", "end of frame", "real"));
  Time().SetScale(1);
  rig.Wait(0.95);
  EXPECT_EQ(actor->steps.size(), 3);
  rig.Wait(0.05);
  EXPECT_THAT(actor->steps, ElementsAre("at once", "end of frame", "real", "game", "outer"));
}

TEST_F(Motion, OnlyAsynchronousMethodsSurviveInactivity) {
  actor->Run(actor->Note("sequence"));
  actor->RunAsync(actor->Note("async"));
  object->SetActive(false);
  actor->Run(actor->Note("started while hidden"));
  // Becoming active again does not revive the sequence that was ended, nor start the one requested
  // while hidden; only the RunAsync one completes.
  object->SetActive(true);
  rig.Wait(1);
  EXPECT_THAT(actor->steps, ElementsAre("async"));
}

TEST_F(Motion, ASequenceMayStopItselfOrDestroyItsOwner) {
  actor->Run(actor->EndMyself(false));
  rig.Wait(0.1);
  EXPECT_THAT(actor->steps, ElementsAre("still running"));
  // Stopping its sequences does not bar the actor from running new ones.
  actor->Run(actor->EndMyself(true));
  rig.Wait(0.1);
  // The actor has gone with its object, so its steps can no longer be read.
  EXPECT_FALSE(object);
}

TEST_F(Motion, AnExceptionEndsTheWholeSequenceAndNoOther) {
  // Without this the rig would turn the exception into a playtest::Failure thrown from Wait.
  rig.TolerateExceptions();
  actor->Run(actor->AwaitAThrow());
  actor->Run(actor->Note("bystander"));
  rig.Wait(1);
  EXPECT_TRUE(rig.Logged("burnt"));
  EXPECT_THAT(actor->steps, ElementsAre("bystander"));
}

TEST_F(Motion, JobsFromAnotherThreadRunOnTheMainOne) {
  std::thread::id ranOn;
  // Jobs() is called on the main thread, in the capture, so the other thread touches only Post.
  // The join makes sure the job is queued before the frame that should run it.
  std::thread([&ranOn, &jobs = Jobs()] { jobs.Post([&ranOn] { ranOn = std::this_thread::get_id(); }); }).join();
  rig.Frame();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(Motion, ATweenStartsFromWhereItsDelayEndsAndArrivesExactly) {
  int arrivals = 0;
  actor->Animate().MoveTo({100, 0}, 1).With(Ease::kLinear).After(1).Then([&] { ++arrivals; });
  actor->Animate().Punch({0.5, 0.5}, 0.4f);
  rig.Wait(0.5);
  object->position.x = 50;
  rig.Wait(1);
  // The move is set to x = 50 during its delay and is half done at 1.5 seconds: 50 + (100 - 50) /
  // 2 = 75. A start taken when the tween was created would give 50 instead.
  EXPECT_NEAR(object->position.x, 75, 1);
  rig.Wait(2);
  EXPECT_EQ(object->position.x, 100);
  EXPECT_NEAR(object->scale.x, 1, 1e-4);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(Motion, ATweenMayDestroyItsTargetOrItsOwner) {
  const Ref<Object> target = rig.Stage().Child("Target");
  // The first value it reports destroys the target, so the tween must end without calling Then.
  actor->Animate(*target).Value(0, 1, 1, [&](float) { target->Destroy(); }).Then([] { ADD_FAILURE(); });
  actor->Animate().ScaleTo(2, 0.2f).PingPong();
  actor->Animate().FadeTo(0, 0.5f).Then([&] {
    object->StopTweens();
    object->Destroy();
    // Started by a dying actor on the stage, which outlives it. The tween must end with its owner,
    // or the stage would stand at x = 500 after the wait.
    actor->Animate(rig.Stage()).MoveBy({500, 0}, 1);
  });
  rig.Wait(2);
  EXPECT_FALSE(target || object);
  EXPECT_EQ(rig.Stage().position, Vec2());
}

TEST(Ease, EveryCurveMeetsItsEndsWithoutAJump) {
  // kStep is left out because it jumps by design. The casts need the curves to be numbered from 0
  // without gaps, and one placed after kStep would go unchecked. Neighbouring samples are 0.001
  // apart, so a change of 0.01 allows a slope of about ten.
  for (int ease = 0; ease < static_cast<int>(Ease::kStep); ++ease) {
    for (int i = 0; i < 1000; ++i) {
      const auto at = [&](int step) { return Eased(static_cast<Ease>(ease), static_cast<float>(step) / 1000); };
      ASSERT_NEAR(at(i), at(i + 1), 0.01) << "ease " << ease << " at " << i;
    }
  }
}

TEST_F(Motion, AnAnimatorFollowsTriggersAndPutsBackWhatAStateMoved) {
  Object& arm = object->Child("Arm");
  Animator& animator = object->Add<Animator>();
  animator.Add("Idle", Clip(1).Looping())
      .Add({.name = "Wave",
            .clip = Clip(1).Key("Arm", Channel::kRotation, {{0, 0}, {1, 90, Ease::kLinear}}),
            .next = "Idle"})
      .Add(Transition{.from = "Idle", .to = "Wave", .trigger = "Hello", .when = [](const Animator& a) {
                        return !a.GetBool("Busy");
                      }});
  animator.Play("Idle");
  animator.SetBool("Busy", true);
  animator.SetTrigger("Hello");
  rig.Wait(0.5);
  EXPECT_EQ(animator.Current().name, "Idle");
  // The trigger set while Busy is still pending, so clearing Busy is enough to start Wave. Half a
  // second later the arm is near 90 * 0.5 = 45 degrees.
  animator.SetBool("Busy", false);
  rig.Wait(0.5);
  EXPECT_NEAR(arm.pose.rotation, 45, 3);
  rig.Wait(1);
  EXPECT_EQ(animator.Current().name, "Idle");
  // Wave has ended and handed over to Idle, whose clip has no key for Arm, so the pose returns to
  // its rest value.
  EXPECT_EQ(arm.pose.rotation, 0);
}

TEST_F(Motion, ASkeletonPlaysItsQueueInTurn) {
  auto data = std::make_shared<SkeletonData>();
  data->bones = {{.name = "Body"}, {.name = "Smile", .parent = "Body", .hidden = true}};
  data->animations.emplace("grin", Clip(1).Key("Smile", Channel::kAlpha, {{0, 1}}));
  data->animations.emplace("idle", Clip(1));
  Skeleton& skeleton = object->Add<Skeleton>();
  skeleton.SetData(data);
  // At speed 2 the one-second clip lasts 0.5 seconds, so the check at 0.4 still sees it and the
  // one at 0.6 sees the queued "idle". The hidden bone then falls back to alpha 0.
  skeleton.SetAnimation("grin", false, 2);
  skeleton.AddAnimation("idle", true);
  rig.Wait(0.4);
  EXPECT_EQ(object->Find("Smile")->pose.alpha, 1);
  rig.Wait(0.2);
  EXPECT_EQ(skeleton.CurrentAnimation(), "idle");
  EXPECT_EQ(object->Find("Smile")->pose.alpha, 0);
}

TEST_F(Motion, ABurstOfParticlesDiesOut) {
  // Lives run from 0.4 to 0.5 seconds: at 0.3 none has ended, at 0.6 none is left.
  const Particles& particles = object->Add<Particles>(ParticleStyle{.picture = "ui_sparkle", .life = {0.4f, 0.5f}});
  rig.Wait(0.3);
  EXPECT_TRUE(particles.IsAlive());
  rig.Wait(0.3);
  EXPECT_FALSE(particles.IsAlive());
}

}  // namespace
}  // namespace engine
