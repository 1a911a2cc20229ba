// Asks for a rating. Five stars lead to the store page, fewer to the feedback pop-up.
#pragma once

#include "engine/graphics/image.h"
#include "engine/motion/animator.h"
#include "shell/panels/base_panel.h"

namespace online {

class RateUsController : public shell::BasePanel {
 public:
  static constexpr int kBestRating = 5;

  std::vector<engine::Ref<engine::Image>> stars;
  engine::Ref<engine::Object> goBtn, feedBackBtn;
  engine::Ref<engine::Animator> star;  // of the whole row

  // Unless forced, a player who has given five stars is not asked again.
  static void Spawn(engine::Object& parent, bool forceSpawn);

  void OnClickStar(int rating);
  void OnClick5Stars();
  // Stores no rating.
  void OnClick4Stars();
  void OnClickContinue();
  void OnClickClose() { OnHide(); }
  void OnHide() override;

 private:
  void OnStart() override;

  int currentStar_ = 0;
};

// Offers to write to us.
class FeedbackController : public engine::Component {
 public:
  static void Spawn(engine::Object& parent);

  void OnClickSendEmail();
  void OnClickClose();
};

// In rate_us_view.cpp.
extern const engine::Template kRateUsPanel, kFeedbackPanel;

}  // namespace online
