// The skin chooser: a row for each renovated skin of one piece. Any skin can be previewed, an owned one applied and a
// locked one bought. Closing it puts the applied skin back.
#pragma once

#include "core/message.h"
#include "restaurant/scene/canvas_states.h"

namespace restaurant {

class DecorationSkinPanel : public CanvasState, public core::IMessageHandle {
 public:
  DecorationSkinPanel() : CanvasState(185, 320) {}

  engine::Ref<engine::Object> content, applyBtn;
  engine::Template skinElement;
  // Offers the starter pack when the panel is next left with no story or prompt due.
  bool callBackWhenClose = false;

  // `shouldBackDecoration` leads back to decoration mode instead of the menu.
  void Init(int furnitureId, bool shouldBackDecoration);
  void ReInit();
  void Handle(const core::Message& message) override;
  void OnClickApplyBtn();
  void OnClickCloseBtn();
  void ApplySkin();
  void CheckTutorial();

 private:
  void OnEnable() override;
  void OnDisable() override;
  bool CanApply() const;
  void Leave();

  int furnitureId_ = 0;
  int skin_ = 0;  // the one being previewed
  bool shouldBackDecoration_ = false;
};

}  // namespace restaurant
