/*
 * Keeps the scene tree: where each object lies, who owns it and whether it is active. Places are
 * worked out on demand by walking up through the parents, with no stored result to go stale.
 * Activity is stored instead, and RefreshActive must run after a change to a switch, a parent or
 * `dormant_` to pass it down and tell the components. Destroy only marks an object and hands it to
 * the world; Retire later says goodbye to its components.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/graphics/graphic.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// Carries the wait of DestroyAfter.
class Fuse : public Component {};

}  // namespace

Object::Object(std::string objectName) : name(std::move(objectName)) {}

Object::~Object() {
  // Refs to this object must read as empty before its children and components go, since their
  // destructors may still look at it.
  Expire();
  children_.clear();
  components_.clear();
}

Object& Object::At(Vec2 point) {
  position = point;
  return *this;
}

Object& Object::Sized(Vec2 extent) {
  size = extent;
  return *this;
}

Object& Object::Anchored(Vec2 anchor) {
  anchorMin = anchorMax = anchor;
  return *this;
}

Object& Object::Pivoted(Vec2 point) {
  pivot = point;
  return *this;
}

Object& Object::Stretched(float left, float top, float right, float bottom) {
  anchorMin = kTopLeft;
  anchorMax = kBottomRight;
  size = {-left - right, -top - bottom};
  // With a parent 100 wide, margins of 10 and 30 and a pivot of 0.5, size is -40 and position 10 -
  // 20 = -10. The rectangle is then 60 wide with its pivot at 40, so it runs from 10 to 70. The
  // pivot is read here, so set it beforehand.
  position = Vec2{left, top} + size * pivot;
  return *this;
}

Object& Object::Spanning(Vec2 edge, float height, float margin) {
  anchorMin = {0, edge.y};
  anchorMax = {1, edge.y};
  pivot = {0.5, edge.y};
  size = {-2 * margin, height};
  return *this;
}

Object& Object::Scaled(float factor) {
  scale = {factor, factor};
  // Unlike a change to `scale` alone, this also has the art rasterised to match.
  detail = factor;
  return *this;
}

Object& Object::Rotated(float degrees) {
  rotation = degrees;
  return *this;
}

Object& Object::Touchable() {
  touchable = true;
  return *this;
}

Object& Object::Hidden() {
  SetActive(false);
  return *this;
}

Vec2 Object::Size() const {
  // A stretch from 0 to 1 in a parent 100 wide, with a size of -40, gives 60. Where the anchors
  // meet on one axis only, the stretch there is zero and `size` counts alone.
  return anchorMin == anchorMax || !parent_ ? size : parent_->Size() * (anchorMax - anchorMin) + size;
}

Rect Object::LocalRect() const {
  const Vec2 extent = Size();
  return {-(extent * pivot), extent - extent * pivot};
}

Vec2 Object::AnchorPoint() const {
  // In the parent's own space, whose origin is the parent's pivot. Within a stretch, the object's
  // pivot picks the point.
  return parent_ ? parent_->LocalRect().At(anchorMin + (anchorMax - anchorMin) * pivot) : Vec2{};
}

Transform Object::ToParent() const {
  return Transform::Of(AnchorPoint() + position + pose.offset, rotation + pose.rotation, scale * pose.scale);
}

Transform Object::ToScreen() const { return parent_ ? parent_->ToScreen() * ToParent() : ToParent(); }

// Leaves out the object's own pose but includes those of its ancestors. SetScreenPosition is the
// exact counterpart, so reading and writing back never bakes a clip's offset into `position`.
Vec2 Object::ScreenPosition() const { return parent_ ? parent_->ToScreen()(AnchorPoint() + position) : position; }

void Object::SetScreenPosition(Vec2 point) {
  position = parent_ ? parent_->ToScreen().Inverse()(point) - AnchorPoint() : point;
}

void Object::Arrange() {
  // Children go first, so that a layout finds those below it already arranged. The index and the
  // fresh size keep the loop valid if a layout adds a child here.
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i]->activeSelf_) children_[i]->Arrange();
  }
  if (layout_ && layout_->Enabled()) Guarded([this] { layout_->Arrange(); });
}

std::vector<Ref<Object>> Object::ChildRefs() const {
  std::vector<Ref<Object>> refs;
  refs.reserve(children_.size());
  for (const auto& child : children_) refs.emplace_back(*child);
  return refs;
}

Object& Object::Child(std::string childName) {
  Object& child = *children_.emplace_back(std::make_unique<Object>(std::move(childName)));
  child.parent_ = this;
  // Copied without any callbacks, since a new object has no components to tell.
  child.active_ = active_;
  return child;
}

Object* Object::Find(std::string_view wanted) const {
  for (const auto& child : children_) {
    // Skips everything below a doomed object as well.
    if (child->doomed_) continue;
    if (child->name == wanted) return child.get();
    if (Object* found = child->Find(wanted)) return found;
  }
  return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::unique_ptr<Object> Object::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

void Object::SetParent(Object& parent, Keep keep) {
  // Without this the object would end up owning itself, cut off from the tree. It also stops the
  // root, which every object in the tree is within, from reaching Detach without a parent.
  if (parent.IsWithin(*this)) throw std::logic_error("\"" + name + "\" cannot be put inside itself");
  // Read before Detach, because it depends on the old parent.
  const Vec2 onScreen = ScreenPosition();
  std::unique_ptr<Object> self = Detach();
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
  if (keep == Keep::kScreenPosition) SetScreenPosition(onScreen);
  RefreshActive();
}

int Object::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  // Moving B from 1 to 3 in A B C D turns B C D into C D B, so the others keep their order.
  if (from < to) std::rotate(from, from + 1, to + 1);
  if (to < from) std::rotate(to, from, from + 1);
}

void Object::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

// The whole subtree changes first and is told afterwards, so a callback never sees it half way. Each component checks
// its own state again when its turn comes, since an earlier callback may have changed it.
void Object::RefreshActive() {
  std::vector<Component*> touched;
  SpreadActive(touched);
  if (!active_) {
    // Sequences stop before any OnDisable runs.
    for (Component* component : touched) component->StopSequences();
  }
  // All are woken before the first is enabled, so an OnEnable can count on its neighbours'
  // OnAwake.
  for (Component* component : touched) component->Wake();
  for (Component* component : touched) component->Refresh();
}

void Object::SpreadActive(std::vector<Component*>& touched) {
  const bool active = activeSelf_ && !dormant_ && (!parent_ || parent_->active_);
  // Nothing below can have changed either, since a child depends only on its own switches and on
  // this result.
  if (active == active_) return;
  active_ = active;
  for (const auto& component : components_) touched.push_back(component.get());
  for (const auto& child : children_) child->SpreadActive(touched);
}

void Object::Destroy() {
  if (!parent_) throw std::logic_error("the root cannot be destroyed");
  // However often it is called, the world is told once.
  if (!std::exchange(doomed_, true)) TheWorld().Doom(*this);
}

void Object::DestroyAfter(float gameSeconds) {
  // The wait belongs to a component of this object, so it ends if the object goes sooner, and it
  // runs on while the object is inactive.
  Add<Fuse>().AfterGameSeconds(gameSeconds, [this] { Destroy(); });
}

void Object::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

void Object::StopTweens() { Schedule().StopTweensOn(*this); }

bool Object::Retire() {
  dormant_ = true;
  RefreshActive();
  bool retiredAny = false;
  std::vector<Component*> all;
  CollectComponents(all);
  // Inactive components are retired too. A callback may add new ones after the list was taken, so
  // only an answer of false means that all those found were retired before.
  for (Component* component : all) retiredAny |= component->Retire();
  return retiredAny;
}

void Object::CollectComponents(std::vector<Component*>& all) const {
  for (const auto& component : components_) all.push_back(component.get());
  for (const auto& child : children_) child->CollectComponents(all);
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  // Wake and Refresh both read the owner, and Refresh needs the component awake. On an inactive
  // object neither does anything until RefreshActive reaches it.
  attached.owner_ = this;
  Index(attached);
  attached.Wake();
  attached.Refresh();
  return attached;
}

void Object::Index(Component& component) {
  // With several of a kind, the last one added counts.
  if (auto* graphic = dynamic_cast<Graphic*>(&component)) graphic_ = graphic;
  if (auto* canvas = dynamic_cast<Canvas*>(&component)) canvas_ = canvas;
  if (auto* layout = dynamic_cast<Layout*>(&component)) layout_ = layout;
}

void Object::Free(const Component& component) {
  const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
  const std::unique_ptr<Component> freed = std::move(*place);
  components_.erase(place);
  // The pointers may refer to the freed component, so they are found anew among the rest. It is
  // itself destroyed only on return, when the object is consistent again.
  graphic_ = nullptr;
  canvas_ = nullptr;
  layout_ = nullptr;
  for (const auto& remaining : components_) Index(*remaining);
}

Object& Instantiate(const Template& recipe, Object& parent) { return TheWorld().Instantiate(recipe, parent); }

Object& Instantiate(const Template& recipe) { return Instantiate(recipe, Scenes().Active()); }

Object& Root() { return TheWorld().Root(); }

}  // namespace engine
