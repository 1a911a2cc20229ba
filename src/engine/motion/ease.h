// Curves that shape a movement: each maps 0..1 to a progress that starts at 0 and ends at 1.
#pragma once

namespace engine {

enum class Ease { kLinear, kIn, kOut, kInOut, kOutStrong, kInOutStrong, kInBack, kOutBack, kOutBounce, kStep };

float Eased(Ease ease, float t);

}  // namespace engine
