// Sparkles, puffs and confetti around an object. They roll their own dice, so they never change a game.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/graphic.h"
#include "engine/random.h"

namespace engine {

struct Picture;

struct ParticleStyle {
  struct Span {
    float min, max;
  };

  std::string picture;
  int burst = 12;       // let go at once by Play()
  float perSecond = 0;  // and this many from then on, until Stop()
  Span life{0.4f, 0.7f};
  Span speed{120, 260};
  Span direction{0, 360};  // degrees clockwise from the right
  Span size{24, 44};
  Span spin{-180, 180};
  Vec2 area = {};  // they are born anywhere in a box of this size
  Vec2 gravity = {};
  float drag = 0;  // the share of its speed a particle loses in a second
  std::vector<Colour> colours = {kWhite};
};

class Particles : public Graphic {
 public:
  explicit Particles(ParticleStyle style);

  bool playsOnEnable = true;
  bool realTime = false;

  void Play();
  void Stop() { emitting_ = false; }
  bool IsAlive() const { return emitting_ || !particles_.empty(); }

  void Paint(Painter& painter) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, life, size, angle, spin;
    Colour colour;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void Emit();

  ParticleStyle style_;
  const Picture* picture_;
  RandomSource dice_{0};
  std::vector<Particle> particles_;
  float owed_ = 0;
  bool emitting_ = false;
};

}  // namespace engine
