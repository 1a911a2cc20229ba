/*
 * Draws a kind of furniture as a flat sketch of filled outlines, ellipses, lines and glyphs. Model
 * lays down a shadow where one is due, then walks the kind's steps; each step unfolds its repeats
 * into frames, and each frame places one shape. Every point goes from the frame's own axes through
 * Project to world units. Nothing is sorted by depth except the copies of a ring, so later steps
 * cover earlier ones and the order in the kit matters. Parts are drawn by the same Modeller and
 * share its finish, lean and run of props.
 */
#include "restaurant/furniture/modeller.h"

#include <span>

#include "restaurant/furniture/isometric.h"

namespace restaurant {

using engine::Colour;
using engine::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The light comes from the upper left.
constexpr float kLeftShade = 0.05f, kRightShade = 0.2f, kTopLight = 0.16f;
// A circle on the floor with a radius of one tile.
constexpr Vec2 kFloorCircle = kHalfTile * std::numbers::sqrt2_v<float>;
// Twelve wedges of five chords make a circle of 60 chords, 6 degrees each.
constexpr int kConeWedges = 12, kArcSteps = 5, kGlowRings = 5;
// Rings overlap, so with ordinary blending the centre reaches an alpha of about 0.3.
constexpr float kGlowRingAlpha = 0.07f;
// Worn furniture leans this far for each step of height.
constexpr float kRicketyLean = 3.5f;

Vec2 OnCircle(float radians) { return {std::cos(radians), std::sin(radians)}; }

// The outline of a rectangle from the origin to `size`, with rounded corners.
Sketch::Points Rounded(Vec2 size, float radius) {
  // Block relies on exactly these four corners in this order to number its faces.
  if (radius <= 0) return {{}, {size.x, 0}, size, {0, size.y}};
  const Vec2 near{radius, radius}, far = size - near;
  // Ordered to match the angle: the arc from 0 to 90 degrees belongs to the far corner, the next
  // to small x and large y, and so on round.
  const Vec2 centres[] = {far, {near.x, far.y}, near, {far.x, near.y}};
  Sketch::Points outline;
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= kArcSteps; ++i) {
      outline.push_back(centres[corner] +
                        OnCircle(static_cast<float>(corner * kArcSteps + i) / kArcSteps * kPi / 2) * radius);
    }
  }
  return outline;
}

// The space in which a step is drawn.
struct Frame {
  PlanPoint origin;
  Vec2 size;
  bool turned = false;
  int count = 0;  // of the repeats so far, which picks from a list of colours

  // Turning swaps x and y of the local point only; the origin is already in plan axes.
  PlanPoint Place(PlanPoint p) const { return origin + (turned ? PlanPoint{p.y, p.x, p.z} : p); }
  // The size is passed on unchanged, so W and D inside a repeat still mean the whole piece.
  Frame Moved(PlanPoint by, int repeats) const { return {Place(by), size, turned, count + repeats}; }
  // Light stays fixed while the piece turns: turned, the front faces lower right and takes the
  // darker shade that the side had.
  float FrontShade() const { return turned ? kRightShade : kLeftShade; }
  float SideShade() const { return turned ? kLeftShade : kRightShade; }
};

std::vector<float> Values(const std::vector<Measure>& measures, const Frame& frame) {
  std::vector<float> values;
  for (const Measure& measure : measures) values.push_back(measure.For(frame.size));
  return values;
}

