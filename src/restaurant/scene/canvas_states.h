// The restaurant's interface is a state machine on the object "MainCanvas". These are its states.
#pragma once

#include "engine/scene/state_machine.h"

namespace restaurant {

inline constexpr std::string_view kMainCanvas = "MainCanvas";
inline constexpr std::string_view kMainMenuState = "MainMenuState";
inline constexpr std::string_view kMenuDecorationState = "MenuDecorationState";
inline constexpr std::string_view kDecorationSkinState = "DecorationSkinState";

// Throws when the restaurant is not loaded.
engine::StateMachine& MainCanvasStates();

// A state with controls along the bottom of the screen, which make way for the banner.
class CanvasState : public engine::State {
 public:
  std::vector<engine::Ref<engine::Object>> bottomRegions;

  void OnBannerAdsStateChange(bool bannerState);

 protected:
  // How far above the bottom edge the regions stand.
  CanvasState(float withoutBanner, float withBanner) : withoutBanner_(withoutBanner), withBanner_(withBanner) {}

  void FollowBanner();

 private:
  float withoutBanner_, withBanner_;
};

}  // namespace restaurant
