/*
 * Takes objects, scenes and whole engine runs from creation to teardown and checks the order of
 * callbacks and what is left afterwards. Diarist records its life in a diary the test owns, while
 * Meddler changes the tree from inside a callback, when the engine is in the middle of walking it.
 * Ref and Loader::Instance() then tell which objects are still there. The rest checks placement on
 * screen, state changes and the camera.
 */
#include "engine/random.h"
#include "engine/scene/camera.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/singleton.h"
#include "engine/scene/state_machine.h"
#include "engine/services.h"
#include "support/rig.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

// Holds only a reference to the diary, so tests declare the diary before the rig: components still
// present at teardown write their last pages then.
struct Diarist : Component {
  explicit Diarist(Diary& pages) : diary(pages) {}

  void OnAwake() override { diary.push_back("awake"); }
  void OnEnable() override { diary.push_back("enable"); }
  void OnStart() override { diary.push_back("start " + note); }
  void OnUpdate() override { diary.push_back("update"); }
  void OnDisable() override { diary.push_back("disable"); }
  void OnDestroy() override { diary.push_back("destroy"); }

  Diary& diary;
  std::string note;
};

// Does whatever a test tells it to, at the moment the test names.
struct Meddler : Component {
  void OnEnable() override { Do(onEnable); }
  void OnUpdate() override { Do(onUpdate); }
  void OnDisable() override { Do(onDisable); }
  void OnDestroy() override { Do(onDestroy); }
  // Calling an empty std::function throws, so a moment the test left unset is passed over.
  static void Do(const std::function<void()>& deed) {
    if (deed) deed();
  }

  std::function<void()> onEnable, onUpdate, onDisable, onDestroy;
};

TEST(SceneTree, TakesAComponentThroughItsLifeInOrder) {
  Diary diary;
  test::EmptyRig rig;
  const Ref<Object> object = Instantiate({"Thing", [&](Object& root) {
                                            root.Add<Diarist>(diary);
                                            diary.push_back("built");
                                          }});
  // The callbacks up to OnEnable have already run, but OnStart waits for the first frame and so
  // sees this value.
  object->Get<Diarist>()->note = "sees late fields";
  rig.Frame();
  object->SetActive(false);
  EXPECT_FALSE(Find<Diarist>());
  rig.Frame();
  object->SetActive(true);
  object->Destroy();
  EXPECT_TRUE(object) << "destruction waits for the end of the frame";
  rig.Frame();

  // OnStart runs once: the second activation gives another "enable" but no "start". The frame
  // spent inactive adds nothing, and the object still gets one "update" between Destroy and the
  // end of its last frame.
  EXPECT_THAT(diary, ElementsAre("built", "awake", "enable", "start sees late fields", "update", "disable", "enable",
                                 "update", "disable", "destroy"));
  EXPECT_FALSE(object);
  EXPECT_THROW(object->SetActive(true), std::logic_error);
}

TEST(SceneTree, CanBeRebuiltFromInsideAnyCallback) {
  Diary diary;
  test::EmptyRig rig;
  Object& doomed = rig.Stage().Child("Doomed");
  const Ref<Object> rescued = doomed.Child("Rescued"), dragged = rig.Stage().Child("Dragged"),
                    other = rig.Stage().Child("Other");
  dragged->Add<Diarist>(diary);
  Meddler& meddler = doomed.Add<Meddler>();
  // Adds 50 components while updates are being run, then removes the component whose own function
  // is executing. The lambda still needs its captures after Remove, so the removal must not take
  // effect at once.
  meddler.onUpdate = [&] {
    for (int i = 0; i < 50; ++i) doomed.Child("Late").Add<Meddler>();
    meddler.Remove();
    doomed.Destroy();
  };
  // Moves the child out while its parent is being taken down, in time to save it.
  meddler.onDisable = [&] { rescued->SetParent(rig.Stage()); };
  meddler.onDestroy = [&] {
    // The reverse of the rescue: moving into an object already being destroyed means dying with
    // it, which gives the diary its last "destroy".
    dragged->SetParent(doomed);
    other->Destroy();
  };
  rig.Wait(0.1);

  EXPECT_TRUE(rescued && rescued->Active());
  EXPECT_FALSE(dragged);
  EXPECT_FALSE(other);
  EXPECT_EQ(diary.back(), "destroy");
  // Rescued now sits under the stage, so this would make the stage its own descendant.
  EXPECT_THROW(rig.Stage().SetParent(*rescued), std::logic_error);
}

TEST(SceneTree, AnExceptionEndsOnlyItsOwnCall) {
  Diary diary;
  test::EmptyRig rig;
  rig.Stage().Add<Meddler>().onUpdate = [] { throw std::runtime_error("dropped a plate"); };
  rig.Stage().Add<Diarist>(diary);
  EXPECT_THROW(rig.Frame(), playtest::Failure);
  EXPECT_TRUE(rig.Logged("dropped a plate"));
  // The diarist was added after the throwing component and still got its update in the same frame.
  EXPECT_EQ(diary.back(), "update");
  // Cleared so that no later frame throws again.
  rig.Stage().Get<Meddler>()->onUpdate = {};
}

