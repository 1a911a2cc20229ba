/*
 * Offers helpers for vectors, angles, ranges and chance, and solves cubic equations. Angles are
 * taken and returned in degrees and become radians only around the trigonometric calls. Rotation
 * in space goes through unit quaternions. The cubic solver shifts its equation so that the square
 * term vanishes, solves that simpler form and shifts the roots back.
 */
#include "core/tools/nv_maths.h"

#include <cmath>
#include <numeric>

namespace core::NVMaths {
namespace {

using engine::kRadiansPerDegree;
using engine::Random;

Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// The distinct real roots of t^3 + pt + q.
std::vector<double> SolveDepressedCubic(double p, double q) {
  constexpr double kTolerance = 1e-12;
  const double square = q * q / 4, cube = p * p * p / 27, discriminant = square + cube;
  // Near zero the discriminant means a repeated root. The tolerance grows with the size of the
  // terms and has a floor for tiny ones.
  if (std::abs(discriminant) <= kTolerance * std::max(square, kTolerance)) {
    if (std::abs(p) <= kTolerance) return {0};
    // The first is the single root, the second the double one: p = -3 and q = 2 give -2 and 1.
    return {3 * q / p, -1.5 * q / p};
  }
  if (discriminant > 0) {
    const double root = std::sqrt(discriminant);
    // One real root. A cube root, unlike a fractional power, also accepts the negative values that
    // occur here.
    return {std::cbrt(-q / 2 + root) + std::cbrt(-q / 2 - root)};
  }
  // A negative discriminant requires a negative p, so the square root is defined. The clamp below
  // keeps rounding errors out of acos. With p = -1 and q = 0 the angle is 30 degrees and the roots
  // are 1, 0 and -1.
  const double radius = 2 * std::sqrt(-p / 3);
  const double angle = std::acos(std::clamp(3 * q / (p * radius), -1.0, 1.0)) / 3;
  constexpr double kThirdOfATurn = 2 * std::numbers::pi / 3;
  return {radius * std::cos(angle), radius * std::cos(angle - kThirdOfATurn), radius * std::cos(angle + kThirdOfATurn)};
}

}  // namespace

Quaternion Quaternion::Around(Vec3 unitAxis, float degrees) {
  // Half the angle, because applying a quaternion to a point brings it in twice.
  const float half = degrees * kRadiansPerDegree / 2;
  return {unitAxis * std::sin(half), std::cos(half)};
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
Vec3 RoundVector3(Vec3 v) { return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)}; }

Vec3 RandomVector3(Vec3 minimum, Vec3 maximum) {
  return {Random().Between(minimum.x, maximum.x), Random().Between(minimum.y, maximum.y),
          Random().Between(minimum.z, maximum.z)};
}

float AngleBetween(Vec2 from, Vec2 to) {
  if (from.Normalized() == Vec2{} || to.Normalized() == Vec2{}) return 0;
  const float degrees = std::atan2(from.x * to.y - from.y * to.x, Dot(from, to)) / kRadiansPerDegree;
  // Moves the result into one full turn: from (1, 0) to (0, -1) atan2 gives -90, which becomes
  // 270.
  return degrees < 0 ? degrees + 360 : degrees;
}

float CalculateAngle(Vec2 velocity) { return std::atan2(velocity.y, velocity.x) / kRadiansPerDegree; }

Vec2 RotatePointAroundPivot(Vec2 point, Vec2 pivot, float degrees) {
  return engine::Transform::Of(pivot, degrees)(point - pivot);
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 eulerAngles) {
  // The order z, x, y is part of the result, since turns about different axes cannot be swapped.
  point = RotatePointAroundPivot(point, pivot, Quaternion::Around({0, 0, 1}, eulerAngles.z));
  point = RotatePointAroundPivot(point, pivot, Quaternion::Around({1, 0, 0}, eulerAngles.x));
  return RotatePointAroundPivot(point, pivot, Quaternion::Around({0, 1, 0}, eulerAngles.y));
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quaternion rotation) {
  const Vec3 twist = Cross(rotation.vector, point + pivot * -1) * 2;
  // Both added terms are changes to the offset from the pivot, so adding them to the point itself
  // needs no step back. The rotation must have unit length.
  return point + twist * rotation.scalar + Cross(rotation.vector, twist);
}

int Sum(std::span<const int> numbers) { return std::accumulate(numbers.begin(), numbers.end(), 0); }

float Approach(float from, float to, float amount) {
  // The limit prevents overshooting: from 9 toward 10 by 3 gives 10.
  return from < to ? std::min(from + amount, to) : std::max(from - amount, to);
}

float Remap(float x, float fromStart, float fromEnd, float toStart, float toEnd) {
  return engine::Lerp(toStart, toEnd, (x - fromStart) / (fromEnd - fromStart));
}

float RoundToClosest(float value, std::span<const float> candidates) {
  if (candidates.empty()) return 0;
  // On a tie the earlier candidate wins, so 5 between 4 and 6 gives 4.
  return std::ranges::min(candidates, {}, [value](float candidate) { return std::abs(candidate - value); });
}

std::vector<double> SolveCubicFunction(double a, double b, double c, double d) {
  if (a == 0) return {};
  // Replacing x by t - shift removes the square term. For x^3 - 6x^2 + 11x - 6 the shift is -2, p
  // is -1 and q is 0; the roots -1, 0 and 1 become 1, 2 and 3.
  const double shift = b / (3 * a);
  std::vector<double> roots =
      SolveDepressedCubic(c / a - 3 * shift * shift, 2 * shift * shift * shift - shift * c / a + d / a);
  for (double& root : roots) root -= shift;
  std::ranges::sort(roots);
  return roots;
}

int RollADice(int sides) { return Random().Range(1, sides); }

bool Chance(int percent) { return percent >= Random().Range(0, 100); }

}  // namespace core::NVMaths
