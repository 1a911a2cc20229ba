// A picture of the art library, a bitmap, or (with neither) a plain rectangle of `colour`.
// A nine-slice picture stretches its middle; any other keeps its proportions inside the rectangle.
#pragma once

#include <memory>

#include "engine/graphics/graphic.h"
#include "platform/display.h"

namespace engine {

struct Picture;

class Image : public Graphic {
 public:
  enum class Fill { kNone, kHorizontal, kVertical, kRadial };

  Image() = default;
  explicit Image(std::string_view picture) { SetPicture(picture); }
  explicit Image(Colour plain) { colour = plain; }
  ~Image() override;

  bool grey = false;       // the grey material
  bool stretches = false;  // fills the rectangle whatever the proportions
  bool opaque = false;     // promises to hide all that is under it, which is cheaper to draw
  float sliceScale = 1;    // sizes a nine-slice's borders; they also shrink to fit a small rectangle
  // Shows only part: from the left, from the bottom, or clockwise from twelve o'clock.
  Fill fill = Fill::kNone;
  float fillAmount = 1;

  // "" shows nothing. So does an unknown name, with an error in the log.
  void SetPicture(std::string_view name);
  const std::string& PictureName() const;
  void SetNativeSize();
  // Shows pixels made at run time, such as a download or a frame of video.
  void SetBitmap(platform::Bitmap bitmap);

  void Paint(Painter& painter) override;

 private:
  enum class Shows { kColour, kPicture, kBitmap };

  void PaintBitmap(Painter& painter);
  Rect Fitted(Vec2 native) const;

  Shows shows_ = Shows::kColour;
  const Picture* picture_ = nullptr;
  platform::Bitmap unsent_;
  platform::PixelSize textureSize_;
  platform::TextureId texture_ = platform::kNoTexture;
};

}  // namespace engine
