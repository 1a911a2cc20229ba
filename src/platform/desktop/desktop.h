// The Linux desktop's side of every platform interface. The libraries behind them stay out of this header.
// A maker that cannot do its job throws std::runtime_error with one line fit to show the player.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/platform.h"
#include "platform/video.h"

namespace platform::desktop {

std::unique_ptr<Clock> MakeClock();

// kFast skips the wait for the disk, for scripted games that save thousands of times.
enum class Durability { kSynced, kFast };
std::unique_ptr<Files> OpenFolder(const std::filesystem::path& folder, Durability durability = Durability::kSynced);

// Makes the data folder, proves it writable, and keeps other copies of the game out of it while it lives.
class DataFolderLock {
 public:
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int descriptor_ = -1;
};

// "merge-lirra" under XDG_DATA_HOME.
std::filesystem::path DefaultDataFolder();
// The "assets" folder beside the program or above it.
std::filesystem::path FindAssetFolder();

std::unique_ptr<Web> MakeWeb();
std::unique_ptr<Links> MakeLinks();
std::unique_ptr<Crypto> MakeCrypto();
// The identifier is drawn once and kept in the data folder.
std::unique_ptr<Device> MakeDevice(Files& data, Crypto& crypto);
// Each profile sees only its own secrets. With no keyring to be had, they last for the run.
std::unique_ptr<Secrets> OpenKeyring(std::string profile);
// Silent when there is no sound device.
std::unique_ptr<Sound> MakeSound();
std::unique_ptr<Sound> MakeSilence();

std::unique_ptr<Rasteriser> MakeRasteriser(const std::filesystem::path& textFont,
                                           const std::filesystem::path& emojiFont);

// A platform::VideoOpener.
std::unique_ptr<Video> OpenVideo(const std::string& path);

struct WindowOptions {
  std::string title;
  std::optional<PixelSize> size;  // a portrait window that fits the desktop when absent
  bool offscreen = false;
};
std::unique_ptr<Display> OpenWindow(const WindowOptions& options);

}  // namespace platform::desktop
