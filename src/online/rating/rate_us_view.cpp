/*
 * Builds the two pop-ups and wires them to their controllers. Each builder adds its controller
 * first, because the button callbacks refer to it, then fills a column from top to bottom. The
 * rating builder also hands the stars, the animator and both answer buttons to the controller,
 * whose OnClickStar works on them.
 */
#include "online/rating/rate_us_controller.h"
#include "shell/kit/popup.h"

namespace online {
namespace {

using namespace engine;
using kit::Tone;

constexpr float kWidth = 780;
constexpr Vec2 kWideButton{560, 130};

void BuildStars(Object& column, RateUsController& panel) {
  Object& row = kit::Row(column, 12, {kWidth, 150});
  Clip wave(2);
  for (int rating = 1; rating <= RateUsController::kBestRating; ++rating) {
    const std::string name = "OnClickStar" + std::to_string(rating);
    Object& star =
        kit::PictureButton(row, name, {panel, [&panel, rating] { panel.OnClickStar(rating); }}, "icon_Exp", {134, 134});
    // Pushed in rating order, since OnClickStar takes index i for rating i + 1.
    panel.stars.push_back(star.Get<Image>());
    panel.stars.back()->grey = true;
    // Star 1 starts at 0.14, peaks at 0.30 and is back at 0.50; star 2 starts at 0.28, so the
    // swellings overlap.
    const float start = 0.14f * static_cast<float>(rating);
    wave.Key(name, Channel::kScale, {{start, 1}, {start + 0.16f, 1.22f}, {start + 0.36f, 1}});
  }
  // StarIdle has no keys; OnClickStar plays it in place of the wave.
  panel.star = row.Add<Animator>().Add("StarFlash", wave.Looping()).Add("StarIdle", Clip());
}

void BuildRateUs(Object& root) {
  using Panel = RateUsController;
  Panel& panel = root.Add<Panel>();
  Object& column =
      kit::FitToColumn(kit::MakePopup(root, {"txt_rate_title", {kWidth, 0}, {panel, &Panel::OnClickClose}}), 18);
  kit::Emblem(column, "portrait_lirra", 330);
  kit::Text(column, "txt_rate_question", kit::kBody.Sized(42), {kWidth - 40, 120});
  BuildStars(column, panel);

  // The two buttons share one place, which keeps its room while neither shows.
  Object& place = column.Child("Answer").Sized(kWideButton);
  kit::Text(place, "txt_rate_hint", kit::kNote, kWideButton * 0.8f);
  // Bound past OnClickContinue, so OnClick5Stars has to store the rating itself.
  panel.goBtn =
      kit::Button(place, "OnClick5Stars", {panel, &Panel::OnClick5Stars}, Tone::kGreen, "txt_rate_store", kWideButton)
          .Hidden();
  panel.feedBackBtn = kit::Button(place, "OnClickContinue", {panel, &Panel::OnClickContinue}, Tone::kOrange,
                                  "txt_continue", kWideButton)
                          .Hidden();
}

void BuildFeedback(Object& root) {
  using Panel = FeedbackController;
  Panel& panel = root.Add<Panel>();
  Object& column =
      kit::FitToColumn(kit::MakePopup(root, {"txt_feedback_title", {kWidth, 0}, {panel, &Panel::OnClickClose}}), 22);
  kit::Emblem(column, kit::Glyph("💌"));
  kit::Text(column, "txt_feedback_question", kit::kBody.Sized(42), {kWidth - 40, 170});
  kit::Button(column, "OnClickSendEmail", {panel, &Panel::OnClickSendEmail}, Tone::kGreen, "txt_feedback_send",
              kWideButton);
}

}  // namespace

// The extern declaration in the header gives these constants external linkage; without it a const
// at namespace level would be private to this file.
const Template kRateUsPanel{"RateUsPanel", BuildRateUs};
const Template kFeedbackPanel{"FeedbackPanel", BuildFeedback};

}  // namespace online
