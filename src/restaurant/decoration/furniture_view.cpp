/*
 * Supplies furniture pictures and visuals to the engine on request, and places pieces and scenery
 * in the world. A DecorationItem asks the catalogue for a key, FindVisual turns it into a
 * template, and BuildVisual makes a copy for each placement. The animator states carry the names
 * that DecorationItem plays, and "Focus" follows its IS_FOCUS flag, so the two files must change
 * together. InstallFurniture has to run before a piece loads its skin.
 */
#include "restaurant/decoration/furniture_view.h"

#include "engine/graphics/art.h"
#include "engine/graphics/image.h"
#include "engine/motion/particles.h"
#include "engine/scene/catalogue.h"
#include "restaurant/decoration/bubble_view.h"
#include "restaurant/decoration/decoration_item.h"
#include "restaurant/furniture/isometric.h"
#include "restaurant/furniture/site.h"
#include "restaurant/scene/gestures.h"
#include "restaurant/scene/world_layer.h"
#include "shell/kit/theme.h"

namespace restaurant {

using engine::Animator;
using engine::Channel;
using engine::Clip;
using engine::Ease;
using engine::Object;
using engine::Vec2;

namespace {

// Floors and walls are so large that rasterising them any finer would be felt as a stall.
constexpr float kTileMapDetail = 0.8f;

bool IsTileMap(const Piece& piece) { return piece.kind->role == Role::kFloor || piece.kind->role == Role::kWall; }

// Adds one copy of a piece, pivoted on the middle of its footprint. `origin` is where the parent stands in the world.
Object& AddCopy(Object& parent, Vec2 origin, const Piece& piece, int skin, const Placement& placement) {
  const engine::Rect bounds = TheSite().SketchOf(piece, skin, placement.turned).Bounds();
  // `middle` runs from the footprint's first corner to its centre, and `inside` is that point
  // within the picture. With bounds from (-50, -120), a size of (100, 160) and a middle of (0,
  // 30), it is (50, 150), and the pivot becomes (0.5, 0.9375). Scaling and rocking then work
  // around the spot where the piece stands.
  const Vec2 middle = ToWorld(placement.footprint.Size() / 2), inside = middle - bounds.min;
  Object& copy =
      parent.Child(piece.kindName).Sized(bounds.Size()).At(ToWorld(placement.footprint.min) + middle - origin);
  copy.Pivoted({inside.x / bounds.Size().x, inside.y / bounds.Size().y});
  copy.Add<engine::Image>(ScenePicture(piece, skin, placement.turned));
  SortInWorld(copy, TheSite().OrderOf(placement));
  return copy;
}

// `delay` lets a row of stools land one after another.
void AddStandingStates(Animator& animator, float delay) {
  // The third copy has a delay of 0.24, so it lands at 0.5 and its clip ends at 0.9.
  const float land = delay + 0.26f;
  // The amount is the change in scale just after landing: 0.1 widens the copy to 1.1 while -0.14
  // flattens it to 0.86, and both then spring back to 1.
  const auto squash = [&](float amount) {
    return std::vector<engine::Keyframe>{
        {land, 1}, {land + 0.09f, 1 + amount, Ease::kOut}, {land + 0.4f, 1, Ease::kOutBack}};
  };
  animator.Add({.name = "Appear",
                .clip = Clip(land + 0.4f)
                            .Key("", Channel::kAlpha, {{delay, 0}, {delay + 0.1f, 1}})
                            .Key("", Channel::kY, {{delay, -170}, {land, 0, Ease::kIn}})
                            .Key("", Channel::kScaleX, squash(0.1f))
                            .Key("", Channel::kScaleY, squash(-0.14f)),
                .next = "Idle"});
  // The scale reaches 0 before the clip ends, and TakeAway waits for the clip's length, so the
  // piece has vanished when it is destroyed.
  animator.Add("Disappear", Clip(0.55f)
                                .Key("", Channel::kRotation, {{0, 0}, {0.06f, -3}, {0.14f, 3}, {0.22f, -3}, {0.3f, 0}})
                                .Key("", Channel::kScale, {{0.25f, 1}, {0.5f, 0, Ease::kInBack}}));
  animator.Add("Focus", Clip(1.2f).Key("", Channel::kY, {{0, 0}, {0.6f, -9}, {1.2f, 0}}).Looping());
}

// Floors, walls and what lies or hangs on them keep still, and fade.
void AddFlatStates(Animator& animator, bool tileMap) {
  animator.Add({.name = "Appear", .clip = Clip(0.7f).Key("", Channel::kAlpha, {{0, 0}, {0.7f, 1}}), .next = "Idle"});
  // A floor or a wall stays opaque, because the new one fades in over it and the ground would show
  // through otherwise.
  animator.Add("Disappear", Clip(0.4f).Key("", Channel::kAlpha, {{0, 1}, {0.4f, tileMap ? 1.f : 0.f}}));
  animator.Add("Focus",
               Clip(1.2f).Key("", Channel::kAlpha, {{0, 1}, {0.6f, tileMap ? 1.f : 0.82f}, {1.2f, 1}}).Looping());
}

void AddStates(Object& copy, const Piece& piece, float delay) {
  const auto focused = [](const Animator& animator) { return animator.GetBool(DecorationItem::IS_FOCUS); };
  auto& animator = copy.Add<Animator>().Add("Idle", Clip());
  if (piece.kind->Stands()) {
    AddStandingStates(animator, delay);
  } else {
    AddFlatStates(animator, IsTileMap(piece));
  }
  // Focus is entered from "Idle" only, so a flag set while the piece is still appearing takes
  // effect once "Appear" has passed on to "Idle".
  animator.Add(engine::Transition{.from = "Idle", .to = "Focus", .when = focused});
  animator.Add(engine::Transition{.from = "Focus", .to = "Idle", .when = std::not_fn(focused)});
}

// Dust for a worn skin and sparkles for a new one.
void AddBurst(Object& visual, const Object& copy, bool worn) {
  engine::ParticleStyle style{.picture = "ui_sparkle",
                              .burst = 12,
                              .life = {0.7f, 1.3f},
                              .speed = {80, 300},
                              .size = {30, 66},
                              .drag = 0.9f,
                              .colours = {engine::kWhite, kit::kGold}};
  if (worn)
    style = {.picture = "restaurant_dust", .burst = 12, .life = {0.4f, 0.55f}, .speed = {40, 160}, .size = {70, 130}};
  // Set after the choice of style, which replaces the whole record. A copy of 300 by 400 gives an
  // area of 180 by 240 with a diagonal of 300, which adds 10 particles to the 12.
  style.area = copy.size * 0.6f;
  style.burst += static_cast<int>(style.area.Length() / 30);
  // A child of the visual and not of the copy, so it does not shrink or fade along with the
  // furniture.
  Object& burst = visual.Child("Burst").At(copy.position + copy.LocalRect().Centre());
  // Stays quiet until DecorationItem plays it, which it does for a swap with an appearance and not
  // for the first load.
  burst.Add<engine::Particles>(std::move(style)).playsOnEnable = false;
  SortInWorld(burst, TheSite().OrderOfBubbles());
}

void BuildVisual(Object& visual, const Piece& piece, int skin) {
  // A piece that is still worn, or has one look only, has no skin panel to offer.
  const bool selectable = skin > 0 && piece.looks > 1;
  if (selectable) visual.Add<FingerSelectable>();
  if (IsTileMap(piece)) {
    // Goes on the root of the visual, where TakeAway looks for it.
    visual.Add<TileMap>();
    visual.detail = kTileMapDetail;
  }
  float delay = 0;
  for (const Placement& placement : piece.placements) {
    // The focus spot is also where AddPiece puts the item's object, the parent of this visual, so
    // the copies end up at their places in the world.
    Object& copy = AddCopy(visual, TheSite().FocusSpot(piece), piece, skin, placement).Touchable();
    const Sketch& sketch = TheSite().SketchOf(piece, skin, placement.turned);
    const Vec2 toSketch = ToWorld(placement.footprint.Size() / 2);
    // The point is measured from the pivot and the sketch from the footprint's first corner, hence
    // the shift. The sketch is held by reference and must live as long as the visual.
    copy.Add<engine::HitShape>([&sketch, toSketch](Vec2 point) { return sketch.Covers(point + toSketch); });
    AddStates(copy, piece, delay);
    AddBurst(visual, copy, skin == 0);
    delay += 0.12f;
  }
}

std::optional<engine::Template> FindVisual(std::string_view key) {
  const size_t mark = key.find('_');
  // A key without an underscore names no piece. Reading the number stops at the first character
  // that is not a digit, and the comparison of whole keys below rejects a false match.
  const Piece* piece =
      mark == key.npos ? nullptr : TheSite().town.FindPiece(std::atoi(std::string(key.substr(mark + 1)).c_str()));
  // Runs up to and including `looks`, because skin 0, the worn one, comes on top of the renovated
  // looks.
  for (int skin = 0; piece && skin <= piece->looks; ++skin) {
    if (key != VisualKey(piece->id, skin)) continue;
    return engine::Template{SkinPicture(piece->id, skin),
                            [piece, skin](Object& visual) { BuildVisual(visual, *piece, skin); }};
  }
  return std::nullopt;
}

}  // namespace

void InstallFurniture() {
  engine::Art().AddSource([](std::string_view name) { return TheSite().town.Symbol(name); });
  engine::Catalogue().AddSource(FindVisual);
}

void AddPiece(Object& world, const Piece& piece) {
  Object& object = world.Child("Furniture" + std::to_string(piece.id)).At(TheSite().FocusSpot(piece));
  auto& item = object.Add<DecorationItem>();
  item.id = piece.id;
  item.fingerHold = HoldIndicator();
  // Bubble places are world positions, so the object's own position is taken off to get an offset
  // from it.
  AddTaskBubble(item, TheSite().Crown(piece) - object.position);
  // A piece with one look keeps a null decorationBubble, which DecorationItem tests before using
  // it.
  if (piece.looks > 1) AddRenovateBubble(item, TheSite().RenovateSpot(piece) - object.position);
}

void AddScenery(Object& world) {
  Object& scenery = world.Child("Scenery");
  for (const Piece& piece : TheSite().town.Scenery()) {
    // Scenery is shown in skin 1 as bare pictures, with no item, animator or hit shape. Its parent
    // is not moved, so the origin is zero.
    for (const Placement& placement : piece.placements) AddCopy(scenery, {}, piece, 1, placement);
  }
}

}  // namespace restaurant
