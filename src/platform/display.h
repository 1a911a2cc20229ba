// The window: what it shows and what the player does to it. Everything here is in pixels from the top left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace platform {

struct PixelSize {
  int width = 0, height = 0;

  bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool operator==(const PixelRect&) const = default;
};

using TextureId = int;
inline constexpr TextureId kNoTexture = 0;

struct Vertex {
  float x, y;
  Rgba colour;
  float u, v;
};

// One frame as triangles. A batch is one draw call.
struct DrawList {
  struct Batch {
    TextureId texture = kNoTexture;
    PixelRect clip;
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;  // indices count from the batch's first vertex
    bool opaque = false;                 // covers what is under it, so blending can be skipped
  };

  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
};

enum class Key { kNone, kBackspace, kEnter, kMenu };

struct InputEvent {
  enum class Kind { kFingerDown, kFingerMove, kFingerUp, kWheel, kText, kKey, kFocus, kPause, kQuit };

  Kind kind = Kind::kQuit;
  int finger = 0;
  float x = 0, y = 0;
  float wheel = 0;  // notches, positive away from the player
  std::string text = {};
  Key key = Key::kNone;
  bool on = false;  // focus gained, or paused
};

class Display {
 public:
  virtual ~Display() = default;

  virtual PixelSize Size() const = 0;
  // The part that no notch or rounded corner covers.
  virtual PixelRect SafeArea() const = 0;
  virtual bool Visible() const = 0;
  // Asks for a full screen of fewer pixels. A window that the player sizes keeps its size.
  virtual void RequestResolution(PixelSize size, int refreshRate) = 0;

  virtual std::optional<InputEvent> NextEvent() = 0;
  virtual void SetTyping(bool typing) = 0;

  virtual TextureId CreateTexture(PixelSize size) = 0;
  virtual void UpdateTexture(TextureId texture, int x, int y, const Bitmap& bitmap) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;

  virtual void Present(const DrawList& frame) = 0;
  // Draws the frame and reads it back instead of showing it.
  virtual Bitmap Capture(const DrawList& frame) = 0;
};

}  // namespace platform
