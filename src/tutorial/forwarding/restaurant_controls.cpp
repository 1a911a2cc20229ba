/*
 * Carries out the taps and the opening cues of tutorial steps set in the restaurant. Button taps
 * go to the component found in the scene, skin changes go out as messages, and the chef and camera
 * are steered once, in OnStart. Two of the tap handlers also log the tap after passing it on.
 */
#include "tutorial/forwarding/restaurant_controls.h"

#include "core/message_manager.h"
#include "online/firebase_service_controller.h"
#include "restaurant/camera/camera_furniture_focus.h"
#include "restaurant/characters/character_ai.h"
#include "restaurant/decoration/decoration_data_controller.h"
#include "restaurant/decoration/decoration_item.h"
#include "restaurant/scene/main_menu_state.h"
#include "shell/top_bar/top_bar_controller.h"
#include "tutorial/forwarding/progress_controls.h"

namespace tutorial {

using core::KeshMessageType;
using namespace restaurant;

engine::Ref<DecorationItem> FindFurniture(int id) {
  for (const auto& piece : engine::FindAll<DecorationItem>()) {
    if (piece->id == id) return piece;
  }
  return nullptr;
}

void MainMenuTutorial::OnStart() { Forward(&MainMenuState::RefreshDecorationBtn); }

void MainMenuTutorial::OnClickPlayBtn() {
  Forward(&MainMenuState::OnClickStartBtn);
  // With TutorialStep at 2 the event is logged; at the default 0 the tap only starts play. The log
  // does not depend on whether a MainMenuState was found.
  if (TutorialStep == kFirstReturn) online::CloudService().LogUserGuideByStep("n7_backmerge_level2");
}

void MainMenuTutorial::OnClickDecorationBtn() { Forward(&MainMenuState::OnClickDecorationBtn); }

void RenovateBtnTutorial::OnClickRenovate() {
  if (const auto piece = FindFurniture(furnitureId)) piece->OnClickRenovateBtn();
}

void DecorationSkinTutorial::OnClickSkin() {
  core::Send(KeshMessageType::OnChangeFurnitureSkin, furnitureId, skin, false, false);
}

void FocusFurnitureTutorial::OnStart() {
  // The same message as in OnClickSkin, with kNoNewSkin in the place of a skin; the two argument
  // lists have to stay alike.
  core::Send(KeshMessageType::OnChangeFurnitureSkin, funitureId, kNoNewSkin, false, false);
}

void SetCharacterTargetTutorial::OnStart() {
  if (const auto chef = engine::Find<CharacterAI>()) chef->Focus(characterTarget);
}

void SetTargetCamera::OnStart() {
  if (const auto camera = engine::Find<CameraFurnitureFocus>()) camera->FocusPosition(targetPos);
}

void InstructionTaskTutorial::OnClickTaskBtn() {
  // The camera was already sent to targetPos by the inherited OnStart, so the tap only has to
  // press the level button.
  Forward(&shell::TopBarController::OnClickLevelBtn);
  online::CloudService().LogUserGuideByStep("2_click_renovate");
}

void ShowRes2Tutorial::OnStart() { Forward(&CharacterAI::OnDisplayCharacterOnTaskPos); }

}  // namespace tutorial
