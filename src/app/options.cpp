/*
 * Turns command-line text and settings files into the values needed to start an engine, and throws
 * a readable error when it cannot.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/desktop/desktop.h"

namespace app {

platform::PixelSize ParseSize(const std::string& text) {
  constexpr int kSmallest = 100, kLargest = 8192;
  platform::PixelSize size;
  char times = 0;
  std::istringstream stream(text);
  stream >> size.width >> times >> size.height;
  // Reading the last number must also reach the end of the text. So 540x960 passes, while
  // 540x960px leaves characters over and 540 alone fails to read. Both sides have to lie within
  // the limits, bounds included.
  if (stream.fail() || !stream.eof() || times != 'x' || std::min(size.width, size.height) < kSmallest ||
      std::max(size.width, size.height) > kLargest) {
    throw std::runtime_error(
        fmt::format("\"{}\" is not a size like 540x960, with sides from {} to {}", text, kSmallest, kLargest));
  }
  return size;
}

engine::SettingsFile LoadSettings(const platform::Files& assets, const std::filesystem::path& overrides) {
  constexpr std::string_view kBuiltIn = "settings.json";
  const std::optional<std::string> builtIn = assets.Read(kBuiltIn);
  if (!builtIn) throw std::runtime_error("cannot read the settings file " + assets.PathOf(kBuiltIn));
  engine::SettingsFile settings;
  // The built-in file goes in first, so that the overrides laid over it later win key by key.
  settings.Overlay(*builtIn, assets.PathOf(kBuiltIn));
  if (overrides.empty()) return settings;

  const std::ifstream file(overrides);
  // On some systems a directory opens as a stream without an error, so it is ruled out separately.
  if (!file || std::filesystem::is_directory(overrides)) {
    throw std::runtime_error("cannot read the settings file " + overrides.string());
  }
  settings.Overlay((std::ostringstream() << file.rdbuf()).str(), overrides.string());
  return settings;
}

std::unique_ptr<platform::Rasteriser> OpenFonts(const engine::SettingsFile& settings) {
  // The font entries come from the merged settings, so an override file can replace them.
  return platform::desktop::MakeRasteriser(settings.Text("fonts.text"), settings.Text("fonts.emoji"));
}

}  // namespace app
