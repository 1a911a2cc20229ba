/*
 * Plays sound effects and one music track, both switched by saved preferences. musicSource records
 * which clip is meant to play, how loud and whether it is on, even while the speaker is inaudible;
 * StartMusic and StopMusic flip its playing flag, and a coroutine does the slow work of making the
 * clip. loaded_ caches sounds by name for effects and music alike.
 */
#include "core/audio/audio_controller.h"

#include <future>

#include "engine/services.h"

namespace core {
namespace {

constexpr std::string_view kMusicPreference = "music_audio";
constexpr std::string_view kSfxPreference = "sfx_audio";
constexpr float kFadeSeconds = 1;

platform::Sound& Speaker() { return engine::Platform().sound; }

// A preference never saved counts as on.
bool SwitchedOn(std::string_view preference) { return engine::Prefs().GetInt(preference, 1) == 1; }

void Remember(std::string_view preference, bool on) {
  engine::Prefs().SetInt(preference, on ? 1 : 0);
  engine::Prefs().Save();
}

}  // namespace

void AudioController::OnRegistration() {
  SoleManager::OnRegistration();
  isMusicMute = !Music();
  isSfxMute = !SFX();
}

void AudioController::OnStart() {
  if (!isMusicMute && !musicSource.playing) StartMusic();
}

bool AudioController::Music() const { return SwitchedOn(kMusicPreference); }

void AudioController::SetMusic(bool on) {
  Remember(kMusicPreference, on);
  isMusicMute = !on;
  if (!on) {
    // The playing flag stays set during the fade, and the music stops only at its end.
    FadeMusicTo(0).With(engine::Ease::kOut).Then([this] { StopMusic(); });
    return;
  }
  // If the music is switched on again during the fade-out, it is still playing and simply rises
  // from its present volume. Otherwise it starts from silence.
  if (!musicSource.playing) {
    SetMusicVolume(0);
    StartMusic();
  }
  FadeMusicTo(originVol).With(engine::Ease::kIn);
}

bool AudioController::SFX() const { return SwitchedOn(kSfxPreference); }

void AudioController::SetSFX(bool on) {
  Remember(kSfxPreference, on);
  isSfxMute = !on;
}

void AudioController::PlaySfx(std::string_view clip) {
  if (isSfxMute || !Speaker().Audible()) return;
  // The first use of an effect synthesises it on the spot, within this call; later ones come from
  // the cache.
  if (!loaded_.contains(clip)) Load(clip, Synthesise(clip));
  if (const auto sound = loaded_.find(clip)->second) Speaker().PlayEffect(*sound, kVolume);
}

void AudioController::PlaySoundGamePlay(std::string_view soundName) {
  // Names that are not on the list are ignored.
  for (const std::string& clip : soundGameplays) {
    if (clip == soundName) PlaySfx(clip);
  }
}

void AudioController::PlayMusic(std::string_view clip, bool isLoop) {
  if (clip == musicSource.clip) return;
  // This has to come before the assignment, which overwrites the playing flag that StopMusic
  // tests.
  StopMusic();
  musicSource = {.clip = std::string(clip), .loop = isLoop};
  // While muted the clip is only remembered, and SetMusic starts it later.
  if (!isMusicMute) StartMusic();
}

void AudioController::StartMusic() {
  musicSource.playing = true;
  if (Speaker().Audible()) Run(StartMusicWhenMade(musicSource.clip));
}

// Takes its own copy of the name, because musicSource may move on to another clip while this
// waits.
engine::Sequence AudioController::StartMusicWhenMade(std::string clip) {
  if (!loaded_.contains(clip)) {
    // Synthesis runs on another thread and is polled once a frame, so the game keeps drawing. The
    // result is loaded back here, not on that thread.
    std::future<Samples> samples = std::async(std::launch::async, Synthesise, clip);
    while (samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await engine::NextFrame();
    Load(clip, samples.get());
  }
  const auto sound = loaded_.at(clip);
  // The music may have been stopped or changed during the wait; the clip then stays cached but is
  // not played.
  if (!sound || !musicSource.playing || musicSource.clip != clip) co_return;
  Speaker().SetMusicVolume(musicSource.volume);
  Speaker().PlayMusic(*sound, musicSource.loop);
}

void AudioController::StopMusic() {
  // The exchange makes a second call harmless: the speaker is told to stop only if music was on.
  if (std::exchange(musicSource.playing, false)) Speaker().StopMusic();
}

void AudioController::SetMusicVolume(float volume) {
  musicSource.volume = volume;
  Speaker().SetMusicVolume(volume);
}

engine::Tween& AudioController::FadeMusicTo(float volume) {
  // A fade-out that was cut short must not go on to stop the music.
  StopOwnTweens();
  // Starts from the current volume, so a fade that interrupts another does not jump.
  return Animate().Value(musicSource.volume, volume, kFadeSeconds, [this](float v) { SetMusicVolume(v); }).InRealTime();
}

void AudioController::Load(std::string_view clip, const Samples& samples) {
  // This creates an entry even for an unknown name. It stays null, so the warning is not repeated
  // at every play and PlaySfx can rely on finding an entry. A sound already there is kept, as the
  // same clip may have been loaded while a coroutine was waiting.
  auto& sound = loaded_[std::string(clip)];
  if (samples.empty()) {
    engine::LogWarning("There is no sound named {}", clip);
  } else if (!sound) {
    sound = Speaker().Load(samples);
  }
}

void PlaySound(std::string_view soundName) {
  // Does nothing while there is no controller, so callers need not check.
  if (const auto& audio = AudioController::Instance()) audio->PlaySoundGamePlay(soundName);
}

}  // namespace core
