/*
 * Finds objects by name in the scene tree, judges whether they can be seen and touched, and
 * describes what is on show. SeenPart() is the base for most of it: visibility, the point to tap,
 * the test for cover and the search for buttons that stick out all use the clipped rectangle.
 */
#include "playtest/screen.h"

#include <fmt/core.h>

#include <charconv>
#include <sstream>

#include "engine/graphics/image.h"
#include "engine/input/input.h"
#include "engine/localisation.h"
#include "engine/scene/camera.h"
#include "engine/ui/controls.h"

namespace playtest {
namespace {

using engine::Object;
using engine::Rect;
using engine::Vec2;

// Text below this share of its intended size no longer looks as if it belongs.
constexpr float kSmallestTextShare = 0.55f;

// The object's rectangle as far as the screen and its clipping ancestors leave it.
Rect SeenPart(const Object& object) {
  Rect seen = object.ScreenRect().Intersection(engine::Root().LocalRect());
  // The climb ends at an object with its own canvas, so clipping by anything above that does not
  // count.
  for (const Object* at = &object; at->Parent() && !at->OwnCanvas(); at = at->Parent()) {
    if (at->Parent()->clipsChildren) seen = seen.Intersection(at->Parent()->ScreenRect());
  }
  return seen;
}

Object* FindBelow(const Object& scope, std::string_view name, std::string_view rest, int& toSkip);

// Takes one part of a path and leaves the rest to FindBelow(), which calls back for it.
// "Row#2/Icon" means the second Row on screen and then the first Icon below it. If no number
// follows the #, the ordinal stays 1.
Object* Resolve(const Object& scope, std::string_view target) {
  const size_t slash = target.find('/');
  std::string_view name = target.substr(0, slash);
  int ordinal = 1;
  if (const size_t hash = name.find('#'); hash != std::string_view::npos) {
    std::from_chars(name.data() + hash + 1, name.data() + name.size(), ordinal);
    name = name.substr(0, hash);
  }
  int toSkip = ordinal - 1;
  return FindBelow(scope, name, slash == std::string_view::npos ? "" : target.substr(slash + 1), toSkip);
}

Object* FindBelow(const Object& scope, std::string_view name, std::string_view rest, int& toSkip) {
  for (const auto& child : scope.Children()) {
    if (!child->Active()) continue;
    // The skip count is shared by the whole search and drops only for matches on screen, so the
    // order of these tests matters. Once it is used up, later matches qualify too: if the first
    // Panel has no Close below it, "Panel/Close" goes on to the next Panel.
    if (child->name == name && OnScreen(*child) && toSkip-- <= 0) {
      if (Object* found = rest.empty() ? child.get() : Resolve(*child, rest)) return found;
    }
    // Also searches below an object that is itself off screen or was skipped, because its children
    // may still qualify.
    if (Object* found = FindBelow(*child, name, rest, toSkip)) return found;
  }
  return nullptr;
}

void Describe(const Object& object, int depth, std::string& text) {
  if (!object.Active()) return;
  if (OnScreen(object)) {
    const Rect rect = object.ScreenRect();
    text += fmt::format("{:{}}{} [{:.0f},{:.0f} {:.0f}x{:.0f}]", "", depth, object.name, rect.min.x, rect.min.y,
                        rect.Size().x, rect.Size().y);
    if (const auto label = object.Get<engine::Label>()) text += fmt::format(" \"{}\"", label->Text());
    if (const auto image = object.Get<engine::Image>();
        image && !image->PictureName().empty() && image->PictureName() != object.name) {
      text += fmt::format(" <{}>", image->PictureName());
    }
    text += '\n';
  }
  // An object that cannot be seen gets no line, yet its children are still described, one level
  // deeper.
  for (const auto& child : object.Children()) Describe(*child, depth + 1, text);
}

}  // namespace

std::optional<Vec2> ParsePoint(std::string_view target) {
  std::istringstream stream{std::string(target)};
  Vec2 point;
  char comma = 0;
  stream >> point.x >> comma >> point.y;
  // The whole text must be used up: "12,34" is a point, while "12,34x" is left to be taken as a
  // name.
  return !stream.fail() && stream.eof() && comma == ',' ? std::optional(point) : std::nullopt;
}

bool OnScreen(const Object& object) {
  // A zero determinant means that the object is squashed to a line or a point.
  if (!object.Active() || object.Doomed() || object.ToScreen().Determinant() == 0) return false;
  for (const Object* at = &object; at; at = at->Parent()) {
    // One fully transparent ancestor is enough to hide everything below it.
    if (at->alpha * at->pose.alpha <= 0) return false;
  }
  // An object without a size is a point, and is seen when that point is.
  const Rect seen = SeenPart(object);
  return object.LocalRect().Empty() ? seen.min.x <= seen.max.x && seen.min.y <= seen.max.y : !seen.Empty();
}

Object* FindOnScreen(std::string_view target) { return Resolve(engine::Root(), target); }

std::string TextOf(std::string_view target) {
  const Object* object = FindOnScreen(target);
  const auto label = object ? object->GetInChildren<engine::Label>() : nullptr;
  return label ? label->Text() : "";
}

// Uses the part that is seen, so a tap on a half-scrolled item lands on its visible half.
Vec2 MiddleOf(const Object& object) { return SeenPart(object).Centre(); }

Object* CoverOf(const Object& object) {
  Object* hit = engine::HitTest(MiddleOf(object));
  // A hit on the object's own descendants or ancestors is no cover, and neither is hitting
  // nothing.
  return hit && !hit->IsWithin(object) && !object.IsWithin(*hit) ? hit : nullptr;
}

bool Reachable(const Object& object) { return OnScreen(object) && !CoverOf(object) && engine::TakesInput(object); }

std::string PathOf(const Object& object) {
  // Stops below the root, whose name is left out: a Cell in a Board in the scene Game gives
  // "Game/Board/Cell".
  return object.Parent() && object.Parent()->Parent() ? PathOf(*object.Parent()) + "/" + object.name : object.name;
}

std::string DescribeScreen() {
  std::string text;
  for (const auto& scene : engine::Root().Children()) Describe(*scene, 0, text);
  return text;
}

std::vector<std::string> Blemishes() {
  std::vector<std::string> found;
  for (const auto& label : engine::FindAll<engine::Label>()) {
    if (!OnScreen(label->Owner()) || label->Text().empty()) continue;
    const std::string where = fmt::format("\"{}\" at {}", label->Text(), PathOf(label->Owner()));
    // A label styled at size 40 is reported once it had to shrink below 22.
    if (label->FittedSize() < label->style.size * kSmallestTextShare)
      found.push_back(where + " is too long for its place");
    const bool looksLikeKey = label->Text().starts_with("txt_") || label->Text().starts_with("name_");
    if (looksLikeKey) found.push_back(where + " is a raw key");
  }
  for (const auto& button : engine::FindAll<engine::Button>()) {
    const Object& object = button->Owner();
    // Buttons in a scroll view may be cut off rightly, since they can be scrolled into view.
    if (!OnScreen(object) || object.GetInParents<engine::ScrollView>() || object.GetInParents<engine::Camera>())
      continue;
    // Up to one unit of difference is forgiven, which leaves room for rounding.
    if ((object.ScreenRect().Size() - SeenPart(object).Size()).Length() > 1) {
      found.push_back(PathOf(object) + " sticks out of the screen");
    }
  }
  return found;
}

}  // namespace playtest
