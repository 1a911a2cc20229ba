/*
 * Blends, resamples and recolours bitmaps whose colours are not multiplied by alpha, so colours
 * are mixed by weight of alpha. Stamp walks the canvas pixels under the transformed stamp, gathers
 * samples for each in an Average and blends the result in with Over, which Overlay also uses,
 * pixel for pixel. The remaining functions each work on a single bitmap and share no state.
 */
#include "engine/graphics/pixels.h"

namespace engine {
namespace {

using platform::Bitmap;
using platform::Rgba;

constexpr int kMostSamplesPerSide = 8;

// The cast cuts off the fraction, so the added half rounds to the nearest: 99.6 becomes 100.
uint8_t ToByte(float value) { return static_cast<uint8_t>(std::clamp(value + 0.5f, 0.f, 255.f)); }

void Over(Rgba& below, Rgba above) {
  if (above.a == 0) return;
  if (above.a == 255 || below.a == 0) {
    below = above;
    return;
  }
  // Both alphas are above zero here, so total is too. Half-clear (128) over solid gives top 32640,
  // bottom 32385 and total 65025, which comes back as alpha 255.
  const int top = above.a * 255, bottom = below.a * (255 - above.a), total = top + bottom;
  const auto mix = [&](int a, int b) { return static_cast<uint8_t>((a * top + b * bottom + total / 2) / total); };
  below = {mix(above.r, below.r), mix(above.g, below.g), mix(above.b, below.b),
           static_cast<uint8_t>((total + 127) / 255)};
}

// A weighted sum of pixels in which clear ones lend no colour.
struct Average {
  float r = 0, g = 0, b = 0, a = 0;

  void Add(const Bitmap& bitmap, int x, int y, float weight) {
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return;
    const Rgba pixel = bitmap.At(x, y);
    const float share = weight * pixel.a;
    r += pixel.r * share;
    g += pixel.g * share;
    b += pixel.b * share;
    a += share;
  }

  // Pixel centres lie at halves: x = 3 falls midway between pixels 2 and 3, so left is 2 and
  // across 0.5. The four weights add up to `weight`.
  void AddSmoothly(const Bitmap& bitmap, Vec2 point, float weight) {
    const float left = std::floor(point.x - 0.5f), top = std::floor(point.y - 0.5f);
    const float across = point.x - 0.5f - left, down = point.y - 0.5f - top;
    const int x = static_cast<int>(left), y = static_cast<int>(top);
    Add(bitmap, x, y, weight * (1 - across) * (1 - down));
    Add(bitmap, x + 1, y, weight * across * (1 - down));
    Add(bitmap, x, y + 1, weight * (1 - across) * down);
    Add(bitmap, x + 1, y + 1, weight * across * down);
  }

  // Dividing by a undoes the weighting by alpha. The sum itself is the new alpha, since Stamp's
  // weights add up to its opacity.
  Rgba Pixel() const { return a > 0 ? Rgba{ToByte(r / a), ToByte(g / a), ToByte(b / a), ToByte(a)} : Rgba{}; }
};

}  // namespace

void Overlay(Bitmap& canvas, const Bitmap& layer) {
  if (layer.pixels.size() != canvas.pixels.size()) return;
  for (size_t i = 0; i < layer.pixels.size(); ++i) Over(canvas.pixels[i], layer.pixels[i]);
}

void Stamp(Bitmap& canvas, const Bitmap& stamp, const Transform& toCanvas, float opacity) {
  const Rect area =
      toCanvas.Bounds({{}, {stamp.width, stamp.height}}).Intersection({{}, {canvas.width, canvas.height}});
  if (area.Empty() || toCanvas.Determinant() == 0) return;
  const Transform toStamp = toCanvas.Inverse();
  // How many stamp pixels one canvas pixel spans. At a quarter size that is 4, and 4 * 0.7 rounds
  // up to 3 samples a side, 9 in all.
  const float shrink = std::max(toStamp.xAxis.Length(), toStamp.yAxis.Length());
  const int samples = std::clamp(static_cast<int>(std::ceil(shrink * 0.7f)), 1, kMostSamplesPerSide);
  const float weight = opacity / static_cast<float>(samples * samples);

  for (int y = static_cast<int>(area.min.y); y < static_cast<int>(std::ceil(area.max.y)); ++y) {
    for (int x = static_cast<int>(area.min.x); x < static_cast<int>(std::ceil(area.max.x)); ++x) {
      Average average;
      for (int i = 0; i < samples * samples; ++i) {
        const Vec2 within = (Vec2{i % samples, i / samples} + kCentre) / static_cast<float>(samples);
        average.AddSmoothly(stamp, toStamp(Vec2{x, y} + within), weight);
      }
      Over(canvas.At(x, y), average.Pixel());
    }
  }
}

// Brightness stays as it is while the two colour differences are turned and scaled.
void Recolour(Bitmap& bitmap, const Recolouring& change) {
  const Transform turn = Transform::Of({}, change.hueDegrees, {change.saturation, change.saturation});
  for (Rgba& pixel : bitmap.pixels) {
    // Luma and chroma are taken before the channels are overwritten. Saturation 0 leaves luma
    // alone, a grey.
    const float luma = 0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b;
    const Vec2 chroma = turn({0.492f * (pixel.b - luma), 0.877f * (pixel.r - luma)});
    pixel.r = ToByte((luma + 1.140f * chroma.y) * change.brightness);
    pixel.g = ToByte((luma - 0.395f * chroma.x - 0.581f * chroma.y) * change.brightness);
    pixel.b = ToByte((luma + 2.032f * chroma.x) * change.brightness);
  }
}

// A filled pixel keeps alpha 0 and so never passes its colour on: the bleed reaches one pixel,
// sideways and up or down, not diagonally.
void BleedEdges(Bitmap& bitmap) {
  const auto bleed = [](Rgba& a, Rgba& b) {
    if (a.a == 0 && b.a != 0) a = {b.r, b.g, b.b, 0};
    if (b.a == 0 && a.a != 0) b = {a.r, a.g, a.b, 0};
  };
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (x > 0) bleed(bitmap.At(x - 1, y), bitmap.At(x, y));
      if (y > 0) bleed(bitmap.At(x, y - 1), bitmap.At(x, y));
    }
  }
}

// Needs at least one pixel. Clamping makes the first two rows read row 0 and the last two the
// bottom row, which fills the corners as well.
Bitmap WithRepeatedEdges(const Bitmap& bitmap) {
  Bitmap framed(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < framed.height; ++y) {
    const Rgba* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.height - 1));
    std::copy_n(row, bitmap.width, &framed.At(1, y));
    framed.At(0, y) = row[0];
    framed.At(framed.width - 1, y) = row[bitmap.width - 1];
  }
  return framed;
}

}  // namespace engine
