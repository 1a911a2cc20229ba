/*
 * Starts the desktop game: reads the options, opens the platform services, builds the engine on
 * them and runs frames until a quit is requested. Play owns all the services as locals, so the
 * order of its declarations is also the order of their lifetimes, and the engine, declared last,
 * is destroyed first. Errors thrown on the way reach RunProgram, which prints them and sets the
 * exit code.
 */
#include <chrono>
#include <cstring>
#include <thread>

#include "app/command_line.h"
#include "app/launch.h"
#include "app/options.h"
#include "engine/engine.h"
#include "engine/services.h"
#include "engine/time.h"
#include "platform/desktop/desktop.h"

namespace {

namespace desktop = platform::desktop;

// A member left empty means that the option was not given, and Play then uses its default.
struct Options {
  std::filesystem::path dataDir, settings;
  std::string size;
};

uint64_t DrawSeed(platform::Crypto& crypto) {
  uint64_t seed = 0;
  // The bytes are copied rather than cast, which avoids any question of alignment. The temporary
  // they come from lives until the end of this statement.
  std::memcpy(&seed, crypto.RandomBytes(sizeof seed).data(), sizeof seed);
  return seed;
}

// Where the display paces the frames, a frame has used up its time by itself and the sleep is over at once.
void RunFrames(engine::Engine& engine) {
  using Clock = std::chrono::steady_clock;
  // The sleep is the loop's step, so it comes after the new due time has been set. The first frame
  // runs without waiting.
  for (Clock::time_point due = Clock::now(); !engine.QuitRequested(); std::this_thread::sleep_until(due)) {
    engine.Update();
    engine.Draw();
    // The rate is read anew for each frame, so a change takes effect at the next deadline.
    const auto frame = Clock::duration(std::chrono::seconds(1)) / engine::Time().TargetFrameRate();
    // Deadlines advance by whole frames, which keeps small delays from adding up. After a long
    // stall the debt is capped at one frame: with frames of 20 ms, a deadline of 0 and the clock
    // at 100, the next is 80 rather than 20, so the loop does not race through the missed frames.
    due = std::max(due + frame, Clock::now() - frame);
  }
}

void Play(const Options& options) {
  desktop::WindowOptions window{.title = "Merge Lirra"};
  // The size, the settings and the fonts are dealt with before the window opens, so a bad option
  // fails without one flashing up.
  if (!options.size.empty()) window.size = app::ParseSize(options.size);
  const auto assets = desktop::OpenFolder(desktop::FindAssetFolder());
  engine::SettingsFile settings = app::LoadSettings(*assets, options.settings);
  const auto rasteriser = app::OpenFonts(settings);

  const std::filesystem::path dataDir = options.dataDir.empty() ? desktop::DefaultDataFolder() : options.dataDir;
  // Taken before the folder is opened, and declared ahead of everything that uses the folder, so
  // it is released after them.
  const desktop::DataFolderLock lock(dataDir);
  const auto display = desktop::OpenWindow(window);
  const auto data = desktop::OpenFolder(dataDir);
  platform::Preferences preferences(*data, app::kPreferencesFile);
  platform::Preferences nativePreferences(*data, app::kNativePreferencesFile);
  const auto clock = desktop::MakeClock();
  const auto web = desktop::MakeWeb();
  const auto links = desktop::MakeLinks();
  const auto crypto = desktop::MakeCrypto();
  const auto device = desktop::MakeDevice(*data, *crypto);
  // The keyring depends on the device's identifier, and the device on the data folder and the
  // random source, which fixes the order of these lines.
  const auto secrets = desktop::OpenKeyring(device->UniqueIdentifier());
  const auto sound = desktop::MakeSound();

  platform::Platform platform{.clock = *clock,
                              .assets = *assets,
                              .data = *data,
                              .preferences = preferences,
                              .nativePreferences = &nativePreferences,
                              .secrets = *secrets,
                              .web = *web,
                              .links = *links,
                              .device = *device,
                              .crypto = *crypto,
                              .display = *display,
                              .rasteriser = *rasteriser,
                              .sound = *sound,
                              .randomSeed = DrawSeed(*crypto)};
  // The settings are moved from here, so anything that needs them, such as the fonts, has to read
  // them earlier.
  engine::Engine engine(platform, std::move(settings));
  app::Launch();
  RunFrames(engine);
  engine.Quit();
}

}  // namespace

int main(int argc, char** argv) {
  // Declared before the parser, which keeps references to these members and fills them in during
  // parsing.
  Options options;
  CLI::App commandLine("Merge Lirra: merge, serve and renovate.", "merge-lirra");
  commandLine.set_version_flag("--version", fmt::format("Merge Lirra {}", engine::AppVersion()));
  commandLine.add_option("--data-dir", options.dataDir, "Where the game is saved")->type_name("DIR");
  commandLine.add_option("--settings", options.settings, "Overrides assets/settings.json key by key")
      ->type_name("FILE");
  commandLine.add_option("--size", options.size, "The window's size, such as 540x960")->type_name("WxH");
  // The work runs only after a successful parse. Help and version requests end the parse with an
  // exception, so they never reach Play.
  return app::RunProgram(commandLine, argc, argv, [&] { Play(options); });
}
