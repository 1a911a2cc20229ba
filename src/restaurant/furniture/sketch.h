// A flat drawing being put together: coloured outlines and glyphs, back to front. It knows how much room it takes and
// which points it covers, and can be written out as a picture for the art library.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace restaurant {

class Sketch {
 public:
  using Points = std::vector<engine::Vec2>;

  void Fill(Points outline, engine::Colour colour);
  void Ellipse(engine::Vec2 centre, engine::Vec2 radii, engine::Colour colour);
  void Line(Points path, float width, engine::Colour colour);
  void Glyph(std::string emoji, engine::Vec2 centre, float size, bool faded);

  const engine::Rect& Bounds() const { return bounds_; }
  // Shadows, glows and glass do not count.
  bool Covers(engine::Vec2 point) const;

  // A <symbol> exactly as large as Bounds().
  std::string Symbol(std::string_view name) const;
  // A square <symbol> with the drawing fitted in its middle.
  std::string Icon(std::string_view name, float side) const;

 private:
  struct Mark {
    enum class Type { kFill, kEllipse, kLine, kGlyph } type;
    Points points;
    engine::Colour colour = {};
    engine::Vec2 reach = {};  // how far it spreads around its points
    std::string emoji = {};
    bool faded = false;

    bool Covers(engine::Vec2 point) const;
    std::string Element(const engine::Transform& placing) const;
  };

  void Add(Mark mark);
  std::string Write(std::string_view name, engine::Vec2 size, const engine::Transform& placing) const;

  std::vector<Mark> marks_;
  engine::Rect bounds_;
};

}  // namespace restaurant
