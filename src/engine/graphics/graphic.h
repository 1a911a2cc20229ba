// What makes an object visible, and what decides the order in which objects are drawn and touched.
#pragma once

#include "engine/scene/object.h"

namespace engine {

class Painter;

// Draws inside its object's rectangle. One to an object.
class Graphic : public Component {
 public:
  Colour colour = kWhite;

  virtual void Paint(Painter& painter) = 0;
};

enum class SortingLayer { kBackground, kDefault, kOverlay };

// Its object and everything below are drawn, and catch fingers, by this order instead of their place in the tree.
// A nested canvas therefore lifts one object above an overlay, and out of any clipping.
class Canvas : public Component {
 public:
  explicit Canvas(int sortingOrder = 0) : order(sortingOrder) {}

  SortingLayer layer = SortingLayer::kDefault;
  int order;
  // Among canvases of one order the nearer is on top; among equals, the later in the tree.
  float planeDistance = 0;
};

}  // namespace engine
