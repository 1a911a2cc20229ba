// A wheel of equal sectors with unequal chances. No scene has one.
#pragma once

#include "engine/event.h"
#include "engine/scene/object.h"

namespace shell {

class FortuneWheelManager : public engine::Component {
 public:
  std::vector<int> RewardChance;  // for each sector, the percentages up to and including its own
  engine::Ref<engine::Object> Circle;
  int Result = 0;
  engine::Event<int /*result*/> Complete;

  int NumberOfReward() const { return static_cast<int>(RewardChance.size()); }
  // A roll above every threshold goes to the last sector. Without sectors nothing happens.
  void TurnWheel();

 private:
  void OnUpdate() override;

  float startAngle_ = 0, finalAngle_ = 0, rotationTime_ = 0;
  bool started_ = false;
};

}  // namespace shell