// The frames of a repeat's copies, back to front.
std::vector<Frame> Copies(const Repeat& repeat, const Frame& frame) {
  const std::vector<float> v = Values(repeat.measures, frame);
  // The small extra keeps rounding from losing a copy, as when 1 / 0.1 falls just under 10. It
  // also lets a step of 1 fit twice into 1.96. A step of zero or less gives one copy.
  const auto fitting = [](float room, float step) { return step > 0 ? static_cast<int>(room / step + 0.05f) : 1; };
  std::vector<Frame> copies;
  if (repeat.pattern == Repeat::Pattern::kTile) {
    for (int i = 0; i < fitting(frame.size.x, v[0]); ++i) {
      for (int j = 0; j < fitting(frame.size.y, v[1]); ++j) {
        const Vec2 corner = Vec2{i, j} * Vec2{v[0], v[1]};
        // Counting i + j makes a two-colour list a chequerboard: (0,1) and (1,0) share a colour,
        // (0,0) and (1,1) the other.
        copies.push_back(frame.Moved({corner.x, corner.y, 0}, i + j));
      }
    }
    return copies;
  }
  const bool ring = repeat.pattern == Repeat::Pattern::kRing;
  for (int i = 0; i < static_cast<int>(v[0]); ++i) {
    const float n = static_cast<float>(i);
    // Starts an eighth of a turn back, so four copies sit on the diagonals of the plan.
    const Vec2 around = OnCircle(2 * kPi * n / v[0] - kPi / 4) * v[1];
    copies.push_back(frame.Moved(ring ? PlanPoint{around.x, around.y, 0} : PlanPoint{v[1], v[2], v[3]} * n, i));
  }
  // Each copy keeps the count it got going round, so colours follow the ring and not the drawing
  // order. A row is not sorted; its offsets must run from back to front.
  if (ring) std::ranges::sort(copies, {}, [](const Frame& copy) { return copy.origin.x + copy.origin.y; });
  return copies;
}

class Modeller {
 public:
  // Keeps references to the kit and finish, which must outlive it.
  Modeller(const Kit& kit, const Finish& finish, float lean) : kit_(kit), finish_(finish), lean_(lean) {}

  Sketch sketch;

  void Draw(const Kind& kind, const Frame& frame) {
    for (const Step& step : kind.steps) {
      if (step.skins.empty() || step.skins.find(std::to_string(finish_.skin)) != std::string::npos) {
        DrawRepeated(step, step.repeats, frame);
      }
    }
  }

  void Mat(const Frame& frame, Vec2 size, float radius, Colour colour) {
    Sketch::Points outline = Rounded(size, radius);
    for (Vec2& point : outline) point = Project(frame, {point.x, point.y, 0});
    sketch.Fill(std::move(outline), colour);
  }

 private:
  void DrawRepeated(const Step& step, std::span<const Repeat> repeats, const Frame& frame) {
    if (repeats.empty()) return DrawShape(step, frame);
    // The first repeat is the outermost and counts add up: copy 2 of a row holding copy 1 of
    // another has count 3.
    for (const Frame& copy : Copies(repeats.front(), frame)) DrawRepeated(step, repeats.subspan(1), copy);
  }

  void DrawShape(const Step& step, const Frame& frame) {
    const std::vector<float> v = Values(step.measures, frame);
    const Frame at = frame.Moved({v[0], v[1], v[2]}, 0);
    // Looked up only when called, because the first word of a glyph, "use" or "turn" is not a
    // colour.
    const auto colour = [&] { return Pick(step.words[0], frame.count); };
    // The sixth measure is an optional corner radius for panels and mats; a box reads it as its
    // height.
    const float rounding = v.size() > 5 ? v[5] : 0;
    switch (step.shape) {
      case Shape::kBox: return Block(at, {v[3], v[4], v[5]}, 0, step);
      case Shape::kRoof: return Block(at, {v[3], v[4], v[5]}, v[6], step);
      case Shape::kDrum: return Cone(at, v[3], v[3], v[4], step);
      case Shape::kCone: return Cone(at, v[3], v[4], v[5], step);
      case Shape::kBall: return Ball(Project(at), v[3] * kTileRise, colour());
      case Shape::kPanel: return Panel(at, {v[3], v[4]}, rounding, colour());
      // A panel starts at its lower corner, so the disc steps back and down by its radius to be
      // centred. Rounding by half the size makes the outline a circle.
      case Shape::kDisc: return Panel(at.Moved({-v[3], 0, -v[3]}, 0), Vec2{v[3], v[3]} * 2, v[3], colour());
      case Shape::kMat: return Mat(at, {v[3], v[4]}, rounding, colour());
      case Shape::kOval: return sketch.Ellipse(Project(at), kFloorCircle * v[3], colour());
      // Starts from `frame` rather than `at`: the first three measures are already the first
      // point, and would otherwise be added twice. A line does the same after its width.
      case Shape::kPoly: return sketch.Fill(Path(frame, v), colour());
      case Shape::kLine: return sketch.Line(Path(frame, std::span(v).subspan(1)), v[0] * kTileRise, colour());
      case Shape::kGlyph: return Glyph(Project(at), v[3] * kTileRise, step.words[0]);
      case Shape::kGlow: return Glow(Project(at), v[3] * kTileRise, colour());
      // The part inherits the size, so its W and D are those of the piece using it.
      case Shape::kUse: return Draw(kit_.Named(step.words[0]), at);
      // Width and depth change places so that the part measures along its own axes: a 3 by 1 frame
      // is 1 by 3 to the part. Turning twice restores the direction. The colour count begins again
      // at 0.
      case Shape::kTurn: return Draw(kit_.Named(step.words[0]), {at.origin, {at.size.y, at.size.x}, !at.turned});
    }
  }

