// Draws one picture. The rasteriser knows only plain shapes, so this unfolds <use> and var(), gathers runs of shapes
// into plain SVG documents, and stamps the emoji between them.
#pragma once

#include "engine/graphics/art.h"
#include "engine/graphics/markup.h"

namespace engine {

class ArtComposer {
 public:
  ArtComposer(ArtLibrary& library, platform::PixelSize size);

  platform::Bitmap Compose(const Picture& picture);

 private:
  using Variables = std::map<std::string, std::string, std::less<>>;

  struct Group {
    std::string opening;
    Transform toPixels;
    float opacity;
  };

  void DrawSymbol(const Picture& picture, Variables variables);
  void DrawUse(const Tag& tag, Variables variables);
  void DrawEmoji(const Tag& tag, std::string_view emoji);
  void Open(std::string opening, const Transform& transform, float opacity);
  void OpenPlaced(const Transform& transform, float opacity);
  void Close();
  std::string WithGradients(std::string tag, const Picture& picture, const Variables& variables);
  void FlushShapes();

  ArtLibrary& library_;
  platform::Bitmap canvas_;
  std::vector<Group> groups_;
  std::string definitions_, shapes_;
  int gradientCount_ = 0;
  bool hasShapes_ = false;
};

}  // namespace engine
