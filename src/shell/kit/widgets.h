// The pieces that every screen is built from. Each adds a child to `parent`, centred, and answers the part a view is
// most likely to keep; a Part can be positioned on the spot:
//
//   panel.txtCost = kit::Text(card, "txt_free", kit::kBody, {300, 60}).Anchored(kTop).At(0, 40);
//   kit::Button(card, "OnClickClaim", {panel, &Panel::OnClickClaim}, kit::Tone::kGreen, "txt_claim").At(0, 200);
#pragma once

#include "engine/graphics/image.h"
#include "engine/ui/controls.h"
#include "shell/kit/theme.h"

namespace kit {

using engine::Object;
using engine::Vec2;

// A component that has just been built. It stands for the component or for its object, whichever is wanted.
template <class T>
class Part {
 public:
  Part(T& component) : component_(component) {}

  Object& Owner() const { return component_.Owner(); }
  T* operator->() const { return &component_; }
  T& operator*() const { return component_; }
  operator engine::Ref<T>() const { return component_; }
  operator engine::Ref<Object>() const { return Owner(); }
  operator Object&() const { return Owner(); }

  Part At(Vec2 point) const { return Owner().At(point), *this; }
  Part At(auto x, auto y) const { return At(Vec2{x, y}); }
  Part Sized(auto width, auto height) const { return Owner().Sized(width, height), *this; }
  Part Anchored(Vec2 anchor) const { return Owner().Anchored(anchor), *this; }
  Part Pinned(Vec2 place) const { return Owner().Pinned(place), *this; }
  Part Stretched(auto... margins) const { return Owner().Stretched(static_cast<float>(margins)...), *this; }
  Part Spanning(Vec2 edge, float height, float margin = 0) const {
    return Owner().Spanning(edge, height, margin), *this;
  }
  Part Hidden() const { return Owner().Hidden(), *this; }
  Part Named(std::string name) const { return Owner().name = std::move(name), *this; }

 private:
  T& component_;
};

// What a control does: a method of a component, or a function that belongs to one and ends with it.
struct Action {
  Action() = default;
  Action(engine::Component& component, std::function<void()> function) : owner(component), call(std::move(function)) {}
  template <class Controller, class Base, class Result>
  Action(Controller& controller, Result (Base::*method)())
      : Action(controller, [&controller, method] { (controller.*method)(); }) {}

  engine::Ref<engine::Component> owner;
  std::function<void()> call;
};

// A picture, named after it. Without a size it takes its native one; "" shows nothing until it is given a picture.
Part<engine::Image> Picture(Object& parent, std::string_view picture, Vec2 size = {});
// A colour emoji as a picture name, for Picture, IconButton and the like.
std::string Glyph(std::string_view emoji);
// A translated text that shrinks to fit `size`. With "" for a key it is empty until its controller writes it.
Part<engine::Label> Text(Object& parent, std::string_view key, const TextStyle& style, Vec2 size);
// Rich text for an amount behind its icon: WithIcon("icon_Gem", "6").
std::string WithIcon(std::string_view picture, std::string_view text);

// A picture that fills the parent and hides what is under it.
Part<engine::Image> Backdrop(Object& parent, std::string_view picture);
// The striped awning along the top of the parent.
Object& Awning(Object& parent, float height = 224, std::string_view stripes = "ui_awning");

// Surfaces. A well is sunk into a cream panel, a card stands out from anything, a slab is a card in a button's tone.
Part<engine::Image> Well(Object& parent, Vec2 size);
Part<engine::Image> Card(Object& parent, Vec2 size);
Part<engine::Image> Slab(Object& parent, Tone tone, Vec2 size);
// Slowly turning rays on a glow, to go behind a prize.
Object& Shine(Object& parent, float diameter);

// The large picture, "Icon", that heads a pop-up: on a shine, in a box of this height.
Object& Emblem(Object& parent, std::string_view picture, float height = 260);

// Makes any object a button, with the press feedback and the click. Name it after the handler it calls.
Part<engine::Button> MakeButton(Object& object, Action action);
inline constexpr Vec2 kButtonSize{340, 120};
// Its label is the child "Label"; see LabelOf.
Part<engine::Button> Button(Object& parent, std::string name, Action action, Tone tone, std::string_view key,
                            Vec2 size = kButtonSize);
// An icon before the label: the currency of a price, or kVideoIcon. The two stay centred together as the label changes.
Part<engine::Button> PriceButton(Object& parent, std::string name, Action action, Tone tone, std::string_view icon,
                                 std::string_view key = "", Vec2 size = kButtonSize);
// The blue button that plays a rewarded video.
Part<engine::Button> VideoButton(Object& parent, std::string name, Action action, std::string_view key = "txt_free",
                                 Vec2 size = kButtonSize);
Part<engine::Button> IconButton(Object& parent, std::string name, Action action, Tone tone, std::string_view icon,
                                Vec2 size = {124, 130});
// A picture that is a button all by itself, such as "ui_close", "ui_plus" or "ui_info".
Part<engine::Button> PictureButton(Object& parent, std::string name, Action action, std::string_view picture,
                                   Vec2 size = {});
// The look of a button that cannot be used yet.
Part<engine::Image> GreyButton(Object& parent, std::string_view key, Vec2 size = kButtonSize);
// The first label, or the picture "Icon", inside a widget.
engine::Ref<engine::Label> LabelOf(const Object& widget);
engine::Ref<engine::Image> IconOf(const Object& widget);

inline constexpr std::string_view kVideoIcon = "ui_video";
inline constexpr std::string_view kCoinIcon = "icon_gold";
inline constexpr std::string_view kGemIcon = "icon_Gem";
inline constexpr std::string_view kEnergyIcon = "icon_Energy";

// An item on a rounded tile, with a caption along its bottom and a green tick that starts hidden.
struct Tile {
  Part<engine::Image> background;
  engine::Image& icon;
  engine::Label& caption;
  Object& tick;
};
Tile ItemTile(Object& parent, float side);

// A balance: an icon on the left end of a cream pill.
struct Counter {
  Part<engine::Image> pill;
  engine::Image& icon;
  engine::Label& amount;
};
Counter CurrencyCounter(Object& parent, std::string_view icon, float width = 250);

// `fill` shows its `fillAmount`; the label lies over the bar.
struct Bar {
  Part<engine::Image> trough;
  engine::Image& fill;
  engine::Label& label;
};
Bar ProgressBar(Object& parent, Vec2 size, std::string_view picture = "ui_bar_green");

// A dark pill for a time or a short tag; LabelOf gives its text.
Part<engine::Image> Pill(Object& parent, Vec2 size = {150, 42});
// A red dot on the parent's top right corner; LabelOf gives its text.
Part<engine::Image> RedDot(Object& parent, std::string_view text = "!");

// Invisible boxes that lay their children out.
Part<engine::Stack> Row(Object& parent, float spacing, Vec2 size = {});
Part<engine::Stack> Column(Object& parent, float spacing, Vec2 size = {});
// A scrolling list; add the entries to its `content`.
Part<engine::ScrollView> ScrollList(Object& parent, engine::Axis axis, Vec2 size, float spacing);
Part<engine::ScrollView> ScrollGrid(Object& parent, Vec2 size, int columns, Vec2 cell, Vec2 spacing);

// A box to type into, with a translated hint while it is empty.
Part<engine::TextField> TextInput(Object& parent, std::string name, std::string_view hintKey, Vec2 size);

}  // namespace kit
