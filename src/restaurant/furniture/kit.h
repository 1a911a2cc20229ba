// The furniture kit: every kind of furniture as a list of simple solids, read from the ".kit" files of the
// "restaurants/kit" asset folder. docs/restaurants.md explains the notation.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace restaurant {

// A number of tiles that may depend on the width and depth a piece is given: "1.5", "W-.2", "D/2+1".
struct Measure {
  engine::Vec2 shareOfSize;
  float constant = 0;

  float For(engine::Vec2 size) const { return engine::Dot(shareOfSize, size) + constant; }
};

struct Repeat {
  enum class Pattern { kRow, kTile, kRing } pattern;
  std::vector<Measure> measures;
};

enum class Shape {
  kBox,
  kRoof,
  kDrum,
  kCone,
  kBall,
  kPanel,
  kDisc,
  kMat,
  kOval,
  kPoly,
  kLine,
  kGlyph,
  kGlow,
  kUse,
  kTurn
};

// One line of a kind.
struct Step {
  std::string skins;  // the digits of the skins that have it; empty for all
  std::vector<Repeat> repeats;
  Shape shape = Shape::kBox;
  std::vector<Measure> measures;
  std::vector<std::string> words;  // its colours, its glyph or the part it uses
};

// Where a kind belongs in the scene. Up to kHung they are drawn in this order; the rest are sorted by depth.
enum class Role { kGround, kBackdrop, kFloor, kFlat, kWater, kWall, kHung, kSolid, kOpen, kGateway };

// The glyphs that a renovated skin puts on a piece, in turn.
using Props = std::vector<std::string>;

struct Kind {
  engine::Vec2 size{1, 1};
  Role role = Role::kSolid;
  std::vector<Props> props;
  std::vector<Step> steps;

  bool Stands() const { return role > Role::kHung; }
};

class Kit {
 public:
  // Adds the kinds and parts of one file. Throws, quoting the line, when it is malformed.
  void Read(std::string_view text);
  // Throws when there is none.
  const Kind& Named(std::string_view name) const;

 private:
  std::map<std::string, Kind, std::less<>> kinds_;
};

std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace restaurant
