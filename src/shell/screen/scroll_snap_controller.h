// Glides a horizontal list to one of its entries, until it is near or the player takes hold of it.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace shell {

class ScrollSnapController : public engine::Component {
 public:
  engine::Ref<engine::Object> panel;    // what moves
  engine::Ref<engine::Object> content;  // the parent of the entries
  engine::Ref<engine::Object> center;
  std::vector<float> distance;  // of each entry from `center`, across the screen
  bool dragging = false;
  int minGoNum = 0;  // the entry to glide to
  bool ForceToMove = false;

  // Measures the entries. Call it again when they change.
  void ReDstance();
  // With an unknown name it glides to the entry chosen last.
  void MoveToObject(std::string_view objName);
  void StarDrag();
  void EndDrag() { dragging = false; }

 private:
  void OnStart() override { ReDstance(); }
  void OnUpdate() override;
  void LerpToGo(float pos);

  std::vector<engine::Ref<engine::Object>> gOs_;
  std::vector<int> goDistance_;
};

}  // namespace shell