TEST(SceneTree, AnchorsFollowTheScreenAndReparentingKeepsThePlace) {
  test::EmptyRig rig({600, 800});
  // The height is held at 1920 units, so 800 pixels give 2.4 units each and the width is 600 * 2.4
  // = 1440.
  EXPECT_NEAR(Root().size.x, 1440, 0.01);
  Object& inset = rig.Stage().Child("Inset").Stretched(10, 20, 30, 40);
  Object& corner = inset.Child("Corner").Pinned(kBottomRight).Sized(100, 50);
  // The inset ends 30 short of the right and 40 short of the bottom, at (1410, 1880). Taking off
  // the corner's 100 by 50 gives (1310, 1830).
  EXPECT_LT(Distance(corner.ScreenRect().min, {1310, 1830}), 0.01);

  corner.SetParent(rig.Stage().Child("Turned").Sized(300, 300).Scaled(2).Rotated(30));
  EXPECT_LT(Distance(corner.ScreenPosition(), {1410, 1880}), 0.01);
}

// Both sequences set the flag only after their wait, so a true value means the work outlived what
// it belonged to.
struct Loader : Singleton<Loader> {
  Sequence Load(bool* finished) {
    co_await Catalogue().Load("Prop");
    *finished = true;
  }
  Sequence Download(bool* finished) {
    co_await Fetch({.url = "http://127.0.0.1:9/"});
    *finished = true;
  }
};

TEST(Scenes, LoadOnALaterFrameAndTakeTheirPendingWorkWithThem) {
  test::EmptyRig rig;
  Catalogue().Add("Prop", {"Prop"});
  Catalogue().Add("Kitchen", {"Kitchen", [](Object& scene) { scene.Add<Loader>(); }});
  const auto kitchen = Scenes().Load("Kitchen"), unknown = Scenes().Load("Cellar");
  EXPECT_FALSE(kitchen.Done());
  rig.Frame();
  EXPECT_FALSE(unknown.Result());

  bool finished = false;
  Meddler& meddler = kitchen.Result()->Add<Meddler>();
  // Leaves three kinds of work pending, a sequence, an async download and a posted job tied to the
  // loader by Bind, then unloads their scene in the same callback. RunAsync outlasts inactivity
  // but not this.
  meddler.onUpdate = [&] {
    Loader& loader = *Loader::Instance();
    loader.Run(loader.Load(&finished));
    loader.RunAsync(loader.Download(&finished));
    Jobs().Post(loader.Bind([&] { finished = true; }));
    Scenes().Unload(kitchen.Result());
  };
  rig.Wait(0.5);
  EXPECT_FALSE(finished);
  EXPECT_FALSE(Loader::Instance());
  EXPECT_FALSE(Platform().web.Busy());
}

TEST(Engine, OneAppCanFollowAnotherInOneProcess) {
  // Declared outside the loop because the download holds its address until the rig is torn down.
  bool finished = false;
  std::vector<int> rolls;
  for (int app = 0; app < 2; ++app) {
    test::EmptyRig rig;
    EXPECT_FALSE(Loader::Instance());
    Loader& loader = rig.Stage().Add<Loader>();
    rolls.push_back(Random().Range(0, 1 << 30));
    rig.Frame();
    loader.Run(loader.Download(&finished));
    loader.Animate().MoveBy({1, 1}, 5);
    Scenes().Load("Never");
  }
  EXPECT_FALSE(finished);
  // Equal rolls show that each rig starts Random() from the same state; with a range of 2^30 a
  // chance match is very unlikely.
  EXPECT_EQ(rolls[0], rolls[1]);
}

TEST(StateMachine, AStateMayMoveOnWhileItIsEntered) {
  test::EmptyRig rig;
  const auto build = [](Object& root) {
    StateMachine& machine = root.Add<StateMachine>();
    // Set while the root is being built, before OnEnable runs, so the hook is in place when the
    // state is first entered. Capturing the reference binds to the StateMachine itself, not to the
    // local name, and stays valid after build returns.
    root.Child("Skipped").Add<Meddler>().onEnable = [&machine] { machine.Next(); };
    root.Child("Middle");
    root.Child("Last");
  };
  StateMachine& machine = *Instantiate({"Machine", build}).Get<StateMachine>();
  rig.Frame();
  EXPECT_EQ(machine.Current()->name, "Middle");
  machine.Next();
  machine.Next();
  // The first Next moves from Middle to Last, and the second stays there instead of wrapping
  // round.
  EXPECT_EQ(machine.Current()->name, "Last");
  EXPECT_EQ(std::ranges::count_if(machine.Owner().Children(), &Object::Active), 1);
}

TEST(Camera, CentresItsPositionAndZooms) {
  test::EmptyRig rig;
  Camera& camera = rig.Stage().Child("World").Add<Camera>();
  Object& tree = camera.Owner().Child("Tree").At(400, -100);
  camera.position = {300, -100};
  camera.orthographicSize = 4.8f;
  rig.Frame();
  // The tree is 100 right of the camera, and at size 4.8 each world unit covers two screen units:
  // 540 + 2 * 100 = 740, level with the centre at 960.
  EXPECT_LT(Distance(tree.ScreenPosition(), {740, 960}), 0.01);

  camera.follow = tree;
  rig.Wait(3);
  // The camera starts 100 away and must close to within 2, without having to arrive exactly.
  EXPECT_LT(Distance(camera.position, tree.position), 2);
}

}  // namespace
}  // namespace engine
