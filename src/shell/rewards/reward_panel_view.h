// How the reward pop-up and its cards look.
#pragma once

#include "engine/scene/object.h"

namespace shell {

extern const engine::Template kRewardPanel;
extern const engine::Template kRewardCard;

// A row of cards, for a pop-up that carries a RewardPanelController of its own.
engine::Object& RewardRow(engine::Object& parent);

}  // namespace shell
