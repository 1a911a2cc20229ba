/*
 * Puts together the world of the scene: lawn, scenery, the pieces and guests of each restaurant,
 * then the chef and the camera. Saved progress shapes it twice: the skins of the pieces decide how
 * many guests a restaurant gets, and the player's level decides the piece at which chef and camera
 * both start. These are read once, while the world is built.
 */
#include "restaurant/scene/world_view.h"

#include "ads/lucky/lucky_gifts.h"
#include "data/data_controller.h"
#include "engine/graphics/image.h"
#include "restaurant/camera/camera_furniture_focus.h"
#include "restaurant/camera/virtual_camera_pinch_scale.h"
#include "restaurant/characters/cast.h"
#include "restaurant/characters/character_ai.h"
#include "restaurant/characters/character_view.h"
#include "restaurant/decoration/decoration_data_controller.h"
#include "restaurant/decoration/decoration_item.h"
#include "restaurant/decoration/furniture_view.h"
#include "restaurant/furniture/isometric.h"
#include "restaurant/furniture/site.h"
#include "restaurant/scene/gestures.h"
#include "restaurant/scene/world_layer.h"

namespace restaurant {

using engine::Object;
using engine::Vec2;

namespace {

constexpr engine::Colour kLawn = engine::Colour::Hex(0xa8dc7c);
constexpr Vec2 kLawnSize{40000, 40000};
constexpr float kCameraSize = 9.6f, kCameraSpeed = 9;
constexpr size_t kMostGuests = 4;
// A restaurant draws its first guest with its first piece, and another with each few more.
constexpr size_t kPiecesPerGuest = 7;

// Past the last level, the floor of the last restaurant.
const Piece& PieceInHand() {
  const data::PlayerLevelData* level = data::Hub().GetPlayerLevelData(data::Hub().Level());
  // An id that does not parse, or a piece that the town lacks, ends in the same fallback as a
  // missing level. The fallback needs at least one restaurant, and a piece in the last one.
  const auto choice = level ? data::FurnitureChoice::Parse(level->FunitureID) : std::nullopt;
  const Piece* piece = choice ? TheSite().town.FindPiece(choice->furniture) : nullptr;
  return piece ? *piece : TheSite().town.Restaurants().back().pieces.front();
}

constexpr float kGiftHeight = 215;

size_t GuestCount(const Restaurant& restaurant) {
  const auto renovated = static_cast<size_t>(std::ranges::count_if(restaurant.pieces, [](const Piece& piece) {
    const data::DecorationState* state = Decorations().GetDecorationState(piece.id);
    return state && state->Skin() > 0;
  }));
  // Rounds up, then caps: 0 renovated pieces give no guest, 1 to 7 give one, 8 give two, and from
  // 22 on it stays at four.
  return std::min((renovated + kPiecesPerGuest - 1) / kPiecesPerGuest, kMostGuests);
}

// The spots are dealt out among the guests, so that two never stand on one.
void AddGuests(Object& world, const Restaurant& restaurant, size_t& nextGuest) {
  const size_t count = GuestCount(restaurant);
  for (size_t guest = 0; guest < count; ++guest) {
    std::vector<Vec2> spots;
    // With 3 guests and 7 spots, guest 0 gets spots 0, 3 and 6, guest 1 gets 1 and 4, guest 2 gets
    // 2 and 5. Where spots are fewer than guests, the last guests get an empty list. The step
    // cannot be 0, since the outer loop does not run without guests.
    for (size_t i = guest; i < restaurant.spots.size(); i += count) spots.push_back(ToWorld(restaurant.spots[i]));
    AddGuest(world, kGuests[nextGuest++ % kGuests.size()], spots);
  }
}

void AddCamera(Object& world, Vec2 position) {
  auto& camera = world.Add<engine::Camera>();
  camera.position = position;
  camera.orthographicSize = kCameraSize;
  world.Add<CameraFurnitureFocus>().speed = kCameraSpeed;
  world.Add<VirtualCameraPinchScale>().SetSensitivity(-1);
  world.Add<CharacterVirtualCameraAssign>();
}

}  // namespace

void BuildWorld(Object& scene) {
  Object& world = scene.Child("World");
  SortInWorld(world, -1);
  world.Add<RestaurantHelper>();
  world.Child("Lawn").Sized(kLawnSize).Touchable().Add<engine::Image>(kLawn).opaque = true;
  AddScenery(world);
  // Runs on from one restaurant to the next, so no character comes twice until the whole cast has
  // been used.
  size_t nextGuest = 0;
  for (const Restaurant& restaurant : TheSite().town.Restaurants()) {
    for (const Piece& piece : restaurant.pieces) AddPiece(world, piece);
    AddGuests(world, restaurant, nextGuest);
  }

  const Vec2 start = TheSite().FocusSpot(PieceInHand());
  CharacterAI& chef = AddChef(world, start);
  world.Add<FingerTap>().onTap.Connect(chef, &CharacterAI::OnFingerTap);
  // Under the bubble of the piece she stands beside, which matters more.
  SortInWorld(ads::AddCharacterGift(chef.Owner(), kGiftHeight), TheSite().OrderOfBubbles() - 1);
  AddCamera(world, start);
}

}  // namespace restaurant
