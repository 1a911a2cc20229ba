// The platform of a scripted game: real files, fonts and web, but a clock, a window and a device that the script owns.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>

#include "engine/settings.h"
#include "platform/desktop/desktop.h"

namespace playtest {

struct VirtualClock final : platform::Clock {
  double Monotonic() const override { return elapsed; }
  double LocalSeconds() const override { return start + elapsed; }
  int UtcOffsetSeconds() const override { return utcOffset; }

  double start = 0, elapsed = 0;
  int utcOffset = 0;
};

// Takes its events from a queue, and opens an unseen window only when something is drawn.
class VirtualDisplay final : public platform::Display {
 public:
  platform::PixelSize size;
  std::optional<platform::PixelRect> safeArea;
  std::optional<platform::PixelSize> requestedResolution;
  bool visible = true;
  int framesPresented = 0;
  std::deque<platform::InputEvent> events;

  platform::PixelSize Size() const override { return size; }
  platform::PixelRect SafeArea() const override {
    return safeArea.value_or(platform::PixelRect{0, 0, size.width, size.height});
  }
  bool Visible() const override { return visible; }
  void RequestResolution(platform::PixelSize wanted, int) override { requestedResolution = wanted; }
  std::optional<platform::InputEvent> NextEvent() override;
  void SetTyping(bool) override {}

  platform::TextureId CreateTexture(platform::PixelSize extent) override { return Window().CreateTexture(extent); }
  void UpdateTexture(platform::TextureId texture, int x, int y, const platform::Bitmap& bitmap) override {
    Window().UpdateTexture(texture, x, y, bitmap);
  }
  void DestroyTexture(platform::TextureId texture) override { Window().DestroyTexture(texture); }
  void Present(const platform::DrawList& frame) override;
  platform::Bitmap Capture(const platform::DrawList& frame) override { return Window().Capture(frame); }

 private:
  platform::Display& Window();

  std::unique_ptr<platform::Display> window_;
};

// A folder whose changes can be made to fail, as on a full disk or in a process that has been killed.
class FallibleFiles final : public platform::Files {
 public:
  explicit FallibleFiles(std::unique_ptr<platform::Files> real) : real_(std::move(real)) {}

  bool writable = true;

  bool Exists(std::string_view name) const override { return real_->Exists(name); }
  std::optional<std::string> Read(std::string_view name) const override { return real_->Read(name); }
  std::vector<std::string> List(std::string_view folder) const override { return real_->List(folder); }
  std::string PathOf(std::string_view name) const override { return real_->PathOf(name); }
  bool Write(std::string_view name, std::string_view bytes) override { return writable && real_->Write(name, bytes); }
  bool Append(std::string_view name, std::string_view bytes) override { return writable && real_->Append(name, bytes); }
  bool Rename(std::string_view from, std::string_view to) override { return writable && real_->Rename(from, to); }
  bool Remove(std::string_view name) override { return writable && real_->Remove(name); }

 private:
  std::unique_ptr<platform::Files> real_;
};

struct RecordedLinks final : platform::Links {
  void Open(const std::string& url) override { opened.push_back(url); }

  std::vector<std::string> opened;
};

struct VirtualDevice final : platform::Device {
  std::string UniqueIdentifier() const override { return identifier; }
  std::string Model() const override { return model; }
  std::string Language() const override { return "en"; }
  bool IsAndroid() const override { return false; }
  bool NetworkReachable() const override { return online; }

  std::string identifier = "playtest-device", model = "Playtest";
  bool online = true;
};

// Outlives the apps that are started on it.
class VirtualMachine {
 public:
  VirtualMachine(const std::filesystem::path& dataDir, const std::filesystem::path& settingsFile);

  // A fresh platform, as a new process would find it: preferences that were never saved are gone.
  platform::Platform& Boot(uint64_t seed);

  platform::desktop::DataFolderLock lock;
  std::unique_ptr<platform::Files> assets;
  engine::SettingsFile settings;
  FallibleFiles data;
  VirtualClock clock;
  VirtualDisplay display;
  platform::MemorySecrets secrets;
  RecordedLinks links;
  VirtualDevice device;
  std::unique_ptr<platform::Web> web;
  std::unique_ptr<platform::Crypto> crypto;
  std::unique_ptr<platform::Rasteriser> rasteriser;
  std::unique_ptr<platform::Sound> sound;

 private:
  std::optional<platform::Preferences> preferences_, nativePreferences_;
  std::optional<platform::Platform> platform_;
};

}  // namespace playtest
