/*
 * Drives the scene loader through a running game and checks which scenes end up loaded, in what
 * order they report completion and how the loading bar behaves on the way. A listener collects the
 * name of the active scene at each completion message, while a second helper reads what is
 * actually attached to the engine's root. The tests compare the two, so a scene that finished but
 * was not cleaned up shows as well as one that did not arrive.
 */
#include "engine/scene/catalogue.h"
#include "engine/time.h"
#include "support/game.h"

namespace shell {
namespace {

using testing::ElementsAre;

// Subscribes on construction, so it must be created before the load it is to observe; scenes then
// holds the active scene's name at each completion, in order.
struct Arrivals : engine::Tracked, core::IMessageHandle {
  Arrivals() { core::Subscribe(core::KeshMessageType::OnLoadingCompleted, *this); }
  void Handle(const core::Message&) override { scenes.push_back(engine::Scenes().Active().name); }

  std::vector<std::string> scenes;
};

SceneController& Loader() { return *SceneController::Instance(); }

std::vector<std::string> LoadedScenes() {
  std::vector<std::string> names;
  for (const auto& scene : engine::Root().Children()) {
    // The persistent scene is a child of the root too and is left out by address, so the lists in
    // the tests name just the scenes that come and go.
    if (scene.get() != &engine::Scenes().Persistent()) names.push_back(scene->name);
  }
  return names;
}

TEST(SceneController, FillsTheBarOnTheWayToTheFirstSceneWhichDependsOnTheRecord) {
  test::Rig rig;
  const Arrivals arrivals;
  const float full = Loader().progressBar->size.x;
  rig.Frame();
  for (float width = 0; arrivals.scenes.empty(); rig.Frame()) {
    // The exchange hands back the last frame's width and stores the current one, so each frame is
    // compared with the one before; the bar may slip back by 1% of its full width at most.
    ASSERT_GE(Loader().progressBar->size.x, std::exchange(width, Loader().progressBar->size.x) - 0.01f * full);
    ASSERT_LT(engine::Time().Real(), 10);
  }
  EXPECT_EQ(Loader().progressBar->size.x, full);
  EXPECT_FALSE(Loader().loadCanvas->Active());
  EXPECT_THAT(LoadedScenes(), ElementsAre("Merge"));

  data::Hub().AddDoneTutorial("3_1_3");
  rig.Restart();
  playtest::AwaitScene(rig);
  EXPECT_THAT(LoadedScenes(), ElementsAre("Decoration"));
}

TEST(SceneController, MakesOneChangeAtATimeEvenWithGameTimeStopped) {
  test::Game game({.level = 3});
  const Arrivals arrivals;
  engine::Time().SetScale(0);
  Loader().LoadScene(kDecorationScene, true, true);
  Loader().LoadScene(kResetScene, true, false);
  game.Wait(0.3);
  // During the change the old scene and the loading scene are both present. The second request,
  // made while the first is running, is dropped: Reset does not appear among the arrivals below.
  EXPECT_THAT(LoadedScenes(), ElementsAre("Merge", "Loading"));
  game.Wait(3);
  EXPECT_THAT(arrivals.scenes, ElementsAre("Decoration"));
  EXPECT_THAT(LoadedScenes(), ElementsAre("Decoration"));
}

TEST(SceneController, AForcedResetLeavesNothingOfTheChangeItAbandons) {
  test::Game game({.level = 3});
  // With 0 the forced reset comes in the same frame as the request it replaces; the larger counts
  // interrupt the change at later points.
  for (const int frames : {0, 10, 26, 27, 28, 35, 55}) {
    SCOPED_TRACE(frames);
    const Arrivals arrivals;
    Loader().LoadScene(kMergeScene, true, true);
    for (int i = 0; i < frames; ++i) game.Frame();
    Loader().ForceLoadScene(kResetScene, true, false);
    game.Wait(4);
    EXPECT_THAT(arrivals.scenes, ElementsAre("Reset", "Decoration"));
    EXPECT_THAT(LoadedScenes(), ElementsAre("Decoration"));
  }
}

TEST(SceneController, ABadRequestLeavesItFree) {
  test::Game game({.level = 3});
  Loader().LoadScene(kResetScene, false, false);
  EXPECT_FALSE(Loader().isLoading);
  Loader().LoadScene("Cellar", true, true);
  game.Wait(2);
  EXPECT_TRUE(game.Logged("The scene Cellar could not be loaded"));
  Loader().LoadScene(kDecorationScene, true, true);
  game.AwaitScene(kDecorationScene);
}

TEST(SceneController, WaitsForConsentHalfAMinuteOrAsLongAsTheFormShows) {
  test::EmptyRig rig;
  engine::Catalogue().Add("Hall", {"Hall"});
  auto& loader = engine::Scenes().Persistent().Add<SceneController>();
  loader.loadCanvas = loader.progressBar = loader.Owner().Child("Bar");
  bool formShown = false;
  loader.isConsentFormShown = [&] { return formShown; };
  rig.Frame();

  loader.LoadScene("Hall", false, true);
  // 29 seconds is just short of the half-minute limit. The form then holds the load back to 39
  // seconds, past that limit, and closing it releases the load within 0.1 seconds.
  rig.Wait(29);
  formShown = true;
  rig.Wait(10);
  EXPECT_FALSE(loader.currentScene.root);
  formShown = false;
  rig.Wait(0.1);
  EXPECT_TRUE(loader.currentScene.root);
}

}  // namespace
}  // namespace shell
