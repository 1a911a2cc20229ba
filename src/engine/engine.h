// One running app's engine: it owns the scene tree and every service behind Time(), Scenes(), Art() and the like, and
// steps them a frame at a time. One exists at a time; another can be made once it is gone.
#pragma once

#include <memory>

#include "engine/settings.h"
#include "platform/platform.h"

namespace engine {

class Engine {
 public:
  Engine(platform::Platform& platform, SettingsFile settings);
  // Destroys every object without telling anyone that the app quits: call Quit() first for that.
  ~Engine();

  // Input, updates, sequences, tweens, animation, destruction, layout.
  void Update();
  // Does nothing while the window is hidden.
  void Draw();
  const platform::DrawList& BuildDrawList();
  // The screen with nothing left to rasterise.
  platform::Bitmap Capture();

  bool QuitRequested() const;
  void Quit();

  struct Parts;

 private:
  std::unique_ptr<Parts> parts_;
};

}  // namespace engine
