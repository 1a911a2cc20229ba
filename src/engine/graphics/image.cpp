/*
 * Paints an image as quads or a fan in its object's rectangle. Paint() works out the visible part
 * from the fill, then hands over to PaintBitmap(), PaintSlices() or PaintSector(), or draws one
 * quad itself. The setters only record what to show; sprites are asked for and bitmaps uploaded
 * while painting. An image owns the texture of its bitmap and keeps it for later bitmaps of the
 * same size.
 */
#include "engine/graphics/image.h"

#include "engine/graphics/painter.h"
#include "engine/services.h"

namespace engine {
namespace {

// `shown` is the part of the area to paint, in fractions of it.
void PaintSlices(Painter& painter, const Rect& area, const Rect& shown, const Picture& picture, const Image& image) {
  const Vec2 borders = picture.sliceMin + picture.sliceMax;
  float zoom = image.sliceScale;
  // Borders too big for the area shrink together: 40 + 40 in a width of 60 bring a scale of 1 down
  // to 0.75, so each border is 30 wide and nothing is left for the middle column.
  if (borders.x > 0) zoom = std::min(zoom, area.Size().x / borders.x);
  if (borders.y > 0) zoom = std::min(zoom, area.Size().y / borders.y);
  const Sprite sprite = painter.SpriteOf(picture, picture.Size() * zoom, image.grey);

  const Vec2 perUnit{1 / picture.Size().x, 1 / picture.Size().y};
  const Vec2 edges[] = {area.min, area.min + picture.sliceMin * zoom, area.max - picture.sliceMax * zoom, area.max};
  const Vec2 cuts[] = {kTopLeft, picture.sliceMin * perUnit, kBottomRight - picture.sliceMax * perUnit, kBottomRight};
  // The slices are laid out for the whole area and then cropped, so a half-filled bar loses its
  // far end instead of squeezing it in.
  const Rect window{area.At(shown.min), area.At(shown.max)};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect slice{{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
      const Rect seen = slice.Intersection(window);
      // Must come before the divisions below, as a slice may have no width or height.
      if (seen.Empty()) continue;
      const Vec2 perSlice{1 / slice.Size().x, 1 / slice.Size().y};
      const Sprite piece = sprite.Part({{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}});
      painter.Tile(seen, piece.Part({(seen.min - slice.min) * perSlice, (seen.max - slice.min) * perSlice}),
                   image.colour);
    }
  }
}

void PaintSector(Painter& painter, const Rect& area, const Sprite& sprite, Colour colour, float amount) {
  // Finds a point on the edge of the unit square, clockwise from the top: an eighth of a turn has
  // the heading (0.71, -0.71), which is stretched to reach the corner (1, 0).
  const auto rim = [](float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 heading{std::sin(angle), -std::cos(angle)};
    return kCentre + heading / (2 * std::max(std::abs(heading.x), std::abs(heading.y)));
  };
  std::array<Vec2, 7> corners{kCentre, kTop};
  size_t count = 2;
  // Square corners passed on the way join the fan. An amount of 0.3 gives the centre, the top, the
  // top right corner and a point on the right side; above 0.875 all seven places are used.
  for (float corner = 0.125f; corner < amount; corner += 0.25f) corners[count++] = rim(corner);
  corners[count++] = rim(amount);
  painter.Fan(area, std::span(corners).first(count), sprite, colour);
}

}  // namespace

Image::~Image() {
  if (texture_ != platform::kNoTexture) Platform().display.DestroyTexture(texture_);
}

void Image::SetPicture(std::string_view name) {
  shows_ = Shows::kPicture;
  picture_ = name.empty() ? nullptr : Art().Require(name);
}

const std::string& Image::PictureName() const {
  static const std::string kNone;
  return shows_ == Shows::kPicture && picture_ ? picture_->name : kNone;
}

void Image::SetNativeSize() {
  if (shows_ == Shows::kPicture && picture_) Owner().size = picture_->Size();
}

void Image::SetBitmap(platform::Bitmap bitmap) {
  shows_ = bitmap.Empty() ? Shows::kPicture : Shows::kBitmap;
  picture_ = nullptr;
  unsent_ = std::move(bitmap);
}

Rect Image::Fitted(Vec2 native) const {
  const Rect area = Owner().LocalRect();
  if (stretches) return area;
  // A 200 by 100 picture in a 100 by 100 rectangle is scaled by 0.5 and becomes 100 by 50,
  // centred.
  const Vec2 half = native * (std::min(area.Size().x / native.x, area.Size().y / native.y) / 2);
  return {area.Centre() - half, area.Centre() + half};
}

void Image::Paint(Painter& painter) {
  const Rect whole = Owner().LocalRect();
  const float amount = fill == Fill::kNone ? 1 : std::min(fillAmount, 1.f);
  // Written as a negation so that a fill amount that is not a number also paints nothing.
  if (!(amount > 0) || !painter.Sees(whole) || (shows_ == Shows::kPicture && !picture_)) return;
  if (opaque) painter.PaintsOpaquely();
  if (shows_ == Shows::kBitmap) return PaintBitmap(painter);

  Rect shown{kTopLeft, kBottomRight};
  if (fill == Fill::kHorizontal) shown.max.x = amount;
  // y grows downwards, so the bottom 0.3 is the range from 0.7 to 1.
  if (fill == Fill::kVertical) shown.min.y = 1 - amount;
  if (picture_ && picture_->Sliced()) return PaintSlices(painter, whole, shown, *picture_, *this);

  const Rect area = picture_ ? Fitted(picture_->Size()) : whole;
  const Sprite sprite = picture_ ? painter.SpriteOf(*picture_, area.Size(), grey) : Sprite{};
  if (fill == Fill::kRadial) return PaintSector(painter, area, sprite, colour, amount);
  painter.Quad({area.At(shown.min), area.At(shown.max)}, sprite.Part(shown), colour);
}

// The pixels go to the display only when they are first seen, so a game that draws nothing needs none.
void Image::PaintBitmap(Painter& painter) {
  if (!unsent_.Empty()) {
    platform::Display& display = Platform().display;
    if (const platform::PixelSize size{unsent_.width, unsent_.height}; size != textureSize_) {
      if (texture_ != platform::kNoTexture) display.DestroyTexture(texture_);
      texture_ = display.CreateTexture(size);
      textureSize_ = size;
    }
    display.UpdateTexture(texture_, 0, 0, std::exchange(unsent_, {}));
  }
  painter.Quad(Fitted({textureSize_.width, textureSize_.height}), {texture_, {kTopLeft, kBottomRight}}, colour);
}

}  // namespace engine
