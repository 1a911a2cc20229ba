/*
 * Builds the card and the panel that the reward controller instantiates, and hands their parts to
 * the components' fields. Texts and pictures that depend on the reward start out empty and are
 * filled by RewardElement when it starts.
 */
#include "shell/rewards/reward_panel_view.h"

#include "core/audio/sound_triggers.h"
#include "shell/kit/popup.h"
#include "shell/rewards/reward_panel_controller.h"

namespace shell {
namespace {

using namespace engine;

constexpr Vec2 kCardSize{250, 280};
constexpr int kRows = 4;

void BuildCard(Object& root) {
  RewardElement& card = root.Sized(kCardSize).Add<RewardElement>();
  kit::Card(root, kCardSize);
  card.effect = kit::Shine(root, 270).At(0, -34);
  card.rewardIcon = kit::Picture(root, "", {170, 170}).At(0, -34);
  card.rewardAmount = kit::Text(root, "", kit::kAmount.Sized(58), {220, 70}).Named("Amount").At(0, 84);
}

void BuildPanel(Object& root) {
  RewardPanelController& panel = root.Add<RewardPanelController>();
  root.Add<core::AutoPlaySound>("sfx_reward");
  Object& frame = kit::MakeOverlay(root);
  kit::Shine(frame, 1300).alpha = 0.55f;

  Object& column = kit::Column(frame, 28);
  kit::Ribbon(column, "txt_reward_title");
  column.Child("Gap").Sized(0, 20);
  // The order of creation is the order of filling: at three cards a row, the first nine cards take
  // the upper three rows and the last row takes all the rest.
  for (int i = 0; i < kRows; ++i) panel.rewardParents.emplace_back(RewardRow(column));
  column.Child("Gap").Sized(0, 10);
  kit::Button(column, "OnClickClose", {panel, &RewardPanelController::OnClickClose}, kit::Tone::kGreen, "txt_claim",
              {420, 140});
  kit::Confetti(frame);
}

}  // namespace

const Template kRewardCard{"RewardCard", BuildCard};
const Template kRewardPanel{"RewardPanel", BuildPanel};

// Fixes the height to that of a card and leaves the width at 0.
Object& RewardRow(Object& parent) { return kit::Row(parent, 28, {0, kCardSize.y}); }

}  // namespace shell
