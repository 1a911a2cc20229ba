// Turns vector pictures, letters and image files into pixels. Needs no display. A failure gives an empty bitmap.
#pragma once

#include <string>
#include <string_view>

#include "platform/bitmap.h"

namespace platform {

// A white letter, with the place of its top left corner relative to the pen on the baseline.
struct Letter {
  Bitmap bitmap;
  int left = 0;
  int top = 0;
};

class Rasteriser {
 public:
  virtual ~Rasteriser() = default;

  // Draws an SVG document at the size it declares.
  virtual Bitmap DrawSvg(std::string_view document) = 0;
  virtual Bitmap DrawEmoji(std::string_view emoji) = 0;
  virtual Letter DrawLetter(char32_t letter, int pixelSize, int outlinePixels) = 0;

  virtual bool HasLetter(char32_t letter) = 0;
  virtual bool HasEmoji(char32_t first) = 0;
  // How far the pen moves, as a fraction of the font size.
  virtual float Advance(char32_t letter) = 0;

  // PNG or JPEG. Pictures with a side above 4096 pixels are refused before they are decoded.
  virtual Bitmap Decode(std::string_view file) = 0;
  virtual std::string EncodePng(const Bitmap& bitmap) = 0;
};

}  // namespace platform
