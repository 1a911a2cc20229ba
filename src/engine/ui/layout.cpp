/*
 * Works out positions and sizes for a box and its children. Stack measures the line in one pass
 * and places the children in another, Grid counts them and then fills cells row by row, and
 * CanvasScaler fits its own object to the root. Stack and Grid leave out children for which
 * TakesPart() is false.
 */
#include "engine/ui/layout.h"

namespace engine {

void Stack::Arrange() {
  Object& box = Owner();
  float Vec2::* const along = axis == Axis::kHorizontal ? &Vec2::x : &Vec2::y;
  float Vec2::* const across = axis == Axis::kHorizontal ? &Vec2::y : &Vec2::x;

  float count = 0, length = 2 * padding;
  for (const auto& child : box.Children()) {
    if (TakesPart(*child)) length += child->size.*along + (count++ > 0 ? spacing : 0);
  }
  if (fitsContent) box.size.*along += length - box.Size().*along;

  const float spare = box.Size().*along - length;
  // With 100 to spare and two spread children, share is 50: 25 before the first, 50 more between
  // them, 25 after the last. Otherwise alignment 0.5 centres the line.
  const float share = spreads && count > 0 ? spare / count : 0;
  float cursor = padding + (spreads ? share / 2 : spare * alignment.*along);
  for (const auto& child : box.Children()) {
    if (!TakesPart(*child)) continue;
    child->anchorMin.*along = child->anchorMax.*along = 0;
    child->position.*along = cursor + child->size.*along * child->pivot.*along;
    cursor += child->size.*along + spacing + share;
    // A child that spans the line keeps its span.
    if (child->anchorMin.*across != child->anchorMax.*across) continue;
    child->anchorMin.*across = child->anchorMax.*across = alignment.*across;
    // At pivot 0.5, a child of 40 goes to 20 for alignment 0 and to -20 for 1, so its edge meets
    // the box's.
    child->position.*across = child->size.*across * (child->pivot.*across - alignment.*across);
  }
}

void Grid::Arrange() {
  Object& box = Owner();
  const auto count = static_cast<int>(std::ranges::count_if(box.Children(), [](auto& c) { return TakesPart(*c); }));
  const Vec2 pitch = cell + spacing;

  int index = 0;
  for (const auto& child : box.Children()) {
    if (!TakesPart(*child)) continue;
    const int row = index / columns, column = index % columns;
    // Five children in three columns leave a last row of two, centred as two.
    const int inRow = centresLastRow ? std::min(columns, count - row * columns) : columns;
    const Vec2 corner = pitch * Vec2{column - inRow / 2.0, row} + Vec2{spacing.x / 2, padding};
    child->Anchored(kTop).Sized(cell).At(corner + cell * child->pivot);
    ++index;
  }
  if (!fitsContent) return;
  const int rows = (count + columns - 1) / columns;
  box.size.y = std::max(0.f, static_cast<float>(rows) * pitch.y - spacing.y) + 2 * padding;
}

void CanvasScaler::Arrange() {
  const Vec2 screen = Root().size;
  // The ratios are blended as logarithms: twice the width at the same height, with match 0.5,
  // gives about 1.41.
  const float factor = std::exp2(Lerp(std::log2(screen.x / referenceResolution.x),
                                      std::log2(screen.y / referenceResolution.y), std::clamp(match, 0.f, 1.f)));
  Owner().Pinned(kCentre).At({}).Sized(screen / factor).Scaled(factor);
}

}  // namespace engine
