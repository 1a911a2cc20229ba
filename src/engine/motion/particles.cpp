/*
 * Simulates short-lived particles and draws them as quads of one picture. Play seeds the dice and
 * emits the burst; OnLateUpdate ages and moves the living, drops the dead, then emits what is due;
 * Paint derives size and opacity from the share of life lived. Stop lets living particles run out,
 * while disabling clears them at once.
 */
#include "engine/motion/particles.h"

#include "engine/graphics/art.h"
#include "engine/graphics/painter.h"
#include "engine/time.h"

namespace engine {
namespace {

// Shares of a particle's life spent growing at its birth and fading at its end.
constexpr float kGrowing = 0.15f;
constexpr float kFading = 0.4f;

}  // namespace

// picture_ reads style_ after the move, so style_ must stay declared before it.
Particles::Particles(ParticleStyle style) : style_(std::move(style)), picture_(Art().Require(style_.picture)) {}

void Particles::Play() {
  const Vec2 place = Owner().ScreenPosition();
  // The place is part of the seed so that objects playing in the same frame don't all roll alike.
  dice_ = RandomSource(Time().Frame() + static_cast<uint64_t>(std::abs(place.x * 7919 + place.y * 104729)));
  particles_.reserve(static_cast<size_t>(style_.burst) + static_cast<size_t>(style_.perSecond * style_.life.max) + 2);
  for (int i = 0; i < style_.burst; ++i) Emit();
  emitting_ = style_.perSecond > 0;
}

void Particles::Emit() {
  const auto roll = [this](ParticleStyle::Span span) { return dice_.Between(span.min, span.max); };
  const float heading = roll(style_.direction) * kRadiansPerDegree;
  // Rolls of -0.5 to 0.5 centre the box on the object. The spin range serves twice, for the
  // starting angle and for the turn per second. The list of colours must not be empty.
  particles_.push_back({.position = style_.area * Vec2{roll({-0.5f, 0.5f}), roll({-0.5f, 0.5f})},
                        .velocity = Vec2{std::cos(heading), std::sin(heading)} * roll(style_.speed),
                        .age = 0,
                        .life = roll(style_.life),
                        .size = roll(style_.size),
                        .angle = roll(style_.spin),
                        .spin = roll(style_.spin),
                        .colour = style_.colours[dice_.Range(0, static_cast<int>(style_.colours.size()))]});
}

void Particles::OnEnable() {
  if (playsOnEnable) Play();
}

void Particles::OnDisable() {
  particles_.clear();
  emitting_ = false;
}

void Particles::OnLateUpdate() {
  // The cap limits what a long stall can emit: at 10 a second and a longest life of 0.7, about 7
  // particles.
  const float step = std::min(realTime ? Time().RealDelta() : Time().Delta(), style_.life.max);
  for (Particle& particle : particles_) {
    particle.age += step;
    // Without the floor at 0, a drag of 5 over a step of 0.3 would give -0.5 and throw the
    // particle backwards.
    particle.velocity = particle.velocity * std::max(0.f, 1 - style_.drag * step) + style_.gravity * step;
    particle.position += particle.velocity * step;
    particle.angle += particle.spin * step;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!emitting_) return;
  // Fractions carry over: 10 a second at 60 frames a second owes 1/6 per frame, so one particle
  // about every sixth frame.
  for (owed_ += style_.perSecond * step; owed_ >= 1; --owed_) Emit();
}

void Particles::Paint(Painter& painter) {
  if (!picture_ || particles_.empty()) return;
  const Vec2 shape = picture_->Size() / std::max(picture_->Size().x, picture_->Size().y);
  const Sprite sprite = painter.SpriteOf(*picture_, shape * style_.size.max);
  for (const Particle& particle : particles_) {
    const float lived = particle.age / particle.life;
    // Half the longest side: a particle of size 40 at 0.075 of its life is half grown, so 40 * 0.5
    // / 2 = 10.
    const Vec2 half = shape * (particle.size * std::min(1.f, lived / kGrowing) / 2);
    // Full until 0.6 of the life, then falling: half at 0.8.
    const float opacity = particle.colour.a * std::min(1.f, (1 - lived) / kFading);
    painter.Quad({-half, half}, sprite, colour * particle.colour.WithAlpha(opacity),
                 Transform::Of(particle.position, particle.angle));
  }
}

}  // namespace engine
