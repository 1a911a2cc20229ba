// The pixels of pictures and letters, rasterised on first use at the size they are seen and packed into a few large
// textures so that a frame takes few draw calls. A sprite is good for the frame in which it was asked for.
#pragma once

#include <chrono>
#include <unordered_map>
#include <vector>

#include "engine/graphics/art.h"

namespace engine {

struct Sprite {
  platform::TextureId texture = platform::kNoTexture;
  Rect uv;
  Rect box;              // in pixels; for a letter, relative to the pen
  bool pending = false;  // its turn to be rasterised comes in a later frame

  // A part of it, given in fractions of its width and height.
  Sprite Part(const Rect& fraction) const {
    return {texture, {uv.At(fraction.min), uv.At(fraction.max)}, box, pending};
  }
};

// A panel may need more new pixels than one frame has time for. kSmooth spreads that work over the first frames of its
// fade; kComplete does it all at once.
enum class Pace { kSmooth, kComplete };

class Atlas {
 public:
  Atlas(platform::Display& display, platform::Rasteriser& rasteriser, ArtLibrary& art);
  ~Atlas();

  // Starts over when the window's scale has changed or the pages have filled up, and drops large pictures that have
  // not been seen for a while.
  void BeginFrame(float pixelsPerUnit, Pace pace);

  Sprite Of(const Picture& picture, Vec2 pixels, bool grey);
  Sprite OfLetter(char32_t letter, int pixelSize, int outlinePixels);

 private:
  struct Key {
    const Picture* picture;  // null for a letter
    int a, b, c;

    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  struct Entry {
    Sprite sprite;
    bool ownTexture;
    uint64_t lastUsed;
  };
  struct Shelf {
    platform::TextureId page;
    int y, height, used;
  };

  template <class Rasterise>
  Sprite Fetch(const Key& key, Rasterise rasterise);
  Sprite Store(const Key& key, const platform::Bitmap& bitmap, Vec2 corner);
  Shelf& ShelfFor(int width, int height);
  void Clear();

  platform::Display& display_;
  platform::Rasteriser& rasteriser_;
  ArtLibrary& art_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::vector<platform::TextureId> pages_;
  std::vector<Shelf> shelves_;
  int lastPageUsed_ = 0;
  size_t pageLimit_ = 0;
  float pixelsPerUnit_ = 0;
  std::chrono::duration<double> timeLeft_{};
  int framesBehind_ = 0;
  bool behind_ = false;
  uint64_t frame_ = 0, clearedOnFrame_ = 0;
};

}  // namespace engine
