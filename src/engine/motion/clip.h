// Keyframed motion. A clip writes poses, which add to where objects already are, so one clip serves any layout:
//
//   Clip(0.3f).Key("Frame", Channel::kScale, {{0, 0.6f}, {0.3f, 1, Ease::kOutBack}})
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/motion/ease.h"
#include "engine/scene/object.h"

namespace engine {

enum class Channel { kX, kY, kScale, kScaleX, kScaleY, kRotation, kAlpha };

struct Keyframe {
  float time;
  float value;
  Ease ease = Ease::kInOut;  // of the way here from the key before
};

struct Clip {
  struct Track {
    std::string target;  // the name of an object below the player's; "" is the player's own
    Channel channel;
    std::vector<Keyframe> keys;

    float ValueAt(float time) const;
  };

  explicit Clip(float seconds = 0) : length(seconds) {}

  Clip& Key(std::string target, Channel channel, std::vector<Keyframe> keys) {
    tracks.push_back({std::move(target), channel, std::move(keys)});
    return *this;
  }
  Clip& Looping() {
    loops = true;
    return *this;
  }

  float length;
  bool loops = false;
  std::vector<Track> tracks;
};

// A clip tied to the objects it moves. The clip must outlive the tie.
class ClipBinding {
 public:
  // Puts back whatever the previous clip had moved.
  void Bind(const Clip* clip, Object& root);
  // Past the end a loop starts over and any other clip holds its last pose.
  void Apply(double time, bool loop) const;

 private:
  const Clip* clip_ = nullptr;
  std::vector<Ref<Object>> targets_;
};

}  // namespace engine
