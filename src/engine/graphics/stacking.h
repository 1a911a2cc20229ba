// Lays the tree out flat, from the back to the front. Drawing and hit testing share it, so what is on top for the eye
// is on top for the finger.
#pragma once

#include <tuple>
#include <vector>

#include "engine/graphics/graphic.h"

namespace engine {

struct Placed {
  Object* object;
  Transform toScreen;
  Rect clip;
  float alpha;
  float detail;

  SortingLayer layer;
  int order;
  float nearness;
  int canvasIndex, index;
};

enum class Gather { kVisible, kTouchable };

// Replaces the contents of `stack`, allocating only when it has to grow.
void StackUp(Object& root, Gather what, std::vector<Placed>& stack);

}  // namespace engine
