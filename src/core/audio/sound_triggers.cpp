/*
 * Plays the components' clips through the one AudioController, or stays silent when there is none.
 */
#include "core/audio/sound_triggers.h"

#include "core/audio/audio_controller.h"

namespace core {
namespace {

constexpr engine::Vec2 kPressShrink{0.1, 0.1};

void PlayIfSet(const std::string& clip) {
  if (const auto& audio = AudioController::Instance(); audio && !clip.empty()) audio->PlaySfx(clip);
}

}  // namespace

void AutoPlaySound::OnEnable() {
  AfterRealSeconds(delayMilisec / 1000.0, [this] { PlayIfSet(Audio); });
}

void ButtonClickAudio::OnPointerClick(const engine::PointerEvent&) { PlayIfSet(btnClickAudio); }

void ButtonClickAudio::SetPressed(bool pressed) {
  // The state is recorded even when `isNotScale` skips the scaling. A release without a press
  // leaves the scale alone.
  if (std::exchange(pressed_, pressed) == pressed || isNotScale) return;
  Owner().scale = pressed ? baseScale - kPressShrink : baseScale;
}

}  // namespace core
