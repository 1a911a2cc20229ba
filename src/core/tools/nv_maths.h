// General arithmetic, geometry and dice. Angles are in degrees.
#pragma once

#include <algorithm>
#include <span>
#include <stack>
#include <vector>

#include "core/tool_helper.h"

namespace core::NVMaths {

using engine::Vec2;

struct Vec3 {
  float x = 0, y = 0, z = 0;

  bool operator==(const Vec3&) const = default;
  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
};

struct Quaternion {
  Vec3 vector;
  float scalar = 1;

  static Quaternion Around(Vec3 unitAxis, float degrees);
};

inline Vec2 Vector3ToVector2(Vec3 v) { return {v.x, v.y}; }
inline Vec3 Vector2ToVector3(Vec2 v, float z = 0) { return {v.x, v.y, z}; }
// Halves go to the even neighbour.
Vec3 RoundVector3(Vec3 v);
Vec3 RandomVector3(Vec3 minimum, Vec3 maximum);

// From 0 up to 360, turning from the x axis towards the y axis; 0 when either vector has no direction.
float AngleBetween(Vec2 from, Vec2 to);
float CalculateAngle(Vec2 velocity);
Vec2 RotatePointAroundPivot(Vec2 point, Vec2 pivot, float degrees);
// Around z, then x, then y.
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 eulerAngles);
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quaternion rotation);

int Sum(std::span<const int> numbers);
// Never passes `to`.
float Approach(float from, float to, float amount);
float Remap(float x, float fromStart, float fromEnd, float toStart, float toEnd);
// The first of the nearest; 0 when there are none.
float RoundToClosest(float value, std::span<const float> candidates);
// The distinct real roots of ax^3 + bx^2 + cx + d, ascending. None when `a` is 0, since that is no cubic.
std::vector<double> SolveCubicFunction(double a, double b, double c, double d);

// From 1 up to, but not including, `sides`.
int RollADice(int sides);
bool Chance(int percent);

using ToolHelper::Clone;

template <class T>
std::vector<T> GetRandom(const std::vector<T>& list, int count) {
  std::vector<T> picks;
  while (!list.empty() && std::ssize(picks) < count) picks.push_back(ToolHelper::GetRandomInList(list));
  return picks;
}

// The whole list, in a random order, when it is too short.
template <class T>
std::vector<T> GetRandomNoDuplicate(std::vector<T> list, int count) {
  const int size = static_cast<int>(list.size());
  count = std::clamp(count, 0, size);
  for (int i = 0; i < count; ++i) std::swap(list[i], list[engine::Random().Range(i, size)]);
  list.erase(list.begin() + count, list.end());
  return list;
}

// Turns the stack over.
template <class T>
void Shuffle(std::stack<T>& stack) {
  std::stack<T> turned;
  for (; !stack.empty(); stack.pop()) turned.push(std::move(stack.top()));
  stack = std::move(turned);
}

}  // namespace core::NVMaths
