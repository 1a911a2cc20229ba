// Points, rectangles, colours and transforms. The screen is measured in layout units from its top left, y down.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

// The screen is always at least this large; a window of another shape gets more of one side.
inline constexpr float kLayoutWidth = 1080;
inline constexpr float kLayoutHeight = 1920;
// Layout units in one world unit, the measure of walks, flights and camera sizes.
inline constexpr float kUnit = 100;

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2() = default;
  // Any mix of whole and real numbers, so that layout code needs no casts.
  constexpr Vec2(auto px, auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }

  float Length() const { return std::sqrt(x * x + y * y); }
  // Zero for a vector too short to have a direction.
  Vec2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec2{}; }
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

// Places in a rectangle, for anchors and pivots.
inline constexpr Vec2 kTopLeft{0, 0}, kTop{0.5, 0}, kTopRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5}, kCentre{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Vec2 kBottomLeft{0, 1}, kBottom{0.5, 1}, kBottomRight{1, 1};

struct Rect {
  Vec2 min, max;

  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  constexpr Vec2 Centre() const { return At(kCentre); }
  constexpr bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  constexpr Rect Intersection(const Rect& o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)}, {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  constexpr Rect Including(Vec2 p) const {
    return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
  }
};

// Maps one space into another: p -> origin + p.x * xAxis + p.y * yAxis.
struct Transform {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

  // Scales, then turns clockwise, then moves.
  static Transform Of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sin = std::sin(degrees * kRadiansPerDegree), cos = std::cos(degrees * kRadiansPerDegree);
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
  }

  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator()(Vec2 p) const { return origin + Direction(p); }
  // The smallest upright rectangle around the mapped one.
  constexpr Rect Bounds(const Rect& r) const {
    const Transform& map = *this;
    return Rect{map(r.min), map(r.min)}
        .Including(map(r.max))
        .Including(map({r.min.x, r.max.y}))
        .Including(map({r.max.x, r.min.y}));
  }
  // `inner` first, then this.
  constexpr Transform operator*(const Transform& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
  }
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // A transform that squashes everything flat has no inverse; it answers one that maps all to the origin.
  constexpr Transform Inverse() const {
    const float d = Determinant();
    if (d == 0) return {{}, {}, {}};
    Transform inverse{Vec2{yAxis.y, -xAxis.y} / d, Vec2{-yAxis.x, xAxis.x} / d, {}};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
};

struct Colour {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Colour Hex(uint32_t rgb, float alpha = 1) {
    constexpr auto channel = [](uint32_t bits) { return static_cast<float>(bits & 0xff) / 255; };
    return {channel(rgb >> 16), channel(rgb >> 8), channel(rgb), alpha};
  }

  constexpr bool operator==(const Colour&) const = default;
  constexpr Colour operator*(const Colour& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Colour kWhite{};

}  // namespace engine
