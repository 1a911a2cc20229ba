/*
 * Feeds made-up window sizes to the components that adapt the interface to a screen, runs a frame
 * and reads back the anchors, canvas settings, scales or requested resolution they produce. The
 * last test does the same for a snapping list, where time and not window size is what moves the
 * result. Everything runs on an empty rig, so each component sees just the objects its test
 * builds.
 */
#include "shell/screen/auto_size_objects.h"
#include "shell/screen/screen_fit.h"
#include "shell/screen/scroll_snap_controller.h"
#include "support/rig.h"

namespace shell {
namespace {

using engine::Object;
using engine::Vec2;
using platform::PixelRect;
using platform::PixelSize;

TEST(ScreenFit, TheSafeAreaAvoidsNotchesAndTheEndsOfTallScreens) {
  // A reported area is used as given: it starts at 24 of 2400 pixels, 0.01, and ends at 24 + 2376,
  // which is 1. Without one, the 1080x2400 screen loses 0.05 at each end and the 1080x1920 one
  // nothing. The bottom edge stays at 1 when movesBottom is false.
  const struct {
    PixelSize screen;
    std::optional<PixelRect> reported;
    bool movesBottom;
    float top, bottom;
  } cases[] = {
      {{1080, 1920}, {}, true, 0, 1},     {{1080, 2400}, {}, true, 0.05f, 0.95f},
      {{540, 1200}, {}, false, 0.05f, 1}, {{1080, 2400}, PixelRect{0, 24, 1080, 2376}, true, 0.01f, 1},
      {{1200, 1600}, {}, true, 0, 1},
  };
  test::EmptyRig rig;
  Object& content = rig.Stage().Child("Content");
  SafeArea& safeArea = content.Add<SafeArea>();
  for (const auto& [screen, reported, movesBottom, top, bottom] : cases) {
    rig.Machine().display.size = screen;
    rig.Machine().display.safeArea = reported;
    // One component serves all the cases, so it has to follow a change of display or setting on
    // the next frame and not just at its start.
    safeArea.shouldMoveBottom = movesBottom;
    rig.Frame();
    EXPECT_FLOAT_EQ(content.anchorMin.y, top) << screen.width << 'x' << screen.height;
    EXPECT_FLOAT_EQ(content.anchorMax.y, bottom) << screen.width << 'x' << screen.height;
  }
}

TEST(ScreenFit, CanvasesFollowTheShapeOfTheWindow) {
  test::EmptyRig rig({1200, 1600});
  engine::CanvasScaler& forced = rig.Stage().Child("Forced").Add<engine::CanvasScaler>();
  engine::CanvasScaler& adjusted = rig.Stage().Child("Adjusted").Add<engine::CanvasScaler>();
  forced.Owner().Add<ForceCanvasRatio>();
  adjusted.Owner().Add<CanvasDynamicAdjust>();
  // Width over height is 0.75 and 1.78 in the cases that match by height, and 0.46 in the one that
  // matches by width.
  for (const auto& [screen, reference, match] : {std::tuple{PixelSize{1200, 1600}, Vec2{1090, 1950}, 1.f},
                                                 {{900, 1950}, {1080, 1920}, 0.f},
                                                 {{1920, 1080}, {1090, 1950}, 1.f}}) {
    rig.Machine().display.size = screen;
    rig.Frame();
    EXPECT_EQ(forced.referenceResolution, reference);
    EXPECT_EQ(forced.match, match);
  }
  EXPECT_NEAR(adjusted.match, 0.571, 0.001);
}

// 1440x3200 comes down to 1080x2400, which keeps its shape; a screen already 1080 wide gets no
// request.
TEST(ScreenFit, OnlyAWideScreenIsAskedForFewerPixels) {
  for (const auto& [screen, asked] :
       {std::pair<PixelSize, std::optional<PixelSize>>{{1440, 3200}, {{1080, 2400}}}, {{1080, 2400}, {}}}) {
    test::EmptyRig rig(screen);
    rig.Stage().Add<ResolutionLimiter>();
    rig.Frame();
    EXPECT_EQ(rig.Machine().display.requestedResolution, asked);
  }
}

TEST(ScreenFit, TheFirstNearRatioSizesTheObjects) {
  test::EmptyRig rig({500, 1020});
  Object& plain = rig.Stage().Child("Plain").Scaled(2);
  Object& overlay = rig.Stage().Child("Overlay");
  AutoSizeObjects& sizer = rig.Stage().Add<AutoSizeObjects>();
  sizer.ListObjects = {nullptr, plain};
  // The window's ratio is 1020 / 500 = 2.04. The entry 2.05 is closer, but 2.0 is near enough and
  // comes first, so the scale becomes 2 * 0.75 = 1.5. The null object is passed over, and 1.33 is
  // too far off to touch the overlay.
  sizer.SizeAlongRaito = {{"1.77", "9"}, {"2.0", "0.75"}, {"2.05", "9"}};
  sizer.ListOverLayObjects = {overlay};
  sizer.OverLaySizeAlongRaito = {{"1.33", "9"}};
  rig.Frame();
  EXPECT_EQ(plain.scale.x, 1.5f);
  EXPECT_EQ(overlay.scale.x, 1);
}

TEST(ScrollSnap, GlidesToTheNamedEntryOrTheLastOneChosen) {
  test::EmptyRig rig;
  Object& list = rig.Stage().Child("List");
  for (int i = 0; i < 3; ++i) list.Child(std::to_string(i)).At(i * 600, 0);
  ScrollSnapController& snap = rig.Stage().Add<ScrollSnapController>();
  snap.panel = snap.content = list;
  rig.Frame();

  snap.MoveToObject("2");
  rig.Wait(0.2);
  // Starting a drag must stop the glide at once, or the list would keep moving under the finger.
  snap.StarDrag();
  const float held = list.position.x;
  rig.Wait(1);
  EXPECT_EQ(list.position.x, held);

  // An unknown name falls back to the last entry chosen, here "2", so the interrupted glide is
  // completed.
  snap.MoveToObject("unknown");
  rig.Wait(3);
  EXPECT_NEAR(list.position.x, -950, 20);
  EXPECT_FALSE(snap.ForceToMove);
}

}  // namespace
}  // namespace shell
