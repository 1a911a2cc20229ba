/*
 * Walks the object tree and lists what can be seen or touched, sorted from back to front. Each
 * Visit gets its parent's placement by value, so what it changes reaches its children but not its
 * siblings.
 */
#include "engine/graphics/stacking.h"

namespace engine {
namespace {

struct Walk {
  Gather what;
  Rect screen;
  std::vector<Placed>& stack;
  int canvases = 0;

  void Visit(Object& object, Placed here) {
    here.alpha *= object.alpha * object.pose.alpha;
    // Either test skips the whole subtree, and a touch walk does not care about alpha.
    if (what == Gather::kVisible ? here.alpha <= 0 : object.pointerThrough) return;
    here.object = &object;
    here.toScreen = here.toScreen * object.ToParent();
    here.detail *= object.detail;
    if (const Canvas* canvas = object.OwnCanvas(); canvas && canvas->Enabled()) {
      here.layer = canvas->layer;
      here.order = canvas->order;
      here.nearness = -canvas->planeDistance;
      here.canvasIndex = ++canvases;
      // A canvas starts again from the full screen, free of its ancestors' clips.
      here.clip = screen;
    }
    if (what == Gather::kVisible ? object.OwnGraphic() && object.OwnGraphic()->Enabled() : object.touchable) {
      here.index = static_cast<int>(stack.size());
      stack.push_back(here);
    }
    if (object.clipsChildren) here.clip = here.clip.Intersection(here.toScreen.Bounds(object.LocalRect()));
    for (const auto& child : object.Children()) {
      if (child->Active()) Visit(*child, here);
    }
  }
};

}  // namespace

void StackUp(Object& root, Gather what, std::vector<Placed>& stack) {
  stack.clear();
  const Rect screen = root.LocalRect();
  Walk{what, screen, stack}.Visit(root, {.clip = screen, .alpha = 1, .detail = 1, .layer = SortingLayer::kDefault});
  // Index comes last, so within a canvas a parent lies behind its children.
  std::ranges::sort(stack, {},
                    [](const Placed& p) { return std::tie(p.layer, p.order, p.nearness, p.canvasIndex, p.index); });
}

}  // namespace engine
