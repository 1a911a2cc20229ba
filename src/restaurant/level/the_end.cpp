/*
 * Builds the closing popup, with two guests and the chef on a stage above the thanks and the
 * story, and confetti over it all. Its continue button dismisses the popup through
 * The_end::OnHide.
 */
#include "restaurant/level/the_end.h"

#include "restaurant/characters/cast.h"
#include "shell/kit/popup.h"

namespace restaurant {
namespace {

using engine::Object;

void AddBow(Object& stage, std::string_view name, float x, float scale, std::string_view clip) {
  Object& figure = stage.Child(std::string(name)).Anchored(engine::kBottom).At(x, -10).Scaled(scale);
  figure.detail = scale;
  AddFigure(figure, name).SetAnimation(clip, true);
}

void Build(Object& root) {
  auto& panel = root.Add<The_end>();
  Object& column = kit::FitToColumn(kit::MakePopup(root, {.titleKey = "txt_the_end"}), 24);
  Object& stage = column.Child("Stage").Sized(800, 500);
  kit::Shine(stage, 640);
  AddBow(stage, kGuests[0], -260, 1, "happy");
  AddBow(stage, kGuests[1], 260, 1, "happy");
  // Added last, so the chef stands in front of the guests, in the middle and a quarter larger than
  // they are.
  AddBow(stage, kChef, 0, 1.25f, "hello");
  kit::Text(column, "txt_the_end_thanks", kit::kHeading, {800, 70});
  kit::Text(column, "txt_the_end_story", kit::kBody, {760, 220});
  kit::Button(column, "OnHide", {panel, &The_end::OnHide}, kit::Tone::kGreen, "txt_continue");
  kit::Confetti(root);
}

}  // namespace

const engine::Template kTheEnd{"The_end", Build};

void The_end::OnHide() { kit::Dismiss(*this); }

}  // namespace restaurant
