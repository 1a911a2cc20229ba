// The street of four restaurants, as the "restaurants" asset folder describes it: which piece stands where, and how it
// is drawn in each of its skins. Places are in tiles of the one plan that all the restaurants share.
#pragma once

#include "platform/files.h"
#include "restaurant/furniture/finish.h"
#include "restaurant/furniture/sketch.h"

namespace restaurant {

inline constexpr int kRestaurantCount = 4;

constexpr int RestaurantOf(int furnitureId) { return furnitureId / 100; }

// One copy of a piece: a set of stools has several.
struct Placement {
  engine::Rect footprint;
  bool turned = false;
};

struct Piece {
  int id = 0;     // 0 for scenery
  int looks = 1;  // renovated skins
  std::string kindName;
  const Kind* kind = nullptr;
  engine::Vec2 size;
  std::vector<Props> props;
  std::vector<Placement> placements;
};

struct Restaurant {
  std::vector<Palette> palettes;    // of skins 1, 2 and 3
  std::vector<engine::Vec2> spots;  // where guests like to stand
  std::vector<Piece> pieces;        // in the order they are renovated
};

class Town {
 public:
  // Throws when a file is missing or malformed.
  explicit Town(const platform::Files& assets);
  Town(const Town&) = delete;

  const std::vector<Restaurant>& Restaurants() const { return restaurants_; }
  const std::vector<Piece>& Scenery() const { return scenery_; }
  const engine::Rect& Pavement() const { return pavement_; }
  // Null when there is none.
  const Piece* FindPiece(int id) const;

  Sketch Draw(const Piece& piece, int skin, bool turned) const;
  // The <symbol> for a picture name made by one of the functions below, or "".
  std::string Symbol(std::string_view name) const;

 private:
  Sketch Draw(const Piece& piece, int skin, bool turned, engine::Vec2 size) const;

  Kit kit_;
  std::vector<Restaurant> restaurants_;
  std::vector<Piece> scenery_;
  Palette sceneryPalette_;
  engine::Rect pavement_;
};

// "1_112_2": a square picture of a skin, for panels.
std::string SkinPicture(int furnitureId, int skin);
// The piece as it stands in the scene, as large as the bounds of Town::Draw.
std::string ScenePicture(const Piece& piece, int skin, bool turned);

}  // namespace restaurant
