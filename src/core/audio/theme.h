// The background music: an easy-going bossa for guitar, bass, marimba and shaker that loops every 80 seconds.
#pragma once

#include "core/audio/synthesiser.h"

namespace core {

Samples ComposeTheme();

}  // namespace core
