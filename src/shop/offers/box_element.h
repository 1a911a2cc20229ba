// One cell of a row of boxes.
#pragma once

#include "engine/motion/animator.h"
#include "engine/ui/controls.h"

namespace shop {

// What the cells of one row share.
struct BoxContext {
  int SelectedIndex = -1;
  std::function<void(int)> OnCellClicked;
};

class BoxElement : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Object> buyBtn, soldMark;
  int Index = -1;
  std::shared_ptr<BoxContext> Context;
  float currentPosition = 0;

  // Holds the pose of that place in the row, from 0 at its left end to 1 at its right.
  void UpdatePosition(float position);
  void SetVisible(bool visible) { Owner().SetActive(visible); }
  bool IsVisible() const { return Owner().ActiveSelf(); }
  void SetSold(bool sold);

 private:
  void OnStart() override;
};

}  // namespace shop
