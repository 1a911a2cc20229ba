// Every picture of the game, by name. Pictures are the <symbol> elements of the SVG sheets in the "art" asset folder,
// or are made by code; docs/architecture.md describes the dialect. They stay vectors here: the atlas has the pixels.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "platform/platform.h"

namespace engine {

struct Picture {
  std::string name;
  std::string_view source;  // the whole <symbol> element
  Rect viewBox;
  // The borders of a nine-slice: left and top, right and bottom.
  Vec2 sliceMin, sliceMax;
  bool soft = false;  // a glow or a gradient, which gains nothing from more pixels than its native size

  Vec2 Size() const { return viewBox.Size(); }
  bool Sliced() const { return sliceMin != Vec2{} || sliceMax != Vec2{}; }
};

class ArtLibrary {
 public:
  // Answers the text of a <symbol> for a name, or "" when the name is not one of its own.
  using Source = std::function<std::string(std::string_view name)>;

  ArtLibrary(const platform::Files& assets, platform::Rasteriser& rasteriser);

  void AddSource(Source source) { sources_.push_back(std::move(source)); }

  // Null when there is none. A picture lives as long as the library.
  const Picture* Find(std::string_view name);
  // The same, but a missing picture is an error in the log.
  const Picture* Require(std::string_view name);
  const Picture& Emoji(std::string_view emoji);
  // The pictures of the sheets, and those made so far.
  std::vector<std::string> Names() const;

  platform::Bitmap Draw(const Picture& picture, platform::PixelSize size);

 private:
  friend class ArtComposer;

  void ReadFolder(const platform::Files& assets, const std::string& folder);
  // Indexes the symbols and gradients of a text, giving `name` (when not empty) to its first symbol.
  void Index(std::string text, std::string_view name = {});
  const platform::Bitmap& EmojiBitmap(std::string_view emoji);

  platform::Rasteriser& rasteriser_;
  std::deque<std::string> texts_;
  std::map<std::string, Picture, std::less<>> pictures_;
  std::map<std::string_view, std::string_view> gradients_;
  std::map<std::string, platform::Bitmap, std::less<>> emoji_;
  std::vector<Source> sources_;
};

ArtLibrary& Art();

}  // namespace engine
