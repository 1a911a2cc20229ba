/*
 * Turns the tree of objects into one list of vertices, indices and batches in pixels. PaintAll()
 * sets the state for each object it paints (its place, clip and opacity promise), and the object's
 * graphic calls back into Quad(), Tile() or Fan(), which rely on that state. All three end in
 * Fan(), the one place that adds vertices. The list is reused, so what PaintAll() answers holds
 * only until the next call.
 */
#include "engine/graphics/painter.h"

namespace engine {
namespace {

uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); }

platform::PixelRect ToPixels(const Rect& rect, float pixelsPerUnit) {
  // Edges are rounded, not sizes, so neighbours share theirs: at scale 1, 0 to 10.4 and 10.4 to
  // 20.8 become widths of 10 and 11 without a gap.
  const auto round = [=](float value) { return static_cast<int>(std::lround(value * pixelsPerUnit)); };
  const int left = round(rect.min.x), top = round(rect.min.y);
  return {left, top, round(rect.max.x) - left, round(rect.max.y) - top};
}

}  // namespace

const platform::DrawList& Painter::PaintAll(Object& root, float pixelsPerUnit, Pace pace) {
  pixelsPerUnit_ = pixelsPerUnit;
  screen_ = root.ScreenRect();
  ClearList();
  atlas_.BeginFrame(pixelsPerUnit, pace);
  StackUp(root, Gather::kVisible, stack_);
  for (const Placed& placed : stack_) {
    if (placed.clip.Empty()) continue;
    placed_ = &placed;
    clip_ = ToPixels(placed.clip, pixelsPerUnit);
    opaque_ = false;
    Guarded([&] { placed.object->OwnGraphic()->Paint(*this); });
  }
  return list_;
}

void Painter::ClearList() {
  list_.vertices.clear();
  list_.indices.clear();
  list_.batches.clear();
}

bool Painter::FillsScreen(const Rect& area, const Transform& toScreen) const {
  constexpr float kRoundingSlack = 0.1f;
  // The bounds of a turned rectangle reach beyond it, so only an upright one can count as covering
  // the screen.
  const bool upright = toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0;
  const Rect covered = toScreen.Bounds(area).Intersection(placed_->clip).Intersection(screen_);
  return upright && Distance(covered.Size(), screen_.Size()) < kRoundingSlack;
}

platform::DrawList::Batch& Painter::BatchFor(platform::TextureId texture, bool opaque) {
  if (!list_.batches.empty()) {
    auto& last = list_.batches.back();
    // Only the last batch may grow; joining an earlier one would draw this shape beneath what came
    // between.
    if (last.texture == texture && last.clip == clip_ && last.opaque == opaque) return last;
  }
  return list_.batches.emplace_back(platform::DrawList::Batch{.texture = texture,
                                                              .clip = clip_,
                                                              .firstVertex = static_cast<int>(list_.vertices.size()),
                                                              .firstIndex = static_cast<int>(list_.indices.size()),
                                                              .opaque = opaque});
}

void Painter::Quad(const Rect& area, const Sprite& sprite, Colour colour, const Transform& within) {
  static constexpr Vec2 kCorners[] = {kTopLeft, kTopRight, kBottomRight, kBottomLeft};
  // Nothing behind a full-screen page needs drawing.
  const bool solid = opaque_ && !sprite.pending && colour.a * placed_->alpha >= 1;
  // Must precede Fan(), or the page itself would be cleared as well. A pending sprite draws
  // nothing yet, so it does not count as solid.
  if (solid && FillsScreen(area, placed_->toScreen * within)) ClearList();
  Fan(area, kCorners, sprite, colour, within);
}

void Painter::Tile(const Rect& area, const Sprite& sprite, Colour colour) {
  const size_t before = list_.vertices.size();
  Quad(area, sprite, colour);
  for (size_t i = before; i < list_.vertices.size(); ++i) {
    list_.vertices[i].x = std::round(list_.vertices[i].x);
    list_.vertices[i].y = std::round(list_.vertices[i].y);
  }
}

void Painter::Fan(const Rect& area, std::span<const Vec2> corners, const Sprite& sprite, Colour colour,
                  const Transform& within) {
  const platform::Rgba tint{ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a * placed_->alpha)};
  if (tint.a == 0 || sprite.pending || area.Empty()) return;
  // A plain colour has no see-through pixels, so full alpha is enough; a texture also needs the
  // graphic's promise.
  auto& batch = BatchFor(sprite.texture, tint.a == 255 && (opaque_ || sprite.texture == platform::kNoTexture));
  for (const Vec2 corner : corners) {
    const Vec2 pixel = placed_->toScreen(within(area.At(corner))) * pixelsPerUnit_;
    const Vec2 uv = sprite.uv.At(corner);
    list_.vertices.push_back({pixel.x, pixel.y, tint, std::clamp(uv.x, 0.f, 1.f), std::clamp(uv.y, 0.f, 1.f)});
  }
  // Indices count from the batch's first vertex, so vertexCount may grow only after they are
  // written. Four corners added to a batch of 4 give the triangles 4, 5, 6 and 4, 6, 7.
  const int first = batch.vertexCount, count = static_cast<int>(corners.size());
  for (int i = 1; i + 1 < count; ++i) {
    for (const int index : {first, first + i, first + i + 1}) list_.indices.push_back(index);
    batch.indexCount += 3;
  }
  batch.vertexCount += count;
}

}  // namespace engine
