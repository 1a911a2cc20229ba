// The two clocks of a frame. Game time follows the time scale and stands still at 0; real time never stops.
#pragma once

#include <cstdint>

namespace engine {

class Timekeeper {
 public:
  // Seconds since the app started.
  double Game() const { return game_; }
  double Real() const { return real_; }
  // Seconds since the previous frame.
  float Delta() const { return delta_; }
  float RealDelta() const { return realDelta_; }
  uint64_t Frame() const { return frame_; }

  float Scale() const { return scale_; }
  void SetScale(float scale) { scale_ = scale; }
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }

  void BeginFrame(double realSeconds);

 private:
  double game_ = 0, real_ = 0;
  float delta_ = 0, realDelta_ = 0;
  float scale_ = 1;
  uint64_t frame_ = 0;
  int targetFrameRate_ = 60;
};

Timekeeper& Time();

}  // namespace engine
