/*
 * Builds interface pieces out of a few smaller ones: Picture and Text create the children,
 * ButtonFace and AddButtonLabel shape the buttons, and MakeButton adds touch, sound and the action
 * last. Many inner sizes are shares of the size a caller asks for, so those widgets scale as a
 * whole. The child name "Icon" matters, because IconOf looks the picture up by it.
 */
#include "shell/kit/widgets.h"

#include <fmt/core.h>

#include "core/audio/sound_triggers.h"
#include "engine/graphics/art.h"
#include "shell/kit/motion.h"

namespace kit {
namespace {

using engine::Axis;
using engine::Image;
using engine::kLeft;
using engine::kTop;
using engine::Label;
using engine::Ref;

// A button's face sits this share of its height above its middle, because of the lip below.
constexpr float kFaceLift = 0.05f;
constexpr float kNativeButtonHeight = 128;

// Keeps an icon and a label side by side in the middle of their object.
class IconAndLabel : public engine::Layout {
 public:
  Ref<Object> icon;
  Ref<Label> label;

  // TextSize is read after the label's width is set, as the text shrinks to fit its box. With an
  // icon 60 wide and a text of 132, the pair is 60 + 8 + 132 = 200 wide: `left` is -100, the
  // icon's middle -70 and the label's left edge -32. A hidden icon takes no room, gap included.
  void Arrange() override {
    constexpr float kGap = 8;
    const float iconWidth = icon->ActiveSelf() ? icon->size.x + kGap : 0;
    label->Owner().size.x = Owner().Size().x - iconWidth;
    const float left = -(iconWidth + label->TextSize().x) / 2;
    icon->position.x = left + icon->size.x / 2;
    label->Owner().position.x = left + iconWidth;
  }
};

Part<Image> ButtonFace(Object& parent, std::string name, Tone tone, Vec2 size) {
  const auto face = Picture(parent, ButtonPicture(tone), size).Named(std::move(name));
  // Scales the nine-slice with the button: a height of 120 gives 0.94, and from about 147 the
  // limit of 1.15 holds.
  face->sliceScale = std::min(1.15f, size.y / kNativeButtonHeight);
  return face;
}

// A height of 120 gives a text size of 50.4; from 200 upwards it stays at 84.
TextStyle ButtonText(Tone tone, Vec2 size) { return TextOn(tone).Sized(std::min(size.y * 0.42f, 84.f)); }

void AddButtonLabel(Object& face, Tone tone, std::string_view key) {
  const Vec2 size = face.size;
  // On a face of 340 x 120 the label gets 298 x 84, raised by 6 to sit in the middle of the part
  // above the lip.
  Text(face, key, ButtonText(tone, size), size * Vec2{1, 0.7} - Vec2{size.y * 0.35, 0})
      .Named("Label")
      .At(0, -size.y * kFaceLift);
}

Part<engine::Stack> Line(Object& parent, std::string name, Axis axis, float spacing, Vec2 size) {
  return parent.Child(std::move(name)).Sized(size).Add<engine::Stack>(axis, spacing);
}

Part<engine::ScrollView> Scroller(Object& parent, Axis axis, Vec2 size) {
  auto& view = parent.Child("Scroll").Sized(size).Add<engine::ScrollView>(axis);
  // Starts with no height along the top edge; the layout that the callers add makes it grow with
  // its entries.
  Object& content = view.Owner().Child("Content").Spanning(kTop, 0);
  // A sideways list needs the full height and no width instead. With both anchors on the left edge
  // it grows to the right.
  if (axis == Axis::kHorizontal) content.Stretched().Pivoted(kLeft).anchorMax.x = 0;
  view.content = content;
  return view;
}

}  // namespace

Part<Image> Picture(Object& parent, std::string_view picture, Vec2 size) {
  Image& image = parent.Child(picture.empty() ? "Picture" : std::string(picture)).Sized(size).Add<Image>(picture);
  if (size == Vec2{}) image.SetNativeSize();
  return image;
}

std::string Glyph(std::string_view emoji) { return engine::Art().Emoji(emoji).name; }

Part<Label> Text(Object& parent, std::string_view key, const TextStyle& style, Vec2 size) {
  Label& label = parent.Child(key.empty() ? "Text" : std::string(key)).Sized(size).Add<Label>(style);
  label.SetKey(key);
  return label;
}

std::string WithIcon(std::string_view picture, std::string_view text) {
  return fmt::format("<sprite={}>{}", picture, text);
}

Part<Image> Backdrop(Object& parent, std::string_view picture) {
  const auto backdrop = Picture(parent, picture).Stretched();
  backdrop->stretches = backdrop->opaque = true;
  return backdrop;
}

Object& Awning(Object& parent, float height, std::string_view stripes) {
  // Enough stripes for the widest window; those off the screen cost nothing.
  constexpr int kPairsEachSide = 12;
  constexpr float kPairWidth = 180;
  Object& awning = parent.Child("Awning").Spanning(kTop, height);
  // The 24 pictures have their middles from -2070 to 2070, which covers 4320 units evenly about
  // the parent's centre.
  for (int i = -kPairsEachSide; i < kPairsEachSide; ++i) {
    Picture(awning, stripes, {kPairWidth, height}).At((i + 0.5) * kPairWidth, 0);
  }
  return awning;
}

Part<Image> Well(Object& parent, Vec2 size) { return Picture(parent, "ui_well", size); }

Part<Image> Card(Object& parent, Vec2 size) { return Picture(parent, "ui_card", size); }

Part<Image> Slab(Object& parent, Tone tone, Vec2 size) {
  return Picture(parent, fmt::format("{}_slab", ButtonPicture(tone)), size).Named("Slab");
}

Object& Shine(Object& parent, float diameter) {
  Object& shine = Picture(parent, "ui_glow", {diameter, diameter}).Named("Shine");
  // The rays turn as a child of the glow, so the glow itself stays still.
  Spin(Picture(shine, "ui_rays", {diameter, diameter}));
  return shine;
}

Object& Emblem(Object& parent, std::string_view picture, float height) {
  Object& emblem = parent.Child("Emblem").Sized(height, height);
  // At a height of 260 the shine is 364 across, wider than the box, and the picture 218.4. The
  // shine is made first, to lie behind.
  Shine(emblem, height * 1.4f);
  Picture(emblem, picture, emblem.size * 0.84f).Named("Icon");
  return emblem;
}

Part<engine::Button> MakeButton(Object& object, Action action) {
  object.Add<core::ButtonClickAudio>();
  auto& button = object.Touchable().Add<engine::Button>();
  // Connecting through the owner ties the handler to that component. An empty Action leaves the
  // button without a handler.
  if (action.owner) button.onClick.Connect(*action.owner, std::move(action.call));
  return button;
}

Part<engine::Button> Button(Object& parent, std::string name, Action action, Tone tone, std::string_view key,
                            Vec2 size) {
  Object& face = ButtonFace(parent, std::move(name), tone, size);
  AddButtonLabel(face, tone, key);
  return MakeButton(face, std::move(action));
}

Part<engine::Button> PriceButton(Object& parent, std::string name, Action action, Tone tone, std::string_view icon,
                                 std::string_view key, Vec2 size) {
  Object& face = ButtonFace(parent, std::move(name), tone, size);
  // Narrower than the face by 0.3 of its height, so 304 on the default button. IconAndLabel places
  // both parts inside this width.
  auto& pair = face.Child("Price").Sized(size.x - size.y * 0.3, 0).At(0, -size.y * kFaceLift).Add<IconAndLabel>();
  pair.icon = Picture(pair.Owner(), icon, Vec2{size.y, size.y} * 0.56f).Named("Icon");
  pair.label = Text(pair.Owner(), key, ButtonText(tone, size).Aligned(kLeft), {0, size.y * 0.7}).Named("Label");
  // Arrange sets the position of the label's left edge, which needs the pivot there.
  pair.label->Owner().Pivoted(kLeft);
  return MakeButton(face, std::move(action));
}

Part<engine::Button> VideoButton(Object& parent, std::string name, Action action, std::string_view key, Vec2 size) {
  return PriceButton(parent, std::move(name), std::move(action), Tone::kBlue, kVideoIcon, key, size);
}

Part<engine::Button> IconButton(Object& parent, std::string name, Action action, Tone tone, std::string_view icon,
                                Vec2 size) {
  Object& face = ButtonFace(parent, std::move(name), tone, size);
  // The shorter side decides, and the icon stays square: 124 x 130 gives about 82.
  const float side = std::min(size.x, size.y) * 0.66f;
  Picture(face, icon, {side, side}).Named("Icon").At(0, -size.y * kFaceLift);
  return MakeButton(face, std::move(action));
}

Part<engine::Button> PictureButton(Object& parent, std::string name, Action action, std::string_view picture,
                                   Vec2 size) {
  return MakeButton(Picture(parent, picture, size).Named(std::move(name)), std::move(action));
}

// Shares the face and label of Button but does not go through MakeButton, so it gets neither the
// touch handling nor the click sound.
Part<Image> GreyButton(Object& parent, std::string_view key, Vec2 size) {
  const auto face = ButtonFace(parent, "GreyButton", Tone::kGrey, size);
  AddButtonLabel(face, Tone::kGrey, key);
  return face;
}

Ref<Label> LabelOf(const Object& widget) { return widget.GetInChildren<Label>(); }

Ref<Image> IconOf(const Object& widget) { return Ref(widget.Find("Icon"))->Get<Image>(); }

Tile ItemTile(Object& parent, float side) {
  const auto background = Picture(parent, "ui_tile", {side, side}).Named("Tile");
  // The size is given although there is no picture yet, since Picture would otherwise ask for a
  // native size.
  const auto icon = Picture(background, "", Vec2{side, side} * 0.8f).Named("Icon");
  // The caption's text is 0.22 of the side but at least 28, a floor that holds up to a side of
  // about 127.
  const auto caption = Text(background, "", kOutlined.Sized(std::max(28.f, side * 0.22f)), {side, side * 0.3});
  const auto tick = Picture(background, "ui_tick", Vec2{side, side} * 0.38f).Anchored({0.86, 0.86}).Hidden();
  return {background, *icon, *caption.Named("Caption").Anchored({0.5, 0.9}), tick};
}

Counter CurrencyCounter(Object& parent, std::string_view icon, float width) {
  const auto pill = Picture(parent, "ui_capsule", {width, 78}).Named("Counter");
  // The left margin of 48 is where the icon ends: 88 wide, with its middle 4 inside the pill's
  // end, it reaches 4 + 44 = 48.
  const auto amount = Text(pill, "", kHeading.Sized(42), {}).Named("Amount").Stretched(48, 6, 62, 14);
  return {pill, *Picture(pill, icon, {88, 88}).Named("Icon").Anchored(kLeft).At(4, -3), *amount};
}

Bar ProgressBar(Object& parent, Vec2 size, std::string_view picture) {
  const auto trough = Picture(parent, "ui_trough", size).Named("ProgressBar");
  // The trough's rim shows by a seventh of the height, at most 8: a bar 42 high leaves 6.
  const auto fill = Picture(trough, picture).Named("Fill").Stretched(std::min(8.f, size.y / 7));
  fill->fill = Image::Fill::kHorizontal;
  return {trough, *fill, *Text(trough, "", kOutlined.Sized(size.y * 0.62f), size)};
}

Part<Image> Pill(Object& parent, Vec2 size) {
  const auto pill = Picture(parent, "ui_pill", size).Named("Pill");
  Text(pill, "", TextStyle{.size = size.y * 0.66f}, {}).Stretched(size.y * 0.2, 0, size.y * 0.2, 0);
  return pill;
}

Part<Image> RedDot(Object& parent, std::string_view text) {
  const auto dot = Picture(parent, "ui_dot", {54, 54}).Named("RedDot").Anchored(engine::kTopRight).At(-10, 8);
  // Written as plain text and not passed as a key, so "!" is not looked up as a translation.
  Text(dot, "", TextStyle{.size = 32}, {38, 40})->SetText(text);
  return dot;
}

Part<engine::Stack> Row(Object& parent, float spacing, Vec2 size) {
  return Line(parent, "Row", Axis::kHorizontal, spacing, size);
}

Part<engine::Stack> Column(Object& parent, float spacing, Vec2 size) {
  return Line(parent, "Column", Axis::kVertical, spacing, size);
}

Part<engine::ScrollView> ScrollList(Object& parent, Axis axis, Vec2 size, float spacing) {
  const auto view = Scroller(parent, axis, size);
  auto& stack = view->content->Add<engine::Stack>(axis, spacing);
  stack.padding = spacing / 2;
  // Lets the content grow with its entries, which gives the view something to scroll.
  stack.fitsContent = true;
  return view;
}

Part<engine::ScrollView> ScrollGrid(Object& parent, Vec2 size, int columns, Vec2 cell, Vec2 spacing) {
  const auto view = Scroller(parent, Axis::kVertical, size);
  auto& grid = view->content->Add<engine::Grid>(columns, cell, spacing);
  grid.padding = spacing.y;
  grid.fitsContent = true;
  return view;
}

Part<engine::TextField> TextInput(Object& parent, std::string name, std::string_view hintKey, Vec2 size) {
  Object& box = Picture(parent, "ui_field", size).Named(std::move(name));
  const auto typed = Text(box, "", kHeading.Sized(44), {}).Stretched(24, 8, 24, 8);
  // Both labels have the same margins, so the hint stands where the typing will appear. The typed
  // one is added first, ahead of the hint for LabelOf, which answers the first label.
  const auto hint = Text(box, hintKey, kNote.Sized(38), {}).Stretched(24, 8, 24, 8);
  auto& field = box.Add<engine::TextField>();
  field.label = typed;
  field.placeholder = hint;
  return field;
}

}  // namespace kit
