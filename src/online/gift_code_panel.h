// Redeems a gift code at the back end. A gift is granted whole or not at all, even if the panel has been closed by the
// time it arrives: the server has spent the code by then.
#pragma once

#include "data/records/pack.h"
#include "engine/scene/state_machine.h"
#include "engine/ui/controls.h"

namespace online {

class GiftCodePanel : public engine::Component {
 public:
  engine::Ref<engine::StateMachine> stateMachine;
  engine::Ref<engine::Object> waitingState, failState;
  engine::Ref<engine::Button> redeemBtn;
  engine::Ref<engine::Label> failMessage;
  engine::Ref<engine::TextField> inputField;

  void OnClickRedeem();
  static void OnRedeemSuccess(const engine::Ref<GiftCodePanel>& panel, const data::Pack& pack);
  void OnRedeemFailed(std::string_view message);
  void OnClickClose();

 private:
  void OnStart() override { RefreshButton(); }
  void OnUpdate() override;
  bool CanRedeem() const;
  void RefreshButton();

  double timeStamp_ = 0;
};

// In gift_code_view.cpp.
extern const engine::Template kGiftCodePanel;

}  // namespace online
