// One skin in the skin chooser: its picture previews it, and its button buys it while it is locked.
#pragma once

#include "core/message.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"

namespace restaurant {

class SkinElement : public engine::Component, public core::IMessageHandle {
 public:
  int furnitureId = 0, skin = 0;
  engine::Ref<engine::Label> txtCost;
  engine::Ref<engine::Image> skinIcon;
  engine::Ref<engine::Object> btnUnlock, focusFrame, lockIcon;

  static SkinElement& Spawn(const engine::Template& row, int furnitureId, int skin, engine::Object& parent);

  void SetUpData();
  void SetButtonBuy();
  void OnClick();
  void OnBtnBuySkinClick();
  void Handle(const core::Message& message) override;

 private:
  void OnStart() override;
  void OnDestroy() override;
  bool Owned() const;
  int Price() const;
  void Buy();
};

}  // namespace restaurant
