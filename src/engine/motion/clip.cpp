/*
 * Turns keyframe tracks into pose values on objects. Bind looks up the target of each track once;
 * Apply then samples the tracks at a moment and overwrites the pose fields, so nothing adds up
 * from frame to frame.
 */
#include "engine/motion/clip.h"

namespace engine {
namespace {

void Write(Pose& pose, Channel channel, float value) {
  switch (channel) {
    case Channel::kX: pose.offset.x = value; break;
    case Channel::kY: pose.offset.y = value; break;
    case Channel::kScale: pose.scale = {value, value}; break;
    case Channel::kScaleX: pose.scale.x = value; break;
    case Channel::kScaleY: pose.scale.y = value; break;
    case Channel::kRotation: pose.rotation = value; break;
    case Channel::kAlpha: pose.alpha = value; break;
  }
}

float RestValue(const Object& target, Channel channel) {
  switch (channel) {
    case Channel::kX:
    case Channel::kY:
    case Channel::kRotation: return 0;
    case Channel::kAlpha: return target.pose.restAlpha;
    default: return 1;
  }
}

}  // namespace

float Clip::Track::ValueAt(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return keys.empty() ? 0 : next->value;
  const Keyframe& last = *(next - 1);
  if (next == keys.end()) return last.value;
  // Keys must be in time order. The next key lies strictly after `time`, so this never divides by
  // zero. Keys {0, 0} and {1, 8} with kInOut at 0.25: a quarter of the way eases to 0.125, which
  // gives 1.
  return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

void ClipBinding::Bind(const Clip* clip, Object& root) {
  // Reads the old clip's tracks, so that clip must still exist when a new one is bound.
  for (size_t i = 0; i < targets_.size(); ++i) {
    const Channel channel = clip_->tracks[i].channel;
    if (Object* target = targets_[i].Get()) Write(target->pose, channel, RestValue(*target, channel));
  }
  targets_.clear();
  clip_ = clip;
  if (!clip) return;
  for (const Clip::Track& track : clip->tracks) {
    // One entry per track even when there is no target, because the loops pair targets_ with
    // tracks by index.
    targets_.emplace_back(track.target.empty() ? &root : root.Find(track.target));
  }
  Apply(0, false);
}

void ClipBinding::Apply(double time, bool loop) const {
  if (!clip_) return;
  // Wrapped as a double, before precision is lost: 2.5 seconds into a 1 second loop is 0.5. A
  // length of 0 would make fmod return NaN.
  const auto moment = static_cast<float>(loop && clip_->length > 0 ? std::fmod(time, clip_->length) : time);
  for (size_t i = 0; i < targets_.size(); ++i) {
    const Clip::Track& track = clip_->tracks[i];
    if (Object* target = targets_[i].Get()) Write(target->pose, track.channel, track.ValueAt(moment));
  }
}

}  // namespace engine
