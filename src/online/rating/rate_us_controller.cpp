/*
 * Runs the rating pop-up and the feedback pop-up that can follow it. A tap on a star sets
 * currentStar_ and reveals one of two buttons; that button saves the rating and leads to the store
 * page or to feedback. Both routes end in OnHide, which also arranges for the starter pack icon to
 * appear in the top bar.
 */
#include "online/rating/rate_us_controller.h"

#include "data/data_controller.h"
#include "engine/localisation.h"
#include "engine/services.h"
#include "shell/kit/motion.h"
#include "shell/panels/links.h"
#include "shell/top_bar/top_bar_controller.h"
#include "shop/offers/starter_pack_icon.h"

namespace online {
namespace {

constexpr std::string_view kRatingKey = "rating";
constexpr int kStarterIconLevel = 4;
constexpr double kStarterIconDelay = 0.45;

}  // namespace

void RateUsController::Spawn(engine::Object& parent, bool forceSpawn) {
  if (forceSpawn || engine::Prefs().GetInt(kRatingKey) < kBestRating) engine::Instantiate(kRateUsPanel, parent);
}

void RateUsController::OnStart() {
  star->Play("StarFlash");
  OnShow(shell::PanelType::RateUsController);
}

void RateUsController::OnClickStar(int rating) {
  currentStar_ = rating;
  // Ratings count from 1 and indices from 0, so a rating of 3 colours stars 0 to 2 and greys 3 and
  // 4.
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->grey = i >= rating;
  goBtn->SetActive(rating == kBestRating);
  feedBackBtn->SetActive(rating < kBestRating);
  star->Play("StarIdle");
}

void RateUsController::OnClickContinue() {
  engine::Prefs().SetInt(kRatingKey, currentStar_);
  engine::Prefs().Save();
  currentStar_ < kBestRating ? OnClick4Stars() : OnClick5Stars();
}

void RateUsController::OnClick5Stars() {
  engine::Prefs().SetInt(kRatingKey, kBestRating);
  engine::Prefs().Save();
  engine::Platform().links.Open(shell::kStorePage);
  OnHide();
}

void RateUsController::OnClick4Stars() {
  // The pop-up goes under this panel's parent, because the panel itself is dismissed next.
  FeedbackController::Spawn(*Owner().Parent());
  OnHide();
}

void RateUsController::OnHide() {
  if (!kit::Dismiss(*this)) return;
  BasePanel::OnHide();
  AfterGameSeconds(kStarterIconDelay, [] {
    // Level and offer are read once the delay is over, and the lambda captures nothing, so it does
    // not need the panel by then.
    if (data::Hub().Level() != kStarterIconLevel || !shop::StarterPackIcon::IsStarterPackActive()) return;
    const auto bar = engine::Find<shell::TopBarController>();
    if (bar && bar->goStarterPackIcon) bar->goStarterPackIcon->SetActive(true);
  });
}

void FeedbackController::Spawn(engine::Object& parent) { engine::Instantiate(kFeedbackPanel, parent); }

void FeedbackController::OnClickSendEmail() {
  engine::Platform().links.Open(shell::FeedbackMail("###", engine::Translate("setting_contactus_detail")));
  OnClickClose();
}

void FeedbackController::OnClickClose() { kit::Dismiss(*this); }

}  // namespace online
