// Everything outside the process that the engine and the game reach for. Whoever starts an app owns these objects
// and keeps them alive until the app is gone.
#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "platform/crypto.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/links.h"
#include "platform/preferences.h"
#include "platform/rasteriser.h"
#include "platform/secrets.h"
#include "platform/sound.h"
#include "platform/web.h"

namespace platform {

struct Platform {
  Clock& clock;
  Files& assets;
  Files& data;
  Preferences& preferences;
  // The store that the system's own side of the app writes; null where there is none.
  Preferences* nativePreferences;
  Secrets& secrets;
  Web& web;
  Links& links;
  Device& device;
  Crypto& crypto;
  Display& display;
  Rasteriser& rasteriser;
  Sound& sound;
  uint64_t randomSeed;
};

}  // namespace platform
