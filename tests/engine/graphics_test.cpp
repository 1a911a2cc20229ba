/*
 * Checks drawing and text layout by reading back pixels, lines of letters, fitted sizes and frame
 * counts. Each test sets up an EmptyRig before it uses Art(), Texts() or the stage. Vector symbols
 * go in through Define, are found again by name, and are drawn either straight to a bitmap or as
 * an Image on the stage. The pixel tests rely on simple scales, so a sampled pixel converts
 * directly to a place in the picture.
 */
#include "engine/graphics/art.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/localisation.h"
#include "engine/utf8.h"
#include "shell/kit/popup.h"
#include "support/allocation_counter.h"
#include "support/rig.h"

namespace engine {
namespace {

using platform::Rgba;
using testing::ElementsAre;

constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

// The source lambda copies both strings, because Art() keeps calling it after Define has returned.
void Define(std::string name, std::string symbol) {
  Art().AddSource([=](std::string_view wanted) { return wanted == name ? symbol : ""; });
}

// Rebuilds the laid-out lines by grouping visible letters under their exact pen height, so the
// letters of a line must share an identical y. The map sorts by y, which puts the lines in order.
// Spaces are not visible and drop out, hence "freshwarm" in the expectations.
std::vector<std::string> LinesOf(std::string_view text, float width) {
  const TextLayout layout = LayOutText(text, {.size = {width, 0}, .fontSize = 40, .wraps = true});
  std::map<float, std::u32string> lines;
  for (const auto& character : layout.characters) {
    if (character.Visible()) lines[character.pen.y] += character.letter;
  }
  std::vector<std::string> texts;
  for (const auto& [y, letters] : lines) texts.push_back(EncodeUtf8(letters));
  return texts;
}

TEST(Art, LayersShapesUsesAndEmojiInOrder) {
  test::EmptyRig rig;
  Define(
      "block",
      R"svg(<symbol viewBox="0 0 1 1" style="--paint:#f00"><rect width="1" height="1" fill="var(--paint)"/></symbol>)svg");
  Define("scene", R"svg(<symbol viewBox="-10 0 40 10">
      <use href="#block" x="-10" width="10" height="10"/>
      <g transform="translate(10)">
        <use href="#block" x="-10" width="10" height="10" style="--paint:#00f"/>
        <text x="5" y="5" font-size="10">🟩</text>
        <rect width="5" height="10" fill="#000"/>
      </g></symbol>)svg");
  // The view box is 40 units wide and the bitmap 160 pixels, so four pixels make one unit and x
  // starts at -10. Pixel 20 is unit -5, in the first block; 60 is unit 5, in the block that
  // overrides --paint; 90 is 12.5, in the black rectangle; 108 is 17, just right of that
  // rectangle, where the emoji shows. The emoji's exact shade depends on its font, so only a clear
  // lead of green is asked for.
  const platform::Bitmap drawn = Art().Draw(*Art().Find("scene"), {160, 40});
  EXPECT_EQ(drawn.At(20, 20), kRed);
  EXPECT_EQ(drawn.At(60, 20), kBlue);
  EXPECT_EQ(drawn.At(90, 20), kBlack);
  EXPECT_GT(drawn.At(108, 20).g, drawn.At(108, 20).r + 30);
  EXPECT_EQ(drawn.At(140, 20).a, 0);

  Define("loop", R"(<symbol viewBox="0 0 1 1"><use href="#loop"/></symbol>)");
  EXPECT_THROW(Art().Draw(*Art().Find("loop"), {4, 4}), std::runtime_error);
}

TEST(Text, WrapsAtSpacesAndBetweenJapaneseLetters) {
  test::EmptyRig rig;
  EXPECT_THAT(LinesOf("fresh <color=#ff0000>warm</color> bread\nnow", 260), ElementsAre("freshwarm", "bread", "now"));
  // Full-width letters at size 40 take 40 each, so five fit in 205. A plain break would leave the
  // full stop first on the second line, so the letter before it moves down too.
  EXPECT_THAT(LinesOf("パンを焼く。うまい", 205), ElementsAre("パンを焼", "く。うまい"))
      << "a full stop never starts a line";
  // A "<" that opens no tag stays a letter, and a byte that is not valid UTF-8 becomes "?".
  EXPECT_THAT(LinesOf("a<b \xff", 500), ElementsAre("a<b?"));
}

TEST(Text, ShrinksToFitAndFollowsTheLanguage) {
  test::EmptyRig rig;
  Label& label = rig.Stage().Child("Label").Sized(200, 60).Add<Label>(TextStyle{.size = 44});
  label.SetKey("txt_loading");
  EXPECT_EQ(label.FittedSize(), 44);
  Texts().SetLanguage("French");
  EXPECT_EQ(label.Text(), "Chargement");
  EXPECT_LE(label.TextSize().x, 200);
  rig.Kill();
  EXPECT_EQ(Texts().CurrentLanguage(), "French");
  // Inserted values are not scanned again, so the "{1}" passed as an argument survives, and an
  // index without an argument stays as written.
  EXPECT_EQ(Fill("{1} {0} {7}", {"{1}", "b"}), "b {1} {7}");
}

TEST(Drawing, HonoursOrderClippingFillsAndSlices) {
  test::EmptyRig rig({108, 192});
  const auto box = [&](Object& parent, Vec2 corner) -> Object& {
    return parent.Child("Box").Pinned(kTopLeft).At(corner).Sized(400, 400);
  };
  const Colour red = Colour::Hex(0xff0000), blue = Colour::Hex(0x0000ff);
  Object& lifted = box(rig.Stage(), {});
  lifted.Add<Image>(red);
  lifted.Add<Canvas>(1);
  box(rig.Stage(), {200, 0}).Add<Image>(blue);

  Object& window = box(rig.Stage(), {0, 500});
  window.clipsChildren = true;
  box(window, {200, 0}).Add<Image>(red);

  Image& clock = box(rig.Stage(), {0, 1000}).Add<Image>(blue);
  clock.fill = Image::Fill::kRadial;
  clock.fillAmount = 0.25f;

  Define("framed",
         R"(<symbol viewBox="0 0 200 200" data-slice="60 60 60 60"><rect width="200" height="200" fill="#f00"/>
                      <rect x="50" y="50" width="100" height="100" fill="#00f"/></symbol>)");
  box(rig.Stage(), {0, 1500}).Sized(1000, 400).Add<Image>("framed");

  const platform::Bitmap shot = rig.Capture();
  // One pixel covers ten stage units. At (30, 20) the boxes overlap and the earlier one wins
  // through its Canvas; (50, 70) lies past the window's right edge at pixel 40. The quarter clock
  // fills only its upper right. The framed picture is stretched from 200 to 1000 wide: plain
  // scaling would start the blue at pixel 25, but slicing keeps the border's size and starts it at
  // 5, so pixel 9 is blue.
  const std::pair<Vec2, Rgba> expected[] = {{{30, 20}, kRed},   {{50, 20}, kBlue},  {{30, 70}, kRed},
                                            {{50, 70}, kBlack}, {{30, 110}, kBlue}, {{10, 110}, kBlack},
                                            {{2, 170}, kRed},   {{9, 170}, kBlue}};
  for (const auto& [at, colour] : expected) {
    const Rgba seen = shot.At(static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_LT(std::abs(seen.r - colour.r) + std::abs(seen.b - colour.b), 12) << "at " << at.x << "," << at.y;
  }
}

TEST(Drawing, AStillFrameAllocatesNothingAndAHiddenWindowIsNotDrawn) {
  test::EmptyRig rig;
  Instantiate({"Popup",
               [](Object& root) {
                 Object& body = kit::MakePopup(root, {"txt_settings"}).body;
                 kit::Shine(body, 300);
                 kit::VideoButton(*kit::ScrollList(body, Axis::kVertical, {600, 600}, 10)->content, "Watch", {});
               }})
      .Add<Component>()
      .AfterGameSeconds(100, [] {});
  rig.Wait(1);
  rig.Engine().Draw();

  // Counting starts after a second of frames and one full draw, so what the popup allocates while
  // it is built and first drawn stays out of the count.
  const test::AllocationCounter allocations;
  for (int i = 0; i < 10; ++i) {
    rig.Frame();
    rig.Engine().BuildDrawList();
  }
  EXPECT_EQ(allocations.Count(), 0);

  rig.Machine().display.visible = false;
  rig.Engine().Draw();
  // The one presented frame is the Draw before the loop; BuildDrawList presents nothing.
  EXPECT_EQ(rig.Machine().display.framesPresented, 1);
}

}  // namespace
}  // namespace engine