  Vec2 Project(const Frame& frame, PlanPoint local = {}) const {
    // The lean moves a point sideways in proportion to its height: at z = 2 with a lean of 3.5, by
    // 7 units, while the rise is 136. Points on the floor stay put.
    const PlanPoint point = frame.Place(local);
    return ToWorld({point.x, point.y}, point.z) + Vec2{lean_ * point.z, 0};
  }

  Sketch::Points Path(const Frame& frame, std::span<const float> v) const {
    Sketch::Points path;
    // Takes whole triples; one or two numbers left over are ignored.
    for (size_t i = 0; i + 2 < v.size(); i += 3) path.push_back(Project(frame, {v[i], v[i + 1], v[i + 2]}));
    return path;
  }

  Colour Pick(std::string_view list, int count) const {
    const std::vector<std::string> choices = Split(list, ',');
    // Wraps round the list: "a,b" gives a, b, a for counts 0, 1, 2.
    return finish_.ColourOf(choices[static_cast<size_t>(count) % choices.size()]);
  }

  Colour TopColour(const Step& step, int count) const {
    return step.words.size() > 1 ? Pick(step.words[1], count) : Lighter(Pick(step.words[0], count), kTopLight);
  }

  // A box whose top is drawn in by `inset` on every side.
  void Block(const Frame& frame, PlanPoint size, float inset, const Step& step) {
    const Sketch::Points footprint = Rounded({size.x, size.y}, 0);
    Sketch::Points base, top;
    for (const Vec2 corner : footprint) {
      base.push_back(Project(frame, {corner.x, corner.y, 0}));
      // The absolute value moves both ends inwards: with size 2 and inset 0.3, 0 becomes 0.3 and 2
      // becomes 1.7.
      top.push_back(Project(frame, {std::abs(corner.x - inset), std::abs(corner.y - inset), size.z}));
    }
    const Colour colour = Pick(step.words[0], frame.count);
    const auto face = [&](size_t from, float shade) {
      const size_t to = (from + 1) % footprint.size();
      sketch.Fill({base[from], base[to], top[to], top[from]}, Darker(colour, shade));
    };
    // The two rear faces show only when the top is drawn in. They go first so that the near faces
    // cover them, and the one towards the light stays unshaded.
    if (inset > 0) {
      face(0, kRightShade / 2);
      face(3, 0);
    }
    face(1, frame.SideShade());
    face(2, frame.FrontShade());
    sketch.Fill(top, TopColour(step, frame.count));
  }

