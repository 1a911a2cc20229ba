// A film being read from a file, picture by picture, without its sound.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/bitmap.h"

namespace platform {

class Video {
 public:
  virtual ~Video() = default;

  // The picture to show from that moment of the film on; nothing while the last one still holds. Time only goes
  // forward. A call does a bounded amount of work, so a heavy film falls behind instead of stalling the game.
  virtual std::optional<Bitmap> FrameAt(double seconds) = 0;
};

// Reads that one local file and follows no reference in it. Answers null, with a line in the log, for a file that is
// not a film of a sensible size.
using VideoOpener = std::function<std::unique_ptr<Video>(const std::string& path)>;

}  // namespace platform
