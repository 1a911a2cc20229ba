// Builds a frame's draw list. A graphic paints in its object's own space; the painter adds place, fade and clipping,
// and joins neighbouring shapes into one draw call.
#pragma once

#include <span>

#include "engine/graphics/atlas.h"
#include "engine/graphics/stacking.h"

namespace engine {

class Painter {
 public:
  explicit Painter(Atlas& atlas) : atlas_(atlas) {}

  const platform::DrawList& PaintAll(Object& root, float pixelsPerUnit, Pace pace);

  bool Sees(const Rect& area) const { return !placed_->toScreen.Bounds(area).Intersection(placed_->clip).Empty(); }
  // How many pixels a unit of the current object takes when it is at rest.
  float Resolution() const { return pixelsPerUnit_ * placed_->detail; }

  Sprite SpriteOf(const Picture& picture, Vec2 size, bool grey = false) {
    return atlas_.Of(picture, size * Resolution(), grey);
  }
  Sprite SpriteOfLetter(char32_t letter, int pixelSize, int outlinePixels) {
    return atlas_.OfLetter(letter, pixelSize, outlinePixels);
  }

  // A sprite without a texture is a plain fill.
  void Quad(const Rect& area, const Sprite& sprite, Colour colour, const Transform& within = {});
  // A quad that must meet its neighbours without a seam. Its corners go to whole pixels, because the software renderer
  // rounds the place and the size of a quad apart.
  void Tile(const Rect& area, const Sprite& sprite, Colour colour);
  // A fan of triangles whose corners are given in fractions of the area.
  void Fan(const Rect& area, std::span<const Vec2> corners, const Sprite& sprite, Colour colour,
           const Transform& within = {});
  // Promises that what the current object paints has no clear pixels.
  void PaintsOpaquely() { opaque_ = true; }

 private:
  void ClearList();
  bool FillsScreen(const Rect& area, const Transform& toScreen) const;
  platform::DrawList::Batch& BatchFor(platform::TextureId texture, bool opaque);

  Atlas& atlas_;
  platform::DrawList list_;
  std::vector<Placed> stack_;
  const Placed* placed_ = nullptr;
  Rect screen_;
  platform::PixelRect clip_;
  float pixelsPerUnit_ = 1;
  bool opaque_ = false;
};

}  // namespace engine
