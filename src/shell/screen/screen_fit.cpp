/*
 * Suits canvas scaling, anchors and resolution to the screen's size in pixels. ScreenFitter
 * compares that size at each update with the last one it handled and calls the subclass's Fit only
 * when it differs. ResolutionLimiter stands apart: it acts once, at start, by asking the display
 * for a smaller picture.
 */
#include "shell/screen/screen_fit.h"

#include "engine/services.h"

namespace shell {
namespace {

using engine::Vec2;

constexpr float kLayoutRatio = engine::kLayoutWidth / engine::kLayoutHeight;
// The match is 0 at 4:3 and reaches 1 at 19:9, since (2.1111 - 1.3333) / 0.7778 = 1.
constexpr float kMatchWidthRatio = 1.3333334f, kMatchRatioSpan = 0.7777778f;
constexpr Vec2 kWideScreenReference{1090, 1950};
constexpr int kRefreshRate = 60;

float WidthOverHeight(platform::PixelSize screen) {
  return static_cast<float>(screen.width) / static_cast<float>(screen.height);
}

}  // namespace

void ScreenFitter::OnUpdate() {
  const platform::PixelSize screen = engine::Platform().display.Size();
  // An empty size is passed over without being remembered, which also keeps the divisions in Fit
  // away from zero.
  if (screen == fitted_ || screen.width <= 0 || screen.height <= 0) return;
  fitted_ = screen;
  Fit(screen);
}

void CanvasDynamicAdjust::Fit(platform::PixelSize screen) {
  Owner().Get<engine::CanvasScaler>()->match = (WidthOverHeight(screen) - kMatchWidthRatio) / kMatchRatioSpan;
}

void ForceCanvasRatio::Fit(platform::PixelSize screen) {
  engine::CanvasScaler& scaler = *Owner().Get<engine::CanvasScaler>();
  // Saved before the first overwrite, so that a window made narrow again gets back the settings it
  // began with.
  if (!own_) own_ = Scaling{scaler.referenceResolution, scaler.match};
  const Scaling scaling = WidthOverHeight(screen) > kLayoutRatio ? Scaling{kWideScreenReference, 1} : *own_;
  scaler.referenceResolution = scaling.referenceResolution;
  scaler.match = scaling.match;
}

void SafeArea::Fit(platform::PixelSize screen) {
  const Vec2 size{screen.width, screen.height};
  const platform::PixelRect safe = engine::Platform().display.SafeArea();
  AnchorTo({{safe.x, safe.y}, {safe.x + safe.width, safe.y + safe.height}}, size);

  const bool wholeScreen = Owner().anchorMin == engine::kTopLeft && Owner().anchorMax == engine::kBottomRight;
  if (!wholeScreen || WidthOverHeight(screen) >= kLayoutRatio) return;
  // On 1080 by 2400 at 9:16 the layout needs 1920, so 480 are extra, the margin is 120 and the
  // anchors become 0.05 and 0.95.
  const float margin = (size.y - size.x / kLayoutRatio) / 4;
  AnchorTo({{0, margin}, {size.x, size.y - margin}}, size);
}

void SafeArea::AnchorTo(const engine::Rect& safeArea, Vec2 screen) {
  Owner().anchorMin = {safeArea.min.x / screen.x, safeArea.min.y / screen.y};
  // Without shouldMoveBottom the lower edge stays at the end of the screen, whatever the safe area
  // or the margin says.
  Owner().anchorMax = {safeArea.max.x / screen.x, shouldMoveBottom ? safeArea.max.y / screen.y : 1};
}

void ResolutionLimiter::OnStart() {
  platform::Display& display = engine::Platform().display;
  const auto [width, height] = display.Size();
  if (width <= refWidth) return;
  // With the default refWidth a 1440 by 2960 screen asks for 1080 by 2220; a fraction of a pixel
  // is cut off.
  const auto limitedHeight = static_cast<int>(static_cast<float>(refWidth * height) / static_cast<float>(width));
  display.RequestResolution({refWidth, limitedHeight}, kRefreshRate);
}

}  // namespace shell
