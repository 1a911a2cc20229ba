/*
 * Scatters blemishes over the solid parts of a finished drawing. AddWear tries random spots within
 * the bounds, keeps those with solid drawing around them for a crack or a stain, then reuses some
 * of them for leaves or cobwebs. The random numbers come from one seeded source, so an added or
 * reordered draw changes what follows it.
 */
#include "restaurant/furniture/wear.h"

#include "engine/random.h"

namespace restaurant {

using engine::Colour;
using engine::Vec2;

namespace {

constexpr Colour kStain = Colour::Hex(0x4a3a26, 0.17f), kCrack = Colour::Hex(0x40342c, 0.45f);
constexpr Colour kSilk = engine::kWhite.WithAlpha(0.75f);
// One spot is tried for each patch of this area. Floors and walls get larger blemishes, further apart.
constexpr float kPatchArea = 2400;
constexpr float kRoomScale = 2.6f;
constexpr float kBlemishRadius = 11, kCobwebRadius = 26, kLeafSize = 36, kThread = 1.5f;

// Tests four points around the spot. Stains are too faint for Covers and lines do not count there,
// so earlier blemishes do not affect the answer.
bool HasRoomFor(const Sketch& sketch, Vec2 spot, float radius) {
  const Vec2 around[] = {{-radius, 0}, {radius, 0}, {0, -radius * 0.7f}, {0, radius * 0.7f}};
  return std::ranges::all_of(around, [&](Vec2 step) { return sketch.Covers(spot + step); });
}

void AddStain(Sketch& sketch, Vec2 spot, float radius) {
  sketch.Ellipse(spot, Vec2{0.9, 0.52} * radius, kStain);
  sketch.Ellipse(spot + Vec2{0.45, 0.25} * radius, Vec2{0.5, 0.3} * radius, kStain);
}

void AddCrack(Sketch& sketch, Vec2 spot, float radius, engine::RandomSource& dice) {
  const float way = dice.Range(0, 2) == 0 ? 1 : -1;
  Sketch::Points path;
  for (const float along : {-0.9f, -0.4f, 0.f, 0.4f, 0.9f}) {
    path.push_back(spot + Vec2{along, way * along * 0.45f + dice.Between(-0.3f, 0.3f)} * radius);
  }
  const float width = 1.2f + radius / 20;
  // The side branch starts at the middle of the path, so it must be drawn before the path is moved
  // away.
  sketch.Line({path[2], path[2] + Vec2{-0.3f * way, 0.55f} * radius}, width, kCrack);
  sketch.Line(std::move(path), width, kCrack);
}

void AddCobweb(Sketch& sketch, Vec2 spot, float radius) {
  // The first spoke is repeated at the end so that the rings close.
  const Vec2 spokes[] = {{-1, -0.3}, {-0.3, -1}, {0.7, -0.75}, {1, 0.2}, {0.3, 0.9}, {-0.7, 0.7}, {-1, -0.3}};
  for (const Vec2 spoke : spokes) sketch.Line({spot, spot + spoke * radius}, kThread, kSilk);
  for (const float ring : {0.4f, 0.75f}) {
    Sketch::Points thread;
    for (const Vec2 spoke : spokes) thread.push_back(spot + spoke * radius * ring);
    sketch.Line(std::move(thread), kThread, kSilk);
  }
}

}  // namespace

void AddWear(Sketch& sketch, Role role, int seed) {
  engine::RandomSource dice(static_cast<uint64_t>(seed));
  // A copy, because marks added below can widen the sketch's bounds.
  const engine::Rect area = sketch.Bounds();
  const bool underfoot = role == Role::kFloor || role == Role::kWater;
  const float scale = underfoot || role == Role::kWall ? kRoomScale : 1;
  // An area of 48000 gives 20 + 3 tries at scale 1 but 2 + 3 on a floor, whose patches are 2.6 *
  // 2.6 times as large.
  const int tries = static_cast<int>(area.Size().x * area.Size().y / (kPatchArea * scale * scale)) + 3;

  std::vector<Vec2> spots;
  for (int i = 0; i < tries; ++i) {
    const Vec2 spot = area.At({dice.Between(0, 1), dice.Between(0, 1)});
    const float radius = kBlemishRadius * scale * dice.Between(0.7f, 1.3f);
    if (!HasRoomFor(sketch, spot, radius)) continue;
    spots.push_back(spot);
    if (role != Role::kWater && dice.Range(0, 5) < 2) {
      AddCrack(sketch, spot, radius, dice);
    } else {
      AddStain(sketch, spot, radius);
    }
  }

  // Leaves lie about; cobwebs hang as high as they can.
  if (!underfoot) std::ranges::sort(spots, {}, &Vec2::y);
  // Floors, water and walls get up to four; another piece gets one if its seed is even and it is
  // not flat.
  const size_t litter = scale > 1 ? 4 : static_cast<size_t>(role != Role::kFlat && seed % 2 == 0);
  for (size_t i = 0; i < std::min(litter, spots.size()); ++i) {
    // Steps evenly through the list: ten spots and a litter of four give 0, 2, 5 and 7. With no
    // litter the loop does not run, so the divisor is not zero.
    const Vec2 spot = spots[i * spots.size() / litter];
    if (underfoot) {
      sketch.Glyph("🍂", spot, kLeafSize, false);
    } else {
      AddCobweb(sketch, spot, kCobwebRadius);
    }
  }
}

}  // namespace restaurant
