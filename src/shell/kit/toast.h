// A short message on a dark band that lets fingers through. Whoever shows it decides for how long.
#pragma once

#include "shell/kit/widgets.h"

namespace kit {

// Starts hidden, with the states "NotiOn" (played when it shows) and "NotiOff". LabelOf gives its text.
Object& Toast(Object& parent);

}  // namespace kit
