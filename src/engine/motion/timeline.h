// Plays one clip on demand, in game time, and can be paused in the middle.
#pragma once

#include "engine/motion/clip.h"

namespace engine {

class Timeline : public Component {
 public:
  explicit Timeline(Clip clip) : clip_(std::move(clip)) {}

  float Duration() const { return clip_.length; }
  bool Playing() const { return playing_; }

  // From the beginning.
  void Play() {
    binding_.Bind(&clip_, Owner());
    time_ = 0;
    playing_ = true;
  }
  void Pause() { playing_ = false; }
  void Resume() { playing_ = true; }

 private:
  void OnLateUpdate() override;

  Clip clip_;
  ClipBinding binding_;
  double time_ = 0;
  bool playing_ = false;
};

}  // namespace engine
