#include "restaurant/scene/menu_decoration_state.h"

#include "core/message_manager.h"
#include "restaurant/daily/daily_missions_controller.h"

namespace restaurant {

using core::KeshMessageType;

void MenuDecorationState::OnEnable() {
  FollowBanner();
  core::Subscribe(KeshMessageType::OnBannerStateChange, *this);
  core::Send(KeshMessageType::OnDecorationStateEnable);
}

void MenuDecorationState::OnDisable() {
  core::Unsubscribe(KeshMessageType::OnBannerStateChange, *this);
  core::Send(KeshMessageType::OnDecorationStateDisable);
}

void MenuDecorationState::OnClickMenuBtn() {
  ChangeState(kMainMenuState);
  Missions().CheckNotification();
}

}  // namespace restaurant
