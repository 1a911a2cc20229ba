// A jointed cut-out figure. Each bone becomes an object named after it, so the figure can be moved by its own queue of
// animations or by an Animator on the same object.
#pragma once

#include <deque>
#include <map>

#include "engine/motion/clip.h"

namespace engine {

struct Bone {
  std::string name;
  std::string parent;        // an earlier bone; "" is the figure's own object
  Vec2 joint;                // relative to the parent's joint
  std::string picture = {};  // drawn at its native size; "{skin}" in it stands for the skin's name
  Vec2 pivot = kCentre;      // the point of the picture that sits on the joint
  bool behindParent = false;
  bool hidden = false;  // unseen until a clip raises its alpha
};

struct SkeletonData {
  std::vector<Bone> bones;
  std::map<std::string, Clip, std::less<>> animations;
  std::string defaultSkin;
};

class Skeleton : public Component {
 public:
  float timeScale = 1;
  bool realTime = false;

  // Builds the figure anew, with nothing playing. Null clears it.
  void SetData(std::shared_ptr<const SkeletonData> data);
  const std::shared_ptr<const SkeletonData>& Data() const { return data_; }
  void SetSkin(std::string_view skin);

  // Replaces what is playing and what is queued. An unknown name is a warning in the log.
  void SetAnimation(std::string_view name, bool loop, float speed = 1);
  // Starts `delay` seconds after the entry before it started; with no delay, when that one has played through.
  void AddAnimation(std::string_view name, bool loop, float delay = 0);
  std::string_view CurrentAnimation() const { return track_.empty() ? std::string_view() : track_.front().name; }

 private:
  struct Entry {
    std::string_view name;
    const Clip* clip;
    bool loop;
    float delay, speed;
  };

  void OnLateUpdate() override;
  bool Enqueue(std::string_view name, bool loop, float delay, float speed);
  void BeginFirstEntry();

  std::shared_ptr<const SkeletonData> data_;
  Ref<Object> figure_;
  std::vector<Ref<Object>> pictures_;
  std::deque<Entry> track_;
  ClipBinding binding_;
  double time_ = 0;
};

}  // namespace engine
