/*
 * Builds the pop-up for a newly made item and fills it in. Build lays out the picture, texts,
 * reward row and claim button, and puts the panel and a RewardPanelController on one object; the
 * panel shows the item, while the controller gets the rewards and handles the button. The texts
 * and the picture start empty, so SetUpData has to run once the template is instantiated.
 */
#include "restaurant/level/discovery_rewards_panel.h"

#include "core/audio/audio_controller.h"
#include "data/data_controller.h"
#include "shell/kit/popup.h"
#include "shell/rewards/reward_panel_controller.h"
#include "shell/rewards/reward_panel_view.h"
#include "shell/widgets/display_item.h"

namespace restaurant {
namespace {

using engine::Object;
using shell::RewardPanelController;

void Build(Object& root) {
  auto& panel = root.Add<DiscoveryRewardsPanel>();
  auto& rewards = root.Add<RewardPanelController>();
  Object& frame = kit::MakeOverlay(root);
  Object& column = kit::Column(frame, 24);
  kit::Ribbon(column, "txt_discovery_title", kit::Tone::kRed, 680);

  Object& stage = column.Child("Stage").Sized(900, 440);
  kit::Shine(stage, 720);
  panel.imgIcon = kit::Picture(stage, "", {340, 340});
  kit::Bob(panel.imgIcon->Owner());
  panel.txtItemName = kit::Text(column, "", kit::kAmount, {940, 96}).Named("ItemName");
  panel.txtItemDes = kit::Text(column, "", kit::kOutlined.Sized(40).Wrapped(), {880, 130}).Named("ItemDescription");

  rewards.Is1Row = true;
  rewards.rewardParents = {shell::RewardRow(column)};
  column.Child("Gap").Sized(0, 10);
  kit::Button(column, "OnClickClose", {rewards, &RewardPanelController::OnClickClose}, kit::Tone::kGreen, "txt_claim",
              {420, 140});
  kit::Confetti(frame);
}

}  // namespace

const engine::Template kDiscoveryRewardsPanel{"DiscoveryRewardsPanel", Build};

void DiscoveryRewardsPanel::SetUpData(const std::string& ItemID, int Level) {
  core::PlaySound("sfx_lv_up_available");
  txtItemName->SetKey("name_" + ItemID);
  txtItemDes->SetKey("Info_" + ItemID);
  imgIcon->SetPicture(shell::IconName(ItemID));
  const data::DiscoveryReward* row = data::Hub().GetDiscoveryReward(Level);
  // A level with no reward row passes on an empty list. Get finds the controller because Build
  // added it to the same object.
  Owner().Get<RewardPanelController>()->SetUpData(row ? row->Rewards : data::KeyValues());
}

}  // namespace restaurant
