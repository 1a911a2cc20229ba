// Checks that whatever is on screen fits, in every language and on every shape of screen.
#pragma once

#include "engine/localisation.h"
#include "support/rig.h"

namespace test {

// 9:16, 9:20 and 3:4.
inline constexpr platform::PixelSize kScreenShapes[] = {{540, 960}, {540, 1200}, {720, 960}};

// With SCREENSHOTS set to a folder, every screen that is judged is also left there, for a person to look at.
inline void KeepScreenshot(Rig& rig, int screen, std::string_view language) {
  const char* folder = std::getenv("SCREENSHOTS");
  if (!folder) return;
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const platform::PixelSize size = rig.Machine().display.size;
  rig.Shot(fmt::format("{}/{}-{}x{}-{}-{:02}.png", folder, language, size.width, size.height, test.test_suite_name(),
                       screen));
}

// For each language: `open` runs, the screen is judged in each shape, and `close` runs.
inline void ExpectFits(Rig& rig, const std::function<void()>& open, const std::function<void()>& close) {
  static int screen = 0;
  ++screen;
  const platform::PixelSize before = rig.Machine().display.size;
  for (const engine::Language& language : engine::kLanguages) {
    engine::Texts().SetLanguage(language.name);
    open();
    rig.Wait(0.6);
    for (const platform::PixelSize size : kScreenShapes) {
      rig.Machine().display.size = size;
      rig.Wait(0.1);
      EXPECT_THAT(playtest::Blemishes(), testing::IsEmpty())
          << language.name << " at " << size.width << "x" << size.height;
      KeepScreenshot(rig, screen, language.name);
    }
    rig.Machine().display.size = before;
    rig.Wait(0.1);
    close();
  }
  engine::Texts().SetLanguage("English");
  EXPECT_FALSE(rig.Logged("No text for the key"));
  EXPECT_FALSE(rig.Logged("No picture is named"));
}

// The same for a pop-up that `open` makes and answers.
inline void ExpectPopupFits(Rig& rig, const std::function<engine::Object&()>& open) {
  engine::Ref<engine::Object> popup;
  ExpectFits(
      rig, [&] { popup = open(); },
      [&] {
        popup->Destroy();
        rig.Frame();
      });
}

}  // namespace test
