/*
 * Caches pictures and letters as textures, keyed by what is drawn and at which size. Of() and
 * OfLetter() go through Fetch(), which answers from the cache, rasterises while the frame has time
 * left, or answers a pending sprite. Store() puts new pixels on a shelf of a shared page or into a
 * texture of their own. BeginFrame() must come before a frame's requests: it sets their time
 * budget and may destroy textures that earlier sprites name.
 */
#include "engine/graphics/atlas.h"

#include "engine/graphics/pixels.h"

namespace engine {
namespace {

constexpr int kPageSide = 2048;
constexpr size_t kSparePages = 2;
constexpr int kLargestSide = 4096;
// Anything larger gets a texture of its own.
constexpr int kLargestPackedSide = 640;
constexpr uint64_t kFramesBeforeEviction = 600;
// Sizes are rounded up to one of this many steps per doubling, so that a growing bar is not redrawn every frame.
constexpr float kStepsPerOctave = 4;

// A frame's time for rasterising. A backlog that outlasts the patience, such as a whole new scene, gets more and more.
constexpr std::chrono::duration<double> kTimePerFrame(0.005);
constexpr int kPatientFrames = 10;

// Taking off 0.1 forgives a size barely above a step. For a native side of 128, 200 pixels give
// about 2.48 and so step 3, which SideAt() makes 215 pixels; 130 stay at step 0, which is 128.
int StepFor(float wanted, float native) {
  const float zoom = std::clamp(wanted, 1.f, static_cast<float>(kLargestSide)) / native;
  return static_cast<int>(std::ceil(std::log2(zoom) * kStepsPerOctave - 0.1f));
}

int SideAt(int step, float native) {
  const float side = native * std::exp2(static_cast<float>(step) / kStepsPerOctave);
  return std::clamp(static_cast<int>(std::lround(side)), 1, kLargestSide);
}

}  // namespace

size_t Atlas::KeyHash::operator()(const Key& key) const {
  size_t hash = std::hash<const Picture*>()(key.picture);
  for (const int part : {key.a, key.b, key.c}) hash = hash * 1000003 + static_cast<size_t>(part);
  return hash;
}

Atlas::Atlas(platform::Display& display, platform::Rasteriser& rasteriser, ArtLibrary& art)
    : display_(display), rasteriser_(rasteriser), art_(art) {}

Atlas::~Atlas() { Clear(); }

void Atlas::Clear() {
  for (const auto& [key, entry] : entries_) {
    if (entry.ownTexture) display_.DestroyTexture(entry.sprite.texture);
  }
  for (const platform::TextureId page : pages_) display_.DestroyTexture(page);
  entries_.clear();
  pages_.clear();
  shelves_.clear();
}

void Atlas::BeginFrame(float pixelsPerUnit, Pace pace) {
  // The first frame after a fresh start shows how many pages one screen needs.
  if (frame_++ == clearedOnFrame_) pageLimit_ = pages_.size() + kSparePages;
  // frame_ is already counted up, so the test above matches one call after a fresh start. If that
  // start filled 3 pages, the limit becomes 5 and a sixth page brings the next one.
  if (std::exchange(pixelsPerUnit_, pixelsPerUnit) != pixelsPerUnit || pages_.size() > pageLimit_) {
    Clear();
    clearedOnFrame_ = frame_;
  }
  // behind_ tells whether the last frame left sprites pending. After ten such frames in a row the
  // budget is still 5 ms; after thirteen it is 5 * 8 = 40 ms.
  framesBehind_ = std::exchange(behind_, false) ? framesBehind_ + 1 : 0;
  timeLeft_ = kTimePerFrame * std::exp2(std::max(0, framesBehind_ - kPatientFrames));
  // After a fresh start, what was on screen must not blink.
  if (pace == Pace::kComplete || clearedOnFrame_ == frame_) timeLeft_ = std::chrono::duration<double>::max();

  if (frame_ % kFramesBeforeEviction != 0) return;
  // A page cannot give back a single sprite, so only separate textures go. With a check every 600
  // frames, that is 601 to 1200 frames after the last use.
  std::erase_if(entries_, [this](const auto& item) {
    const Entry& entry = item.second;
    const bool stale = entry.ownTexture && frame_ - entry.lastUsed > kFramesBeforeEviction;
    if (stale) display_.DestroyTexture(entry.sprite.texture);
    return stale;
  });
}

template <class Rasterise>
Sprite Atlas::Fetch(const Key& key, Rasterise rasterise) {
  if (const auto found = entries_.find(key); found != entries_.end()) {
    found->second.lastUsed = frame_;
    return found->second.sprite;
  }
  // Time is checked only before the work, so one slow picture may overrun; the next miss is then
  // pending.
  if (timeLeft_.count() <= 0) {
    behind_ = true;
    return {.pending = true};
  }
  const auto start = std::chrono::steady_clock::now();
  const Sprite sprite = rasterise();
  timeLeft_ -= std::chrono::steady_clock::now() - start;
  return sprite;
}

Sprite Atlas::Of(const Picture& picture, Vec2 pixels, bool grey) {
  const Vec2 native = picture.Size();
  if (picture.soft) pixels = native;
  const Key key{&picture, StepFor(pixels.x, native.x), StepFor(pixels.y, native.y), grey};
  return Fetch(key, [&] {
    platform::Bitmap bitmap = art_.Draw(picture, {SideAt(key.a, native.x), SideAt(key.b, native.y)});
    if (grey) Recolour(bitmap, {.saturation = 0});
    return Store(key, bitmap, {});
  });
}

Sprite Atlas::OfLetter(char32_t letter, int pixelSize, int outlinePixels) {
  const Key key{nullptr, static_cast<int>(letter), pixelSize, outlinePixels};
  return Fetch(key, [&] {
    const platform::Letter drawn = rasteriser_.DrawLetter(letter, pixelSize, outlinePixels);
    return Store(key, drawn.bitmap.Empty() ? platform::Bitmap(1, 1) : drawn.bitmap, {drawn.left, drawn.top});
  });
}

Sprite Atlas::Store(const Key& key, const platform::Bitmap& bitmap, Vec2 corner) {
  const Vec2 size{bitmap.width, bitmap.height};
  Sprite sprite{.uv = {kTopLeft, kBottomRight}, .box = {corner, corner + size}};
  const bool ownTexture = std::max(bitmap.width, bitmap.height) > kLargestPackedSide;
  if (ownTexture) {
    sprite.texture = display_.CreateTexture({bitmap.width, bitmap.height});
    display_.UpdateTexture(sprite.texture, 0, 0, bitmap);
  } else {
    const platform::Bitmap framed = WithRepeatedEdges(bitmap);
    Shelf& shelf = ShelfFor(framed.width, framed.height);
    display_.UpdateTexture(shelf.page, shelf.used, shelf.y, framed);
    // Steps over the repeated edge, which keeps blending at the rim from picking up a neighbour's
    // colours.
    const Vec2 place{shelf.used + 1, shelf.y + 1};
    sprite.texture = shelf.page;
    sprite.uv = {place / kPageSide, (place + size) / kPageSide};
    shelf.used += framed.width;
  }
  entries_[key] = {sprite, ownTexture, frame_};
  return sprite;
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  for (Shelf& shelf : shelves_) {
    // A sprite 42 pixels high takes a shelf of 42 to 71, so it cannot waste a much taller one. A
    // new shelf for it is 48 high.
    if (shelf.used + width <= kPageSide && shelf.height >= height && shelf.height <= height * 3 / 2 + 8) return shelf;
  }
  height = (height + 7) / 8 * 8;
  if (pages_.empty() || lastPageUsed_ + height > kPageSide) {
    pages_.push_back(display_.CreateTexture({kPageSide, kPageSide}));
    lastPageUsed_ = 0;
  }
  shelves_.push_back({pages_.back(), lastPageUsed_, height, 0});
  lastPageUsed_ += height;
  return shelves_.back();
}

}  // namespace engine
