/*
 * Collects marks back to front and writes them out as SVG symbols. Fill, Ellipse, Line and Glyph
 * go through Add, which stores the mark and grows the bounds. Symbol and Icon derive a transform
 * from those bounds and hand it to Write, which has the marks produce their elements in stored
 * order. Covers asks the same marks whether a point lies on something solid.
 */
#include "restaurant/furniture/sketch.h"

#include <fmt/format.h>

namespace restaurant {

using engine::Colour;
using engine::Transform;
using engine::Vec2;

namespace {

// Solid shapes are outlined in their own colour, which softens corners and closes the seams between faces.
constexpr float kSeam = 1.2f;
constexpr float kSolidAlpha = 0.6f;
constexpr float kIconFill = 0.94f;
constexpr float kLargestIconScale = 2.4f;

std::string Paint(std::string_view attribute, Colour colour) {
  const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); };
  std::string paint =
      fmt::format(R"({}="#{:02x}{:02x}{:02x}")", attribute, byte(colour.r), byte(colour.g), byte(colour.b));
  if (colour.a < 1) paint += fmt::format(R"( {}-opacity="{:.2f}")", attribute, colour.a);
  return paint;
}

std::string Stroke(Colour colour, float width) {
  return fmt::format(R"({} stroke-width="{:.1f}" stroke-linejoin="round" stroke-linecap="round")",
                     Paint("stroke", colour), width);
}

std::string PointList(const Sketch::Points& points, const Transform& placing) {
  std::string list;
  for (const Vec2 point : points) {
    const Vec2 placed = placing(point);
    fmt::format_to(std::back_inserter(list), "{:.1f},{:.1f} ", placed.x, placed.y);
  }
  return list;
}

bool Encloses(const Sketch::Points& outline, Vec2 point) {
  bool inside = false;
  Vec2 from = outline.back();
  for (const Vec2 to : outline) {
    // Counts the edges crossed to the right of the point; an odd number means inside. Treating an
    // end at the point's own height as not below it keeps a shared corner from counting twice, and
    // skips level edges, for which the division would be by zero.
    if ((from.y > point.y) != (to.y > point.y)) {
      inside ^= point.x < engine::Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y));
    }
    from = to;
  }
  return inside;
}

}  // namespace

void Sketch::Fill(Points outline, Colour colour) { Add({Mark::Type::kFill, std::move(outline), colour}); }

void Sketch::Ellipse(Vec2 centre, Vec2 radii, Colour colour) { Add({Mark::Type::kEllipse, {centre}, colour, radii}); }

void Sketch::Line(Points path, float width, Colour colour) {
  Add({Mark::Type::kLine, std::move(path), colour, {width / 2, width / 2}});
}

void Sketch::Glyph(std::string emoji, Vec2 centre, float size, bool faded) {
  Add({Mark::Type::kGlyph, {centre}, {}, {size * 0.55f, size / 2}, std::move(emoji), faded});
}

void Sketch::Add(Mark mark) {
  // The first mark sets the bounds from its own point, so that the origin is not drawn in. A mark
  // needs at least one point.
  if (marks_.empty()) bounds_ = {mark.points.front(), mark.points.front()};
  const Vec2 margin = mark.reach + Vec2{2 * kSeam, 2 * kSeam};
  for (const Vec2 point : mark.points) bounds_ = bounds_.Including(point - margin).Including(point + margin);
  // Comes after the bounds, since it empties the mark.
  marks_.push_back(std::move(mark));
}

bool Sketch::Covers(Vec2 point) const {
  return bounds_.Contains(point) && std::ranges::any_of(marks_, [&](const Mark& mark) { return mark.Covers(point); });
}

std::string Sketch::Symbol(std::string_view name) const {
  return Write(name, bounds_.Size(), Transform::Of(-bounds_.min));
}

std::string Sketch::Icon(std::string_view name, float side) const {
  const Vec2 size = bounds_.Size();
  // At side 256 a drawing 480 wide is scaled by 240.64 / 480, about 0.5; one 50 wide would need
  // 4.8 and stops at 2.4.
  const float scale = std::min(side * kIconFill / std::max(size.x, size.y), kLargestIconScale);
  const Vec2 square{side, side};
  return Write(name, square, Transform::Of(square / 2 - bounds_.Centre() * scale, 0, {scale, scale}));
}

std::string Sketch::Write(std::string_view name, Vec2 size, const Transform& placing) const {
  std::string symbol = fmt::format(R"(<symbol id="{}" viewBox="0 0 {:.1f} {:.1f}">)", name, size.x, size.y);
  for (const Mark& mark : marks_) symbol += mark.Element(placing);
  return symbol + "</symbol>";
}

bool Sketch::Mark::Covers(Vec2 point) const {
  if (colour.a < kSolidAlpha || type == Type::kLine) return false;
  if (type == Type::kFill) return Encloses(points, point);
  // Ellipses and glyphs share this test: dividing by the reach turns the ellipse into a unit
  // circle.
  const Vec2 away = point - points.front();
  return Vec2{away.x / reach.x, away.y / reach.y}.Length() <= 1;
}

std::string Sketch::Mark::Element(const Transform& placing) const {
  // The reach is a size and not a place, so it is scaled but not shifted.
  const Vec2 centre = placing(points.front()), radii = placing.Direction(reach);
  switch (type) {
    // A translucent fill gets no outline, whose inner half would overlap the fill and show as a
    // rim.
    case Type::kFill:
      return fmt::format(R"(<polygon points="{}" {} {}/>)", PointList(points, placing), Paint("fill", colour),
                         colour.a < 1 ? "" : Stroke(colour, kSeam));
    case Type::kEllipse:
      return fmt::format(R"(<ellipse cx="{:.1f}" cy="{:.1f}" rx="{:.1f}" ry="{:.1f}" {}/>)", centre.x, centre.y,
                         radii.x, radii.y, Paint("fill", colour));
    case Type::kLine:
      return fmt::format(R"(<polyline points="{}" fill="none" {}/>)", PointList(points, placing),
                         Stroke(colour, 2 * radii.x));
    // Twice the vertical reach gives back the size passed to Glyph, now scaled.
    case Type::kGlyph:
      return fmt::format(R"(<text x="{:.1f}" y="{:.1f}" font-size="{:.1f}" {}>{}</text>)", centre.x, centre.y,
                         2 * radii.y, faded ? "filter=\"saturate(0.5)\"" : "", emoji);
  }
  return {};
}

}  // namespace restaurant
