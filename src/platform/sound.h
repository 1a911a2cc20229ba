// The loudspeaker: one music channel and overlapping effects. With no sound device every call does nothing.
#pragma once

#include <cstdint>
#include <span>

namespace platform {

class Sound {
 public:
  static constexpr int kSampleRate = 44100;
  using Clip = int;

  virtual ~Sound() = default;

  // False when nothing can be heard, so that nobody spends time making clips.
  virtual bool Audible() const = 0;
  // Copies mono samples; the clip lives as long as this object.
  virtual Clip Load(std::span<const int16_t> samples) = 0;

  virtual void PlayEffect(Clip clip, float volume) = 0;
  virtual void PlayMusic(Clip clip, bool loop) = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual void StopMusic() = 0;
};

}  // namespace platform
