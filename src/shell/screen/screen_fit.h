// Components that suit a layout to the shape of the screen.
#pragma once

#include <optional>

#include "engine/ui/layout.h"
#include "platform/display.h"

namespace shell {

// Fits when it starts, and again whenever the window is resized.
class ScreenFitter : public engine::Component {
 private:
  virtual void Fit(platform::PixelSize screen) = 0;
  void OnStart() override { OnUpdate(); }
  void OnUpdate() override;

  platform::PixelSize fitted_;
};

// Has its object's CanvasScaler match the width at 4:3 and more of the height as the screen gets wider.
class CanvasDynamicAdjust : public ScreenFitter {
  void Fit(platform::PixelSize screen) override;
};

// On a screen wider than 9:16, has its object's CanvasScaler keep the whole height in view.
class ForceCanvasRatio : public ScreenFitter {
  struct Scaling {
    engine::Vec2 referenceResolution;
    float match;
  };

  void Fit(platform::PixelSize screen) override;

  std::optional<Scaling> own_;
};

// Anchors its object inside the part of the screen that is safe to use. A tall screen that reports no notch is not
// trusted: it gives up a quarter of its extra height at each end.
class SafeArea : public ScreenFitter {
 public:
  bool shouldMoveBottom = true;

 private:
  void Fit(platform::PixelSize screen) override;
  void AnchorTo(const engine::Rect& safeArea, engine::Vec2 screen);
};

// Asks a screen wider than `refWidth` pixels for fewer of them, in the same proportions.
class ResolutionLimiter : public engine::Component {
 public:
  int refWidth = 1080;

 private:
  void OnStart() override;
};

}  // namespace shell
