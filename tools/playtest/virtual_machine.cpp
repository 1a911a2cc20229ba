#include "playtest/virtual_machine.h"

#include "app/options.h"

namespace playtest {

namespace desktop = platform::desktop;

std::optional<platform::InputEvent> VirtualDisplay::NextEvent() {
  if (events.empty()) return std::nullopt;
  platform::InputEvent event = std::move(events.front());
  events.pop_front();
  return event;
}

void VirtualDisplay::Present(const platform::DrawList& frame) {
  ++framesPresented;
  Window().Present(frame);
}

platform::Display& VirtualDisplay::Window() {
  if (!window_) window_ = desktop::OpenWindow({.title = "playtest", .size = size, .offscreen = true});
  if (window_->Size() != size) window_->RequestResolution(size, 0);
  return *window_;
}

VirtualMachine::VirtualMachine(const std::filesystem::path& dataDir, const std::filesystem::path& settingsFile)
    : lock(dataDir),
      assets(desktop::OpenFolder(desktop::FindAssetFolder())),
      settings(app::LoadSettings(*assets, settingsFile)),
      data(desktop::OpenFolder(dataDir, desktop::Durability::kFast)),
      web(desktop::MakeWeb()),
      crypto(desktop::MakeCrypto()),
      rasteriser(app::OpenFonts(settings)),
      sound(desktop::MakeSilence()) {}

platform::Platform& VirtualMachine::Boot(uint64_t seed) {
  display.events.clear();
  return platform_.emplace(
      platform::Platform{.clock = clock,
                         .assets = *assets,
                         .data = data,
                         .preferences = preferences_.emplace(data, app::kPreferencesFile),
                         .nativePreferences = &nativePreferences_.emplace(data, app::kNativePreferencesFile),
                         .secrets = secrets,
                         .web = *web,
                         .links = links,
                         .device = device,
                         .crypto = *crypto,
                         .display = display,
                         .rasteriser = *rasteriser,
                         .sound = *sound,
                         .randomSeed = seed});
}

}  // namespace playtest
