// Checks that whatever is on screen fits, in every language and on every shape of screen.
#pragma once

#include "engine/localisation.h"
#include "support/rig.h"

namespace test {

// 9:16, 9:20 and 3:4.
inline constexpr platform::PixelSize kScreenShapes[] = {{540, 960}, {540, 1200}, {720, 960}};

// For each language: `open` runs, the screen is judged in each shape, and `close` runs.
inline void ExpectFits(Rig& rig, const std::function<void()>& open, const std::function<void()>& close) {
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
