/*
 * Plays touches, wheel turns, typing and focus changes into a small stage and checks who hears
 * what, and in which order. The Pointer fixture sets up two listening boxes whose callbacks write
 * to one shared log. Several tests clear that log halfway through a gesture, so their expectations
 * cover only its ending. Where an object is destroyed mid-gesture, a frame runs before the
 * release, because destruction takes effect at the end of a frame.
 */
#include "engine/input/input.h"

#include "engine/ui/controls.h"
#include "support/rig.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = platform::InputEvent::Kind;
using Heard = std::vector<std::string>;

struct Listener : Component, PressHandler, ClickHandler, DragHandler, DropHandler, HoverHandler {
  explicit Listener(Heard& log) : heard(log) {}

  // Logs the owner's name with the event and skips a line equal to the last one, so immediate
  // repeats count once. The line is written before the owner is destroyed, so the fatal event
  // itself still shows.
  void Hear(const std::string& event) {
    if (const std::string line = Owner().name + " " + event; heard.empty() || heard.back() != line)
      heard.push_back(line);
    if (event == diesOn) Owner().Destroy();
  }
  void OnPointerDown(const PointerEvent&) override { Hear("down"); }
  void OnPointerUp(const PointerEvent&) override { Hear("up"); }
  void OnPointerClick(const PointerEvent&) override { Hear("click"); }
  void OnBeginDrag(const PointerEvent&) override { Hear("begin"); }
  void OnDrag(const PointerEvent&) override {}
  void OnEndDrag(const PointerEvent& event) override { Hear(event.cancelled ? "cancel" : "end"); }
  void OnDrop(const PointerEvent& event) override { Hear("takes " + event.dragged->name); }
  void OnPointerEnter(const PointerEvent&) override { Hear("enter"); }
  void OnPointerExit(const PointerEvent&) override { Hear("leave"); }

  Heard& heard;
  std::string diesOn;
};

class Pointer : public testing::Test {
 protected:
  Object& Box(std::string name, Vec2 centre) {
    Object& box = rig.Stage().Child(std::move(name)).Anchored(kTopLeft).At(centre).Sized(200, 200).Touchable();
    box.Add<Listener>(heard);
    return box;
  }

  // The boxes are 200 wide and their centres 200 apart, so they touch at x = 300 without
  // overlapping.
  static constexpr Vec2 kA{200, 200}, kB{400, 200};
  // Must stay above rig: members are destroyed in reverse order, and listeners that go down with
  // the rig still hold a reference to this log. The boxes come last because Box needs both.
  Heard heard;
  test::EmptyRig rig;
  Ref<Object> a = Box("A", kA), b = Box("B", kB);
};

TEST_F(Pointer, ADropComesBeforeTheDragEndsAndADragIsNoClick) {
  rig.Tap("A");
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("A enter", "A down", "A up", "A click", "A leave"));
  rig.Drag("A", "B");
  EXPECT_THAT(heard, ElementsAre("A enter", "A down", "A begin", "A leave", "B enter", "A up", "B takes A", "A end",
                                 "B leave"));
}

TEST_F(Pointer, AHandlerMayDestroyItsObjectAtAnyPointOfAGesture) {
  for (const char* event : {"enter", "down", "begin", "leave", "up", "end", "click"}) {
    const Ref<Object> victim = Box("Victim", {200, 600});
    victim->Get<Listener>()->diesOn = event;
    rig.Drag({200, 600}, kB);
    // The drag covers every listed event but "click", which a drag does not cause; this tap
    // supplies it.
    rig.Tap(Vec2{200, 600});
    EXPECT_FALSE(victim) << event;
  }
}

TEST_F(Pointer, EitherEndOfADragMayVanishInTheMiddle) {
  rig.Press(kA);
  rig.MoveTo(kB);
  b->Destroy();
  rig.Frame();
  heard.clear();
  rig.Release(kB);
  EXPECT_THAT(heard, ElementsAre("A up", "A end"));

  Box("C", kB);
  rig.Press(kA);
  rig.MoveTo(kB);
  // The finger is already over C when A goes. With nothing left to drop, C hears no "takes A",
  // only the finger leaving.
  a->Destroy();
  rig.Frame();
  heard.clear();
  rig.Release(kB);
  EXPECT_THAT(heard, ElementsAre("C leave"));
}

