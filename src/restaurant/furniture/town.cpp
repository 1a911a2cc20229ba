/*
 * Loads the street from JSON and turns its pieces into drawings. The kit is read first, because
 * reading a piece looks its kind up there and keeps a pointer to it; the restaurants and the
 * scenery follow. Draw picks palette and props for a skin, has Model make the sketch and adds wear
 * if the finish is worn. Symbol goes from a picture name back to the piece, skin and turn behind
 * it, by building candidate names and comparing.
 */
#include "restaurant/furniture/town.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "restaurant/furniture/modeller.h"
#include "restaurant/furniture/wear.h"

namespace restaurant {

using engine::Vec2;
using nlohmann::json;

namespace {

constexpr float kIconSide = 256;

std::string ReadAsset(const platform::Files& assets, const std::string& name) {
  std::optional<std::string> text = assets.Read("restaurants/" + name);
  if (!text) throw std::runtime_error("Missing asset: restaurants/" + name);
  return std::move(*text);
}

Vec2 ReadPair(const json& pair) { return {pair.at(0).get<float>(), pair.at(1).get<float>()}; }

Palette ReadPalette(const json& colours) {
  Palette palette;
  // Just the first letter of a key counts; an empty key throws.
  for (const auto& [letter, colour] : colours.items()) palette[letter.at(0)] = ReadHexColour(colour.get<std::string>());
  return palette;
}

std::vector<Piece> ReadPieces(const json& rows, const Kit& kit, Vec2 origin) {
  std::vector<Piece> pieces;
  for (const json& row : rows) {
    Piece& piece = pieces.emplace_back();
    piece.id = row.value("id", 0);
    piece.looks = row.value("looks", 1);
    piece.kindName = row.at("kind");
    piece.kind = &kit.Named(piece.kindName);
    piece.size = row.contains("size") ? ReadPair(row["size"]) : piece.kind->size;
    for (const json& props : row.value("props", json::array()))
      piece.props.push_back(Split(props.get<std::string>(), ' '));
    // A piece without props of its own takes those of its kind.
    if (piece.props.empty()) piece.props = piece.kind->props;
    // Unturned copies come first, so placements.front(), which Site uses for its focus spots and
    // crowns, is unturned whenever such a copy exists. Turning swaps the sides: a 3 by 1 piece
    // then covers 1 by 3 tiles.
    for (const bool turned : {false, true}) {
      for (const json& place : row.value(turned ? "turned" : "at", json::array())) {
        const Vec2 corner = origin + ReadPair(place);
        piece.placements.push_back(
            {{corner, corner + (turned ? Vec2{piece.size.y, piece.size.x} : piece.size)}, turned});
      }
    }
  }
  return pieces;
}

Restaurant ReadRestaurant(const json& plan, const Kit& kit) {
  const Vec2 origin = ReadPair(plan.at("origin"));
  Restaurant restaurant;
  for (const json& palette : plan.at("palettes")) restaurant.palettes.push_back(ReadPalette(palette));
  for (const json& spot : plan.at("spots")) restaurant.spots.push_back(origin + ReadPair(spot));
  restaurant.pieces = ReadPieces(plan.at("pieces"), kit, origin);
  return restaurant;
}

}  // namespace

Town::Town(const platform::Files& assets) {
  for (const std::string& file : assets.List("restaurants/kit")) kit_.Read(ReadAsset(assets, "kit/" + file));
  for (int number = 1; number <= kRestaurantCount; ++number) {
    restaurants_.push_back(ReadRestaurant(json::parse(ReadAsset(assets, fmt::format("{}.json", number))), kit_));
  }
  const json street = json::parse(ReadAsset(assets, "street.json"));
  scenery_ = ReadPieces(street.at("scenery"), kit_, {});
  sceneryPalette_ = ReadPalette(street.at("palette"));
  pavement_ = {ReadPair(street.at("pavement").at(0)), ReadPair(street.at("pavement").at(1))};
}

// Scenery is not searched. The pointer stays valid as long as the town does.
const Piece* Town::FindPiece(int id) const {
  for (const Restaurant& restaurant : restaurants_) {
    const auto found = std::ranges::find(restaurant.pieces, id, &Piece::id);
    if (found != restaurant.pieces.end()) return &*found;
  }
  return nullptr;
}

Sketch Town::Draw(const Piece& piece, int skin, bool turned) const { return Draw(piece, skin, turned, piece.size); }

Sketch Town::Draw(const Piece& piece, int skin, bool turned, Vec2 size) const {
  // The worn skin is what the years have made of the first look.
  const auto look = static_cast<size_t>(std::max(skin - 1, 0));
  // Piece 112 belongs to restaurant 1, index 0. For scenery, with id 0, the subtraction ends in a
  // huge index, which the next line does not use.
  const auto restaurant = static_cast<size_t>(RestaurantOf(piece.id) - 1);
  Finish finish{skin, piece.id == 0 ? sceneryPalette_ : restaurants_.at(restaurant).palettes.at(look), {}};
  // Sets of props repeat when there are fewer of them than looks: two sets over three looks give
  // 0, 1, 0. A worn finish keeps its props empty.
  if (!finish.Worn() && !piece.props.empty()) finish.props = piece.props[look % piece.props.size()];
  Sketch sketch = Model(kit_, *piece.kind, size, turned, finish);
  // With the id as seed, a piece shows the same blemishes whenever it is drawn again.
  if (finish.Worn()) AddWear(sketch, piece.kind->role, piece.id);
  return sketch;
}

std::string Town::Symbol(std::string_view name) const {
  for (const Piece& piece : scenery_) {
    for (const bool turned : {false, true}) {
      if (name == ScenePicture(piece, 1, turned)) return Draw(piece, 1, turned).Symbol(name);
    }
  }
  // Both forms of name hold the id as their second word: 1_112_2 and placed_112_2 both give 112.
  // The comparisons below are with the whole name, so a near miss ends in an empty result.
  const std::vector<std::string> words = Split(name, '_');
  const Piece* piece = words.size() > 2 ? FindPiece(std::atoi(words[1].c_str())) : nullptr;
  for (int skin = 0; piece && skin <= piece->looks; ++skin) {
    // An icon shows the kind at its own size: a sample of a floor, a length of a fence.
    if (name == SkinPicture(piece->id, skin)) return Draw(*piece, skin, false, piece->kind->size).Icon(name, kIconSide);
    for (const bool turned : {false, true}) {
      if (name == ScenePicture(*piece, skin, turned)) return Draw(*piece, skin, turned).Symbol(name);
    }
  }
  return {};
}

std::string SkinPicture(int furnitureId, int skin) {
  return fmt::format("{}_{}_{}", RestaurantOf(furnitureId), furnitureId, skin);
}

// Scenery has no id, so pieces of one kind share a name and Symbol answers with the first of them.
std::string ScenePicture(const Piece& piece, int skin, bool turned) {
  return fmt::format("{}_{}_{}", turned ? "turned" : "placed",
                     piece.id == 0 ? piece.kindName : std::to_string(piece.id), skin);
}

}  // namespace restaurant
