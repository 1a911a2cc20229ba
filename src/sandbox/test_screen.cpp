/*
 * Builds test sheets out of small helpers that stack: a badge or a button is a plate with a text
 * child stretched over it, and a screen is a slate backdrop with a badge in its corner. The
 * helpers answer the object they worked on, so that a caller can go on placing it or pass it to
 * OnTap.
 */
#include "sandbox/test_screen.h"

#include "engine/graphics/image.h"
#include "engine/ui/controls.h"

namespace sandbox {

using engine::Object;

Object& AddTestScreen(Object& parent, std::string name) {
  Object& screen = parent.Child(std::move(name)).Stretched().Touchable();
  screen.Add<engine::Canvas>(kTestScreenOrder).layer = engine::SortingLayer::kOverlay;
  screen.Add<engine::Image>(kSlate).opaque = true;
  AddTestBadge(screen).Pinned(engine::kTopLeft).At(48, 72);
  return screen;
}

Object& AddPlate(Object& parent, std::string name, engine::Colour colour) {
  Object& plate = parent.Child(std::move(name));
  plate.Add<engine::Image>("sandbox_plate").colour = colour;
  return plate;
}

Object& AddText(Object& parent, std::string_view key, const engine::TextStyle& style) {
  Object& text = parent.Child("Text");
  text.Add<engine::Label>(style).SetKey(key);
  return text;
}

Object& AddTestBadge(Object& parent) {
  Object& badge = AddPlate(parent, "TestBadge", kAmber).Sized(190, 72);
  AddText(badge, "sandbox_test", kHeading.Sized(38).Coloured(kSlate)).Stretched(16, 4, 16, 4);
  return badge;
}

// Only the look of a button: a tap does nothing until the object has been through OnTap, which
// adds the component that hears it.
Object& AddButton(Object& parent, std::string name, std::string_view key, engine::Colour colour) {
  Object& button = AddPlate(parent, std::move(name), colour).Sized(560, 124);
  AddText(button, key, kHeading.Sized(48)).Stretched(24, 8, 24, 8);
  return button;
}

Object& OnTap(Object& object, engine::Component& owner, std::function<void()> action) {
  object.Add<engine::Button>().onClick.Connect(owner, std::move(action));
  return object;
}

}  // namespace sandbox
