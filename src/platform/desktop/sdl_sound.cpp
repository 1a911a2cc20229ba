/*
 * Plays mono 16-bit clips through SDL_mixer or, where no device opens, accepts the same calls and
 * does nothing. Load copies the samples and returns their index, by which the play calls find the
 * clip. One channel is kept for music and effects share the other 23, so a burst of effects cannot
 * cut the music off.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <deque>

#include "platform/desktop/desktop.h"
#include "platform/log.h"

namespace platform::desktop {
namespace {

constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;
constexpr int kMusicChannel = 0;
constexpr int kEffectsGroup = 1;

class Silence : public Sound {
 public:
  bool Audible() const override { return false; }
  Clip Load(std::span<const int16_t>) override { return 0; }
  void PlayEffect(Clip, float) override {}
  void PlayMusic(Clip, bool) override {}
  void SetMusicVolume(float) override {}
  void StopMusic() override {}
};

// Takes over an open mixer.
class SdlSound : public Sound {
 public:
  SdlSound() {
    Mix_AllocateChannels(kChannels);
    Mix_GroupChannels(kMusicChannel + 1, kChannels - 1, kEffectsGroup);
  }

  ~SdlSound() override {
    // Closing the mixer stops its thread before clips_, which it reads, is destroyed.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Audible() const override { return true; }

  Clip Load(std::span<const int16_t> samples) override {
    Loaded& loaded = clips_.emplace_back();
    loaded.samples.assign(samples.begin(), samples.end());
    // The chunk points at the copy made above; allocated is 0 because the mixer doesn't own that
    // memory.
    loaded.chunk = {.allocated = 0,
                    .abuf = reinterpret_cast<Uint8*>(loaded.samples.data()),
                    .alen = static_cast<Uint32>(samples.size_bytes()),
                    .volume = MIX_MAX_VOLUME};
    return static_cast<Clip>(clips_.size() - 1);
  }

  void PlayEffect(Clip clip, float volume) override {
    int channel = Mix_GroupAvailable(kEffectsGroup);
    // With all effect channels busy, the one that has played longest gives way to the new clip.
    if (channel < 0) channel = Mix_GroupOldest(kEffectsGroup);
    if (channel < 0) return;
    SetVolume(channel, volume);
    Mix_PlayChannel(channel, &clips_.at(clip).chunk, 0);
  }

  void PlayMusic(Clip clip, bool loop) override {
    Mix_PlayChannel(kMusicChannel, &clips_.at(clip).chunk, loop ? -1 : 0);
  }
  void SetMusicVolume(float volume) override { SetVolume(kMusicChannel, volume); }
  void StopMusic() override { Mix_HaltChannel(kMusicChannel); }

 private:
  struct Loaded {
    std::vector<int16_t> samples;
    Mix_Chunk chunk;
  };

  static void SetVolume(int channel, float volume) {
    // Mix_Volume takes a negative value as a query, not a setting, so the clamp matters. A volume
    // of 0.5 gives 64.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
  }

  std::deque<Loaded> clips_;  // the mixer's thread reads them, so they must never move
};

}  // namespace

std::unique_ptr<Sound> MakeSilence() { return std::make_unique<Silence>(); }

std::unique_ptr<Sound> MakeSound() {
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // Allowing no changes makes SDL convert from this format to the device's own, so clips can be
  // passed on as they are.
  if (started && Mix_OpenAudioDevice(Sound::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0)
    return std::make_unique<SdlSound>();
  LogInfo("No sound device, so the game is silent: {}", SDL_GetError());
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return MakeSilence();
}

}  // namespace platform::desktop
