/*
 * Looks up a key in the platform's native preferences through one shared routine, which logs the
 * outcome and falls back on the caller's default when there is no store or a standard exception
 * comes up.
 */
#include "core/tools/player_prefs_native.h"

#include <typeinfo>

#include "engine/services.h"

namespace core::PlayerPrefsNative {
namespace {

template <class T, class Getter>
T Read(std::string_view operation, std::string_view key, T valueDefault, Getter getter) {
  // The service lookup sits inside the try as well, so a failure there also ends in the default.
  try {
    const platform::Preferences* store = engine::Platform().nativePreferences;
    if (!store) {
      engine::LogInfo("remainMemory nullllll");
      return valueDefault;
    }
    T value = (store->*getter)(key, valueDefault);
    engine::LogInfo("SharePref {} : {}", key, value);
    return value;
  } catch (const std::exception& error) {
    engine::LogError("PlayerPrefsNative {} is error: {}\n{}", operation, error.what(), typeid(error).name());
    return valueDefault;
  }
}

}  // namespace

std::string GetString(std::string_view key, std::string_view valueDefault) {
  return Read("GetString", key, std::string(valueDefault), &platform::Preferences::GetString);
}

int GetInt(std::string_view key, int valueDefault) {
  return Read("GetInt", key, valueDefault, &platform::Preferences::GetInt);
}

}  // namespace core::PlayerPrefsNative