TEST_F(Pointer, LosingFocusEndsADragWithoutADropAndASecondFingerCanBeShutOut) {
  Input().multiTouch = false;
  rig.Press(kA);
  rig.MoveTo(kB);
  heard.clear();
  rig.Press(kB, 1);
  rig.Release(kB, 1);
  rig.Send({.kind = Kind::kFocus, .on = false});
  rig.Release(kB);
  // Focus goes while the first finger is still dragging, so A hears "cancel" instead of "end" and
  // B gets no drop. The later release must not end the drag twice, and the second finger leaves no
  // line.
  EXPECT_THAT(heard, ElementsAre("A up", "A cancel", "B leave"));
}

TEST_F(Pointer, AnOverlayBlocksAllButWhatIsLiftedAboveIt) {
  Object& overlay = rig.Stage().Child("Overlay").Stretched().Touchable();
  overlay.Add<Canvas>(200);
  // As first sibling the overlay would lie beneath the boxes, so only its Canvas order puts it
  // above A.
  overlay.SetAsFirstSibling();
  Canvas& lift = b->Add<Canvas>(219);
  EXPECT_THROW(rig.Tap("A"), playtest::Failure);
  EXPECT_EQ(HitTest(kB), b.Get());

  b->interactable = false;
  rig.Tap(kB);
  // The log is not cleared in this test, so the failed tap on A is also shown to have reached
  // nobody.
  EXPECT_THAT(heard, IsEmpty());
  lift.Remove();
  rig.Frame();
  EXPECT_EQ(HitTest(kB), &overlay);
}

TEST_F(Pointer, AListScrollsWithInertiaInsteadOfClickingAndHidesWhatIsOutside) {
  ScrollView& view = rig.Stage().Child("List").Sized(400, 600).Add<ScrollView>(Axis::kVertical);
  view.content = view.Owner().Child("Content").Spanning(kTop, 0);
  view.content->Add<Stack>(Axis::kVertical).fitsContent = true;
  int clicks = 0;
  for (int i = 0; i < 10; ++i)
    view.content->Child("Row").Sized(400, 200).Add<Button>().onClick.Connect(view, [&] { ++clicks; });
  rig.Frame();
  EXPECT_FALSE(playtest::OnScreen("Row#4"));
  // The list is centred on the stage and spans y 660 to 1260, room for three rows. The fourth
  // would lie at 1400 but is clipped, so it cannot be hit.
  EXPECT_EQ(HitTest({540, 1400}), nullptr);

  rig.Drag({540, 1100}, {540, 900});
  const float released = view.Offset();
  rig.Wait(0.3);
  EXPECT_GT(view.Offset(), released + 50);
  rig.Wheel({540, 960}, -100);
  rig.Drag({540, 1200}, {540, 700});
  rig.Wait(2);
  // Ten rows of 200 make 2000, less the view's 600 leaves 1400, the furthest the list may rest.
  EXPECT_EQ(view.Offset(), 1400);
  EXPECT_EQ(clicks, 0);
  rig.Tap("Row");
  EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, ATextFieldTakesWholeLettersWhileItHasTheKeyboard) {
  TextField& field = rig.Stage().Child("Field").Sized(400, 100).Add<TextField>();
  field.maxLetters = 4;
  rig.Type("lost");
  rig.Tap("Field");
  rig.Type("aé日本語");
  rig.Send({.kind = Kind::kKey, .key = platform::Key::kBackspace});
  rig.Tap("A");
  rig.Type("x");
  // Five letters are typed and the limit of four keeps "aé日本", counted in letters and not in
  // bytes; backspace takes one whole letter. "lost" would have filled the field and "x" would have
  // fitted, so their absence shows that typing needs the keyboard focus.
  EXPECT_EQ(field.Text(), "aé日");
}

}  // namespace
}  // namespace engine
