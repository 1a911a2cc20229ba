/*
 * Runs the skin chooser for one piece, where a look is previewed and then applied or dropped. Init
 * stores the piece and ReInit builds the rows from its saved state. A preview arrives as
 * OnChangeFurnitureSkin, the message the furniture itself follows, and updates skin_ and the apply
 * button. Both buttons go through Leave and then CheckTutorial.
 */
#include "restaurant/decoration/decoration_skin_panel.h"

#include "core/message_manager.h"
#include "data/data_controller.h"
#include "restaurant/decoration/decoration_data_controller.h"
#include "restaurant/decoration/skin_element.h"
#include "restaurant/scene/main_menu_state.h"
#include "shop/offers/starter_pack_icon.h"

namespace restaurant {

using core::KeshMessageType;
using data::Hub;

namespace {

constexpr int kLastPieceOfCafe = 109, kPieceBeforeRating = 113;
constexpr std::string_view kRatingAsked = "ShowRateUsPrefab";

}  // namespace

void DecorationSkinPanel::OnEnable() {
  core::Subscribe(KeshMessageType::OnBannerStateChange, *this);
  core::Subscribe(KeshMessageType::OnChangeFurnitureSkin, *this);
  FollowBanner();
}

void DecorationSkinPanel::OnDisable() {
  content->DestroyChildren();
  // Tells the pieces to drop their focus and hide their renovate bubbles.
  core::Send(KeshMessageType::OnDecorationStateDisable);
  core::Unsubscribe(KeshMessageType::OnBannerStateChange, *this);
  core::Unsubscribe(KeshMessageType::OnChangeFurnitureSkin, *this);
}

void DecorationSkinPanel::Init(int furnitureId, bool shouldBackDecoration) {
  furnitureId_ = furnitureId;
  shouldBackDecoration_ = shouldBackDecoration;
  ReInit();
}

void DecorationSkinPanel::ReInit() {
  content->DestroyChildren();
  const data::DecorationState* state = Decorations().GetDecorationState(furnitureId_);
  skin_ = state ? state->Skin() : 0;
  // Skin 0 is the worn look and gets no row. Without a saved state the tray stays empty.
  for (int skin = 1; state && skin < std::ssize(state->skins); ++skin)
    SkinElement::Spawn(skinElement, furnitureId_, skin, *content);
  applyBtn->SetActive(skin_ != 0);
}

void DecorationSkinPanel::Handle(const core::Message& message) {
  if (message.type == KeshMessageType::OnBannerStateChange) return OnBannerAdsStateChange(message.Bool(0));
  // Only two types are subscribed, so this is a change of skin. One for another piece leaves the
  // preview alone.
  if (message.Int(0) == furnitureId_) skin_ = message.Int(1);
  applyBtn->SetActive(CanApply());
}

bool DecorationSkinPanel::CanApply() const {
  const data::DecorationState* state = Decorations().GetDecorationState(furnitureId_);
  return state && state->CanApplySkin(skin_);
}

void DecorationSkinPanel::OnClickApplyBtn() {
  ApplySkin();
  CheckTutorial();
}

void DecorationSkinPanel::ApplySkin() {
  if (CanApply()) Decorations().SetDecorationSkin(furnitureId_, skin_, false);
  // Read before Leave, which resets shouldBackDecoration_.
  const bool toMenu = !shouldBackDecoration_;
  Leave();
  if (!toMenu) return;
  if (Hub().IsFinishAllTask && !Hub().ListGameCurrentTasks.empty()) Decorations().FocusTask();
  // Cleared only on the way to the menu, so a return to decoration mode leaves the flag standing.
  Hub().IsFinishAllTask = false;
}

void DecorationSkinPanel::OnClickCloseBtn() {
  // Makes the piece go back to its saved skin, which ends an unapplied preview.
  core::Send(KeshMessageType::OnChangeFurnitureSkin, furnitureId_, kNoNewSkin, false, false);
  Leave();
  CheckTutorial();
}

void DecorationSkinPanel::Leave() {
  ChangeState(std::exchange(shouldBackDecoration_, false) ? kMenuDecorationState : kMainMenuState);
}

void DecorationSkinPanel::CheckTutorial() {
  // At most one branch runs. When a story or the rating comes first, callBackWhenClose stays set
  // and the offer waits for a later close.
  if (furnitureId_ == kLastPieceOfCafe) {
    if (const auto menu = engine::Find<MainMenuState>()) menu->CheckShowStory_OpenRes2();
  } else if (furnitureId_ == kPieceBeforeRating && !Hub().IsDoneTutorial(kRatingAsked)) {
    Hub().AddDoneTutorial(kRatingAsked);
    if (const auto menu = engine::Find<MainMenuState>()) menu->ShowRateUsPrefab();
  } else if (std::exchange(callBackWhenClose, false)) {
    shop::OpenPackOnOffer();
  }
}

}  // namespace restaurant
