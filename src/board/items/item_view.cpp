/*
 * Builds the item view, its badges, the container's wish and the short particle bursts, all in
 * code. Most looks are templates: a name with a function that fills an empty object when a copy is
 * made. RegisterItemLooks hands them to the scene's registry, and RegisterAnimatedIcons teaches
 * the catalogue to make swaying icons on demand. The bursts are called directly and create objects
 * of their own, apart from the item that sets them off.
 */
#include "board/items/item_view.h"

#include "board/items/item_controller.h"
#include "engine/motion/particles.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/catalogue.h"
#include "shell/kit/motion.h"
#include "shell/widgets/display_item.h"

namespace board {
namespace {

using namespace engine;

constexpr Vec2 kCell{kCellSide, kCellSide};
constexpr Colour kSkyBlue = Colour::Hex(0x5cc4ff);
constexpr std::string_view kAnimatedIconPrefix = "spine_";

void BuildClock(Object& root) {
  constexpr Vec2 kFace{58, 58};
  root.detail = 2;
  kit::Picture(root, "board_clock", kFace);
  // Lies between the face and the hands, and its radial fill lets it show part of a turn.
  kit::Picture(root, "board_clock_wait", kFace)->fill = Image::Fill::kRadial;
  kit::Picture(root, "board_clock_hands", kFace);
}

// Key paths start at the object that holds the animator, which is Body: an empty path is Body
// itself and "Icon" is its child of that name. Renaming the child in BuildItem would break the
// path here.
void AddItemStates(Animator& animator) {
  animator.Add("Default", Clip());
  // Width and height change in opposite directions, so the bubble wobbles without seeming to grow.
  // Each curve ends on its first value, which keeps the loop free of a jump, and the single Icon
  // key holds the picture at 0.74 of its size.
  animator.Add("ItemBubble", Clip(2.4f)
                                 .Key("", Channel::kY, {{0, 3}, {1.2f, -6}, {2.4f, 3}})
                                 .Key("", Channel::kScaleX, {{0, 1}, {0.6f, 1.04f}, {1.8f, 0.97f}, {2.4f, 1}})
                                 .Key("", Channel::kScaleY, {{0, 1}, {0.6f, 0.97f}, {1.8f, 1.04f}, {2.4f, 1}})
                                 .Key("Icon", Channel::kScale, {{0, 0.74f}})
                                 .Looping());
  animator.Add("ItemMergeOn", Clip(0.6f).Key("", Channel::kScale, {{0, 1}, {0.3f, 1.16f}, {0.6f, 1}}).Looping());
  // The first keys stand at 1.4 seconds, so the item rests for that long and then jiggles for 0.8
  // seconds in each round.
  animator.Add("ItemTouchIdle",
               Clip(2.2f)
                   .Key("", Channel::kScaleX, {{1.4f, 1}, {1.6f, 1.06f}, {1.8f, 0.96f}, {2.0f, 1.02f}, {2.2f, 1}})
                   .Key("", Channel::kScaleY, {{1.4f, 1}, {1.6f, 0.93f}, {1.8f, 1.06f}, {2.0f, 0.98f}, {2.2f, 1}})
                   .Looping());
}

// The root keeps the size of a cell and catches touches, while Body below it carries the
// animation. Bobbing and stretching thus leave the root's own place and size alone.
void BuildItem(Object& root) {
  // The canvas starts disabled, so an item at rest is drawn in the normal order of the grid; once
  // enabled, it sorts just above kLiftedOrder.
  root.Sized(kCell).Touchable().Add<Canvas>(kit::kLiftedOrder + 1).SetEnabled(false);
  // Only the part over its own cell catches fingers, or a drop in flight would swallow the next tap on its generator.
  root.Add<HitShape>([&root](Vec2 point) { return root.Parent()->LocalRect().Contains(root.ToParent()(point)); });
  Object& body = root.Child("Body");
  auto& item = root.Add<ItemController>();
  item.Icon = kit::Picture(body, "").Named("Icon");

  auto& effects = root.Add<EffectItemController>();
  effects.pfClock = {"Clock", BuildClock};
  effects.animator = body.Add<Animator>();
  // An animated figure hung here shares the moves and scale of the icon.
  effects.skeletonParent = item.Icon->Owner();
  AddItemStates(*effects.animator);
  item.EffectItemController = effects;
}

Object& Glow(Object& root, Colour colour, float diameter) {
  const auto glow = kit::Picture(root, "board_glow", {diameter, diameter});
  glow->colour = colour;
  return glow;
}

// There is no opening burst, just a steady trickle: 2.5 sparkles a second living about 0.9 seconds
// each means two or so in sight at a time. As y grows downwards, directions around 270 degrees
// point up.
void Twinkle(Object& root, Colour colour) {
  root.Child("Twinkle").Add<Particles>(ParticleStyle{.picture = "ui_sparkle",
                                                     .burst = 0,
                                                     .perSecond = 2.5f,
                                                     .life = {0.7f, 1.1f},
                                                     .speed = {14, 40},
                                                     .direction = {250, 290},
                                                     .size = {22, 38},
                                                     .area = {110, 100},
                                                     .colours = {kWhite, colour}});
}

// A single burst of 8 with no steady flow, over within 0.45 seconds.
void Puff(Object& root, Colour colour) {
  root.Add<Particles>(ParticleStyle{.picture = "ui_sparkle",
                                    .burst = 8,
                                    .life = {0.3f, 0.45f},
                                    .speed = {220, 340},
                                    .size = {24, 40},
                                    .drag = 3,
                                    .colours = {kWhite, colour}});
}

// Nudges a label sideways so that it is whole even over the board's outer columns.
class KeepOnScreen : public Layout {
 public:
  void Arrange() override {
    constexpr float kClearance = 24;
    Object& label = Owner();
    // Both values are in screen units, while the label's position is in units of its parent, hence
    // the division by scale below.
    const float scale = label.Parent()->ToScreen().xAxis.x, middle = label.Parent()->ScreenPosition().x;
    const float reach = label.Get<Label>()->TextSize().x / 2 * scale + kClearance;
    // On a screen 1080 wide at scale 0.8, a text 200 wide has a reach of 100 * 0.8 + 24 = 104.
    // With its parent at 60 the middle is clamped to 104, and the label moves 44 / 0.8 = 55 units
    // right. A scale of 0 would divide by zero, so the label then stays put. The clamp needs a
    // reach of no more than half the screen.
    if (scale > 0) label.position.x = (std::clamp(middle, reach, Root().size.x - reach) - middle) / scale;
  }
};

// A few words over the item, above its neighbours.
Object& Tag(Object& root, std::string_view key, Colour edge, float height) {
  // The label is returned rather than the root, so that callers animate the words themselves.
  // KeepOnScreen owns the label's x, which leaves y and scale to animations.
  root.Add<Canvas>(kit::kHudOrder);
  Object& label = kit::Text(root, key, kit::kOutlined.Sized(38).OutlinedIn(edge), {220, 52}).At(0, -height);
  label.Add<KeepOnScreen>();
  return label;
}

// Plays once, as the clip does not loop: the words pop up in the first 0.2 seconds and drift 50
// units upwards over 1.2.
void Complaint(Object& root, std::string_view key) {
  Tag(root, key, kit::kRedEdge, 40)
      .Add<Animator>()
      .Add("Rise", Clip(1.2f)
                       .Key("", Channel::kScale, {{0, 0.5f}, {0.2f, 1.15f, Ease::kOutBack}})
                       .Key("", Channel::kY, {{0, 0}, {1.2f, -50, Ease::kOut}}));
}

// In the order of ITEM_EFFECT.
std::vector<Template> Badges() {
  // A badge is told by its place in this list, so a new one must go in at the same place here and
  // in the enum.
  return {
      {"effChestCanDrop", [](Object& root) { kit::Shine(root, 190); }},
      {"effCanMerge", [](Object& root) { kit::Throb(Glow(root, kit::kGold, 290), 0.14f); }},
      {"effSpawn", [](Object& root) { Puff(root, kit::kGold); }},
      {"effCanDropSub", [](Object& root) { Twinkle(root, Colour::Hex(0x8be05a)); }},
      {"effCanDrop",
       [](Object& root) {
         // The gold sparkles and the bolt tell this badge from effCanDropSub, which has green
         // sparkles alone.
         Twinkle(root, kit::kGold);
         kit::Throb(kit::Picture(root, "board_bolt").At(48, 42), 0.12f);
       }},
      {"effUseTimeSkip", [](Object& root) { Puff(root, kSkyBlue); }},
      {"effItemType4", [](Object& root) { kit::Throb(Glow(root, kSkyBlue, 170), 0.1f); }},
      {"goTapMe", [](Object& root) { kit::Bob(Tag(root, "txt_tap_me", kit::kAmberEdge, 62), 8); }},
      {"goOpenMe", [](Object& root) { kit::Bob(Tag(root, "txt_open_me", kit::kAmberEdge, 78), 8); }},
      {"goFull", [](Object& root) { Complaint(root, "txt_board_full"); }},
      {"goRecharging", [](Object& root) { Complaint(root, "txt_recharging"); }},
      {"goSelected", [](Object& root) { kit::Throb(kit::Picture(root, "board_selection"), 0.05f); }},
      {"goCanOpen", [](Object& root) { kit::Throb(kit::Picture(root, "board_key"), 0.12f); }},
      {"goTask", [](Object& root) { kit::Picture(root, "ui_tick", {54, 54}); }},
      {"goMax", [](Object& root) { kit::Picture(root, "board_crown"); }},
      {"goDailyTask", [](Object& root) { kit::Picture(root, "board_daily_tick"); }},
      {"goImgEffect", [](Object& root) { root.Add<Image>(""); }},
  };
}

// The item's picture hangs under the wish and so throbs with it; a throb of 0 keeps the plain wish
// still. DisplayItem sits on the root because SetEffect asks the spawned object itself for it.
void BuildWish(Object& root, std::string_view picture, float throb) {
  Object& wish = kit::Throb(kit::Picture(root, picture).At(40, -42), throb);
  root.Add<shell::DisplayItem>().image = kit::Picture(wish, "", {54, 54}).At(2, -4);
}

void BuildContainerEffect(Object& root) {
  auto& effect = root.Add<ItemTy8EffectController>();
  effect.Type8_9Effect = {"Wish", [](Object& wish) { BuildWish(wish, "board_wish", 0); }};
  effect.Type8_9EffectCanPutin = {"WishInReach", [](Object& wish) { BuildWish(wish, "board_wish_lit", 0.14f); }};
}

// The item's own picture, swaying between two stars that wink in turn.
std::shared_ptr<const SkeletonData> AnimatedIcon(std::string_view itemId) {
  auto figure = std::make_shared<SkeletonData>();
  // The pivot is near the picture's lower edge and placed 52 units below the centre, so the item
  // rocks on its foot.
  figure->bones = {{"Picture", "", {0, 52}, shell::IconName(itemId), {0.5, 0.9}},
                   {"LeftStar", "", {-42, -34}, "board_star"},
                   {"RightStar", "", {44, 10}, "board_star"}};
  // The right star repeats the left one's wink 1.2 seconds later, half a loop on. The left is
  // visible from 0 to 0.9 seconds and the right from 1.2 to 2.1, so they never show together.
  figure->animations.emplace(
      "animation", Clip(2.4f)
                       .Key("Picture", Channel::kRotation, {{0, -3.5f}, {1.2f, 3.5f}, {2.4f, -3.5f}})
                       .Key("Picture", Channel::kScaleY, {{0, 1}, {0.6f, 1.04f}, {1.2f, 1}, {1.8f, 1.04f}, {2.4f, 1}})
                       .Key("LeftStar", Channel::kScale, {{0, 0}, {0.4f, 1}, {0.9f, 0}})
                       .Key("RightStar", Channel::kScale, {{1.2f, 0}, {1.6f, 1}, {2.1f, 0}}));
  return figure;
}

// The burst is not made a child of the item, so removing the item does not cut it short. The
// builder holds the style by reference, which is fine only because Instantiate runs it before
// returning.
Object& Burst(const Object& item, ParticleStyle style) {
  Object& burst = Instantiate({"Burst", [&](Object& root) {
                                 root.Add<Canvas>(kit::kHudOrder);
                                 root.Add<Particles>(style);
                               }});
  burst.SetScreenPosition(item.ScreenPosition());
  // No particle lives longer than life.max, so nothing visible is left when the object goes.
  burst.DestroyAfter(style.life.max);
  return burst;
}

// The ring grows from a quarter of its size, about 58 units, to the full 230 while it fades. It is
// a child of the burst, so the burst must last at least 0.35 seconds for the ring to finish.
void AddShockWave(Object& burst, Colour colour) {
  const auto ring = kit::Picture(burst, "board_ring", {230, 230});
  ring->colour = colour;
  ring.Owner().scale = {0.25, 0.25};
  ring->Animate().ScaleTo(1.f, 0.35f).With(Ease::kOutStrong);
  ring->Animate().FadeTo(0, 0.35f).With(Ease::kIn);
}

}  // namespace

const Template kItemView{"Item", BuildItem};

void RegisterItemLooks(data::ResourceHelper& registry) {
  registry.ItemsEffect = Badges();
  // The order matters here too, and the empty first entry means no cover picture.
  registry.statusPictures = {"", "board_bubble", "board_cobweb", "board_carton_1", "board_carton_2", "board_carton_3"};
  registry.pfGeneratorMarker = {"Charges", [](Object& root) { root.Add<ItemSourceController>(); }};
  registry.pfSubTypeMarker = {"AutoDrop", [](Object& root) { root.Add<SubTypeController>(); }};
  registry.pfContainerEffect = {"ContainerWish", BuildContainerEffect};
  // The consumables that are at their best, and so are waiting to be used.
  registry.EffectItemHightLightBlue = {"202_4_5", "204_4_6", "206_4_4", "209_4_5", "210_4_6"};
}

void RegisterAnimatedIcons() {
  // For "spine_209_4_5" the prefix is cut off and the figure is built for item 209_4_5. An empty
  // answer for other keys tells the catalogue that this source has nothing for them.
  Catalogue().AddSource([](std::string_view key) -> std::optional<Template> {
    if (!key.starts_with(kAnimatedIconPrefix)) return std::nullopt;
    const auto figure = AnimatedIcon(key.substr(kAnimatedIconPrefix.size()));
    // The template holds a share of the figure, so all copies made from it use the same bones and
    // clips.
    return Template{std::string(key), [figure](Object& root) { root.Add<Skeleton>().SetData(figure); }};
  });
}

void BurstSparkles(const Object& item) {
  AddShockWave(Burst(item, {.picture = "ui_sparkle",
                            .burst = 16,
                            .speed = {260, 560},
                            .size = {26, 56},
                            .drag = 3.5f,
                            .colours = {kWhite, kit::kGold, Colour::Hex(0xffa733)}}),
               kWhite);
}

// The pieces are thrown out in an upward fan, 190 to 350 degrees, and the strong downward gravity
// then makes them fall. Unlike the other two bursts, this one has no ring.
void BurstCarton(const Object& item) {
  Burst(item, {.picture = "ui_confetti",
               .burst = 10,
               .speed = {200, 460},
               .direction = {190, 350},
               .size = {26, 46},
               .spin = {-500, 500},
               .area = {70, 70},
               .gravity = {0, 1500},
               .colours = {Colour::Hex(0xd9a566), Colour::Hex(0xb98044)}});
}

void BurstFoam(const Object& item) {
  AddShockWave(Burst(item, {.picture = "board_bubble", .burst = 10, .size = {18, 36}, .area = {60, 60}, .drag = 2.5f}),
               kSkyBlue);
}

}  // namespace board
