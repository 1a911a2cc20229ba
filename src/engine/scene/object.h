// A node of the scene tree: a named rectangle that owns its children and components. Later children draw on top.
// The chainable setters let a view be written as a list of statements:
//
//   Object& title = panel.Child("Title").Anchored(kTop).At(0, 80).Sized(600, 120);
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace engine {

class Canvas;
class Graphic;
class Layout;

// What keyframed animation adds on top of an object's own place, so that clips and tweens never fight.
struct Pose {
  Vec2 offset;
  Vec2 scale{1, 1};
  float rotation = 0;
  float alpha = 1;
  float restAlpha = 1;  // what `alpha` goes back to when a clip lets go of it
};

class Object final : public Tracked {
 public:
  explicit Object(std::string objectName);
  ~Object() override;

  std::string name;

  // The anchors mark a point or a stretch of the parent's rectangle. `position` is the pivot's distance from them and
  // `size` is added to the stretch.
  Vec2 anchorMin = kCentre, anchorMax = kCentre, pivot = kCentre;
  Vec2 position, size;
  Vec2 scale{1, 1};
  float rotation = 0;  // degrees, clockwise
  float alpha = 1;     // fades the children too
  Pose pose;
  // Art below is rasterised this much finer. Set it for a lasting scale; passing ones need none.
  float detail = 1;

  bool touchable = false;       // its rectangle catches fingers
  bool pointerThrough = false;  // fingers pass through it and its children
  bool interactable = true;     // when false, it and its children still catch fingers but do nothing
  bool clipsChildren = false;
  bool ignoresLayout = false;

  Object& At(Vec2 point);
  Object& At(auto x, auto y) { return At(Vec2{x, y}); }
  Object& Sized(Vec2 extent);
  Object& Sized(auto width, auto height) { return Sized(Vec2{width, height}); }
  Object& Anchored(Vec2 anchor);
  Object& Pivoted(Vec2 point);
  // Anchor and pivot together: hangs from that edge or corner of the parent.
  Object& Pinned(Vec2 place) { return Anchored(place).Pivoted(place); }
  // Fills the parent, less the margins.
  Object& Stretched(float left, float top, float right, float bottom);
  Object& Stretched(float margin = 0) { return Stretched(margin, margin, margin, margin); }
  // As wide as the parent less a margin each side, hanging from `edge` (kTop, kCentre or kBottom).
  Object& Spanning(Vec2 edge, float height, float margin = 0);
  Object& Scaled(float factor);
  Object& Rotated(float degrees);
  Object& Touchable();
  Object& Hidden();

  Vec2 Size() const;
  // The rectangle in the object's own space, whose origin is the pivot.
  Rect LocalRect() const;
  Transform ToParent() const;
  Transform ToScreen() const;
  Vec2 ScreenPosition() const;
  void SetScreenPosition(Vec2 point);
  Rect ScreenRect() const { return ToScreen().Bounds(LocalRect()); }
  // Runs the layouts below now instead of at the end of the frame.
  void Arrange();

  Object* Parent() const { return parent_; }
  // Adding, removing or moving children spoils a loop over this list: loop over ChildRefs() for that.
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  std::vector<Ref<Object>> ChildRefs() const;
  Object& Child(std::string childName);
  // The first object of that name anywhere below, active or not.
  Object* Find(std::string_view wanted) const;
  bool IsWithin(const Object& ancestor) const;
  enum class Keep { kLocalPosition, kScreenPosition };
  void SetParent(Object& parent, Keep keep = Keep::kScreenPosition);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  bool ActiveSelf() const { return activeSelf_; }
  // Active itself, with every ancestor active.
  bool Active() const { return active_; }
  void SetActive(bool active);

  // It lives to the end of the frame, but searches no longer find it.
  void Destroy();
  void DestroyAfter(float gameSeconds);
  void DestroyChildren();
  bool Doomed() const { return doomed_; }
  void StopTweens();

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  // T may be a component class or an interface. Each answers empty when there is none.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> GetInParents() const {
    Ref<T> found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  // These two look at this object and the active objects below it.
  template <class T>
  Ref<T> GetInChildren() const {
    Ref<T> found = Get<T>();
    for (size_t i = 0; !found && i < children_.size(); ++i) {
      if (children_[i]->Searchable()) found = children_[i]->GetInChildren<T>();
    }
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  Graphic* OwnGraphic() const { return graphic_; }
  Canvas* OwnCanvas() const { return canvas_; }

 private:
  friend class World;

  Component& Attach(std::unique_ptr<Component> component);
  void Index(Component& component);
  void Free(const Component& component);
  void CollectComponents(std::vector<Component*>& all) const;
  std::unique_ptr<Object> Detach();
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& touched);
  // Answers whether anything was left to retire.
  bool Retire();
  Vec2 AnchorPoint() const;
  bool Searchable() const { return activeSelf_ && !doomed_; }

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
    for (const auto& child : children_) {
      if (child->Searchable()) child->Collect(found);
    }
  }

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  // The components that every frame asks for, found once.
  Graphic* graphic_ = nullptr;
  Canvas* canvas_ = nullptr;
  Layout* layout_ = nullptr;
  bool activeSelf_ = true, active_ = false, doomed_ = false;
  bool dormant_ = false;  // being built or being destroyed
};

// A recipe for an object: `build` adds the components and children. Nothing wakes until it has returned.
struct Template {
  std::string name;
  std::function<void(Object&)> build;
};

Object& Instantiate(const Template& recipe, Object& parent);
// At the top of the active scene.
Object& Instantiate(const Template& recipe);

// The top of the whole tree, as large as the screen.
Object& Root();

// The first component of a type on any active object, in any scene.
template <class T>
Ref<T> Find() {
  return Root().GetInChildren<T>();
}

template <class T>
std::vector<Ref<T>> FindAll() {
  return Root().GetAllInChildren<T>();
}

}  // namespace engine
