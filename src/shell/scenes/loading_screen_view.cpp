/*
 * Puts together the launch screen in layers: backdrop, logo, then the progress bar with its texts.
 * The bar's filling is handed back so that the caller can show progress by changing its width.
 */
#include "shell/scenes/loading_screen_view.h"

#include "engine/graphics/image.h"
#include "engine/motion/animator.h"
#include "shell/animation/text_animation.h"
#include "shell/kit/widgets.h"
#include "shell/screen/small_widgets.h"

namespace shell {
namespace {

using namespace engine;

constexpr Vec2 kBarSize{760, 56};

void BuildLogo(Object& logo) {
  kit::Picture(logo, "ui_glow", {1000, 1000});
  kit::Picture(logo, "logo_dishes", {760, 520}).Owner().At(0, -190);
  kit::Picture(logo, "logo_sign", {860, 380}).Owner().At(0, 150);
  kit::Text(logo, "txt_logo_first", kit::kOutlined.Sized(92).OutlinedIn(kit::kRedEdge), {640, 110}).Owner().At(0, 52);
  kit::Text(logo, "txt_logo_second", kit::kOutlined.Sized(176).Coloured(kit::kGold).OutlinedIn(kit::kInk), {700, 200})
      .Owner()
      .At(0, 178);
  // The loop begins and ends at 0, so the dishes bob without a jump, reaching -14 halfway through
  // the 2.4 seconds. Real time keeps them moving whatever the game clock does.
  logo.Add<Animator>()
      .Add("Idle", Clip(2.4f).Looping().Key("logo_dishes", Channel::kY, {{0, 0}, {1.2f, -14}, {2.4f, 0}}))
      .realTime = true;
}

}  // namespace

Object& BuildLoadingScreen(Object& screen) {
  screen.Stretched().Touchable().Add<Canvas>(kit::kLoadingOrder);
  kit::Backdrop(screen, "ui_sky");
  kit::Awning(screen);
  kit::Picture(screen, "ui_counter").Owner().Spanning(kBottom, 470);
  BuildLogo(screen.Child("Logo").At(0, -190));

  // The trough is 20 larger than the bar both ways, 780 by 76, which leaves a rim of 10 on every
  // side.
  Object& trough = kit::Picture(screen, "ui_trough", kBarSize + Vec2{20, 20}).Owner().Anchored(kBottom).At(0, -240);
  Object& loading =
      kit::Text(screen, "", kit::kBody.Sized(48), {700, 70}).Named("LoadingText").Anchored(kBottom).At(0, -150);
  // The text above is created empty; this component is given the key of the words to show.
  auto& dots = loading.Add<TextAnimation>();
  dots.isUseLanguage = true;
  dots.Label = "txt_loading";
  Object& version = kit::Text(screen, "", kit::kBody.Sized(30).Aligned(kRight), {400, 44}).Named("VersionText");
  version.Anchored(kBottomRight).At(-230, -40).Add<VersionText>();
  // Pinned by its left end and moved in by the rim of 10, so a change of width moves only the
  // right end.
  return kit::Picture(trough, "ui_bar_green", kBarSize).Owner().Pinned(kLeft).At(10, 0);
}

}  // namespace shell
