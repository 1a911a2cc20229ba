/*
 * Small components that copy their settings to a canvas, sorters or a label when they are enabled
 * or started.
 */
#include "shell/screen/small_widgets.h"

#include "engine/graphics/label.h"
#include "engine/scene/camera.h"
#include "engine/services.h"

namespace shell {
namespace {

// A name other than these two, misspelt ones included, gives the default layer.
engine::SortingLayer LayerNamed(std::string_view name) {
  if (name == "Background") return engine::SortingLayer::kBackground;
  return name == "Overlay" ? engine::SortingLayer::kOverlay : engine::SortingLayer::kDefault;
}

}  // namespace

void CanvasCameraAssign::OnEnable() {
  engine::Canvas& canvas = *Owner().Get<engine::Canvas>();
  canvas.planeDistance = static_cast<float>(planeDistance);
  // The plane distance is set either way; only layer and order depend on the flag.
  if (!shouldOverrideSorting) return;
  canvas.layer = LayerNamed(sortingLayerName);
  canvas.order = sortingOrder;
}

void CameraSortingAxis::OnEnable() {
  // Reaches the sorters present at this moment; one added later keeps its own axis until the next
  // enabling.
  for (const auto& sorter : Owner().GetAllInChildren<engine::DepthSorter>()) sorter->axis = renderAxis;
}

void VersionText::OnStart() { Owner().Get<engine::Label>()->SetText(fmt::format("Ver {}", engine::AppVersion())); }

}  // namespace shell
