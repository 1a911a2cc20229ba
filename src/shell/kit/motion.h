// The movements that all panels share, and the one way to close a pop-up.
#pragma once

#include "engine/motion/animator.h"

namespace kit {

inline constexpr float kCloseSeconds = 0.5f;

// Gives an object the states "Appear" (played when it shows) and "Disappear". The object fades while `popping`, the
// name of an object below it or "" for itself, springs open or shrinks. They play even while game time is stopped.
engine::Animator& AddAppearing(engine::Object& object, const std::string& popping = "");

// Plays "Disappear" on the first animator at or below the pop-up, takes no more taps, and destroys the pop-up after
// `seconds` of game time. Answers false when it was closing already.
bool Dismiss(engine::Object& popup, float seconds = kCloseSeconds);
inline bool Dismiss(engine::Component& panel, float seconds = kCloseSeconds) { return Dismiss(panel.Owner(), seconds); }
bool Closing(const engine::Component& panel);

// Endless idle motions that draw the eye. Each adds an animator, so use one to an object.
engine::Object& Throb(engine::Object& object, float amount = 0.06f);
engine::Object& Bob(engine::Object& object, float height = 10);
engine::Object& Spin(engine::Object& object, float secondsPerTurn = 14);

// A burst of sparkles at a point of the screen, above everything; it cleans up after itself.
void Sparkle(engine::Vec2 point, float spread = 1);
// Confetti over the whole of `parent`, each time it shows.
void Confetti(engine::Object& parent);

}  // namespace kit
