// What the game and its tools need before an engine can start. Each throws one line fit to show when it cannot.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/settings.h"
#include "platform/platform.h"

namespace app {

// "540x960".
platform::PixelSize ParseSize(const std::string& text);

// The built-in settings, under those of `overrides` when that is not empty.
engine::SettingsFile LoadSettings(const platform::Files& assets, const std::filesystem::path& overrides);

std::unique_ptr<platform::Rasteriser> OpenFonts(const engine::SettingsFile& settings);

inline constexpr char kPreferencesFile[] = "preferences.json";
inline constexpr char kNativePreferencesFile[] = "native_preferences.json";

}  // namespace app
