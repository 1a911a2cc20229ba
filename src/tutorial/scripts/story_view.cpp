/*
 * Lays out a story page inside the tap catcher that Script makes for it: a card with a scene, the
 * text and a prompt to go on. The reveal of the text is returned so that the story step can keep
 * it. The skip button is added by a separate call, into the same catcher.
 */
#include "tutorial/scripts/story_view.h"

#include "shell/kit/motion.h"
#include "shell/kit/widgets.h"

namespace tutorial {
namespace {

using namespace engine;

constexpr Vec2 kCardSize{960, 1060}, kSceneSize{860, 620}, kThingSize{310, 310};
constexpr float kLettersFadeSpeed = 23;

void AddPerson(Object& scene, std::string_view name, float x) {
  if (!name.empty()) kit::Picture(scene, restaurant::PortraitOf(name), {300, 412}).Pinned(kBottom).At(x, 0);
}

void BuildScene(Object& card, const Page& page) {
  // Hangs from the card's top edge with y growing downwards: 50 + 620 / 2 = 360 is the picture's
  // centre, which leaves 50 free above it.
  Object& scene = kit::Picture(card, "tutorial_scenery", kSceneSize).Anchored(kTop).At(0, 50 + kSceneSize.y / 2);
  // The thing makes room for someone who stands alone beside it.
  const float aside = (page.left.empty() ? 0 : 130.f) - (page.right.empty() ? 0 : 130.f);
  // Someone alone on the left gives 130 - 0, so the thing moves right; two people or none give 0.
  kit::Picture(scene, page.thing, kThingSize).At(aside, 50);
  AddPerson(scene, page.left, -270);
  AddPerson(scene, page.right, 270);
}

}  // namespace

shell::VertexRevealAnimation& BuildStoryPage(Object& parent, const Page& page) {
  Object& card = kit::Picture(parent, "tutorial_box", kCardSize).Named("StoryPage").At(0, -40);
  kit::AddAppearing(card);
  BuildScene(card, page);
  Object& text = kit::Text(card, page.key, kit::kBody.Sized(46), {820, 290}).Named("StoryText").At(0, 320);
  kit::Throb(kit::Text(card, "tut_continue", kit::kOutlined.Sized(36), {700, 56}).Anchored(kBottom).At(0, 64), 0.04f);

  auto& reveal = text.Add<shell::VertexRevealAnimation>();
  reveal.FadeSpeed = kLettersFadeSpeed;
  return reveal;
}

// Lines up with the card's right edge: 960 / 2 - 120 = 360 is the centre of a button 240 wide,
// which ends at 480, half the card's width.
void AddSkipButton(Object& parent, BtnSkipController& skip) {
  kit::Button(parent, "OnBtnSkipClick", {skip, &BtnSkipController::OnBtnSkipClick}, kit::Tone::kCream, "tut_skip",
              {240, 100})
      .At(kCardSize.x / 2 - 120, -kCardSize.y / 2 - 120);
}

}  // namespace tutorial
