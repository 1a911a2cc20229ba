// Components that place and size objects. They run at the end of every frame, children first; one to an object.
#pragma once

#include "engine/scene/object.h"

namespace engine {

class Layout : public Component {
 public:
  virtual void Arrange() = 0;

 protected:
  static bool TakesPart(const Object& child) { return child.ActiveSelf() && !child.ignoresLayout && !child.Doomed(); }
};

enum class Axis { kHorizontal, kVertical };

// Lines the active children up in a row or a column. They keep their own sizes.
class Stack : public Layout {
 public:
  explicit Stack(Axis along, float gap = 0) : axis(along), spacing(gap) {}

  Axis axis;
  float spacing;
  float padding = 0;         // before the first child and after the last
  Vec2 alignment = kCentre;  // where the line sits in the rectangle
  bool spreads = false;      // shares spare room out among the children
  bool fitsContent = false;  // makes the object as long as the line

  void Arrange() override;
};

// Fills rows of equal cells from the top, centred across the object.
class Grid : public Layout {
 public:
  Grid(int columnCount, Vec2 cellSize, Vec2 gap = {}) : columns(columnCount), cell(cellSize), spacing(gap) {}

  int columns;
  Vec2 cell, spacing;
  float padding = 0;  // above and below
  bool centresLastRow = false;
  bool fitsContent = false;  // makes the object as tall as the rows

  void Arrange() override;
};

// Makes its object cover the screen with units of its own: `referenceResolution` is matched in width (match 0), in
// height (match 1) or in between. Without one, a canvas is simply in layout units.
class CanvasScaler : public Layout {
 public:
  Vec2 referenceResolution{kLayoutWidth, kLayoutHeight};
  float match = 0;

  void Arrange() override;
};

}  // namespace engine
