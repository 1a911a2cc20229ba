// Plays the music and the effects, and remembers the player's switch for each. Clips are names from the sound library.
// A clip is synthesised when it is first heard, the music on a thread of its own, and none without a loudspeaker.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/audio/sound_library.h"
#include "core/sole_manager.h"
#include "platform/sound.h"

namespace core {

class AudioController : public SoleManager<AudioController> {
 public:
  std::vector<std::string> soundGameplays = EffectNames();

  bool Music() const;
  // Fades in or out over a second.
  void SetMusic(bool on);
  bool SFX() const;
  // Effects that are already playing finish.
  void SetSFX(bool on);

  void PlaySfx(std::string_view clip);
  // Plays each entry of `soundGameplays` with that name.
  void PlaySoundGamePlay(std::string_view soundName);
  // Does nothing when that clip is the music already.
  void PlayMusic(std::string_view clip, bool isLoop);

 private:
  static constexpr float kVolume = 0.5f;

  struct MusicSource {
    std::string clip{kThemeMusic};
    bool loop = true;
    bool playing = false;
    float volume = kVolume;
  };

  void OnRegistration() override;
  void OnSecondInstance() override { SetEnabled(false); }
  void OnEnable() override { originVol = musicSource.volume; }
  void OnStart() override;
  void OnDestroy() override { StopMusic(); }

  void StartMusic();
  engine::Sequence StartMusicWhenMade(std::string clip);
  void StopMusic();
  void SetMusicVolume(float volume);
  engine::Tween& FadeMusicTo(float volume);
  void Load(std::string_view clip, const Samples& samples);

  MusicSource musicSource;
  bool isMusicMute = false, isSfxMute = false;
  float originVol = kVolume;
  // Nothing for a name that the library lacks.
  std::map<std::string, std::optional<platform::Sound::Clip>, std::less<>> loaded_;
};

// PlaySoundGamePlay in one line.
void PlaySound(std::string_view soundName);

}  // namespace core