  // Drawn wedge by wedge from the back, so that a cone can be striped like a parasol.
  void Cone(const Frame& frame, float radius, float topRadius, float height, const Step& step) {
    const Vec2 base = Project(frame), top = Project(frame, {0, 0, height});
    // Wedges start at the left and pass the back first. Without a narrower top the back half is
    // hidden, so only wedges 6 to 11 are drawn.
    for (int wedge = topRadius < radius ? 0 : kConeWedges / 2; wedge < kConeWedges; ++wedge) {
      const auto rim = [&](int i) {
        return OnCircle(kPi + static_cast<float>(wedge * kArcSteps + i) / (kConeWedges * kArcSteps) * 2 * kPi) *
               kFloorCircle;
      };
      Sketch::Points outline;
      for (int i = 0; i <= kArcSteps; ++i) outline.push_back(base + rim(i) * radius);
      for (int i = kArcSteps; i >= 0; --i) outline.push_back(top + rim(i) * topRadius);
      // A cone takes its colour by wedge, so "a,b" gives stripes; a drum has one colour for each
      // copy.
      const Colour colour = Pick(step.words[0], step.shape == Shape::kCone ? wedge : frame.count);
      // Tests a point near the wedge's middle, which darkens wedges 4 to 7, the ones on the right.
      const bool shaded = rim(kArcSteps / 2).x > kFloorCircle.x / 2;
      sketch.Fill(std::move(outline), Darker(colour, shaded ? kRightShade : kLeftShade));
    }
    sketch.Ellipse(top, kFloorCircle * topRadius, TopColour(step, frame.count));
  }

  void Ball(Vec2 centre, float radius, Colour colour) {
    const Vec2 radii{radius, radius};
    // The position is the ball's centre: at a height equal to its radius it just touches the
    // floor.
    sketch.Ellipse(centre, radii, colour);
    sketch.Ellipse(centre - radii * Vec2{0.27, 0.33}, radii * 0.45f, Lighter(colour, 0.22f));
  }

  void Panel(const Frame& frame, Vec2 size, float radius, Colour colour) {
    Sketch::Points outline = Rounded(size, radius);
    // The outline's second axis becomes height, which stands the panel upright along the frame's
    // x.
    for (Vec2& point : outline) point = Project(frame, {point.x, 0, point.y});
    sketch.Fill(std::move(outline), Darker(colour, frame.FrontShade() * 0.7f));
  }

  // "*" is the finish's next prop.
  void Glyph(Vec2 foot, float size, const std::string& word) {
    if (word == "*" && finish_.props.empty()) return;
    // The counter runs through the whole piece, parts included, and wraps: three stars with two
    // props show the first, the second and the first again.
    const std::string& emoji = word == "*" ? finish_.props[propsUsed_++ % finish_.props.size()] : word;
    // Raised by half its size, so that the glyph stands on the spot instead of being centred on
    // it.
    sketch.Glyph(emoji, foot - Vec2{0, size / 2}, size, finish_.Worn());
  }

  void Glow(Vec2 centre, float radius, Colour colour) {
    if (finish_.Worn()) return;
    for (int ring = 0; ring < kGlowRings; ++ring) {
      // The rings shrink from the full radius to 0.6 of it in steps of a tenth, which fades the
      // edge. Their fixed alpha replaces the colour's own.
      const float reach = radius * (1 - static_cast<float>(ring) / (2 * kGlowRings));
      sketch.Ellipse(centre, {reach, reach}, colour.WithAlpha(kGlowRingAlpha));
    }
  }

  const Kit& kit_;
  const Finish& finish_;
  const float lean_;
  size_t propsUsed_ = 0;
};

float Lean(const Kind& kind, const Finish& finish) {
  if (!finish.Worn() || !kind.Stands()) return 0;
  // The parity of the step count picks the side, so a kind leans the same way each time it is
  // drawn.
  return kind.steps.size() % 2 == 0 ? kRicketyLean : -kRicketyLean;
}

}  // namespace

Sketch Model(const Kit& kit, const Kind& kind, Vec2 size, bool turned, const Finish& finish) {
  Modeller modeller(kit, finish, Lean(kind, finish));
  const Frame frame{{}, size, turned};
  if (kind.role == Role::kSolid) {
    // Drawn before the steps to lie beneath them, and slightly larger than the piece so that it
    // shows past the near edges. Size and shadow are in the piece's own axes; the frame turns
    // both.
    modeller.Mat(frame, size + Vec2{0.14, 0.1}, std::min(size.x, size.y) * 0.3f, finish.ColourOf("shadow"));
  }
  modeller.Draw(kind, frame);
  return std::move(modeller.sketch);
}

}  // namespace restaurant
