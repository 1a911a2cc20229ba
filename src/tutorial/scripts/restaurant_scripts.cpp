// The two stories, and the tutorials of renovating.
#include "data/data_controller.h"
#include "restaurant/decoration/decoration_item.h"
#include "restaurant/decoration/skin_element.h"
#include "restaurant/furniture/site.h"
#include "restaurant/scene/main_menu_state.h"
#include "shell/kit/widgets.h"
#include "tutorial/forwarding/restaurant_controls.h"
#include "tutorial/ids.h"
#include "tutorial/scripts/catalogue.h"
#include "tutorial/scripts/script.h"

namespace tutorial {
namespace {

using engine::Object;
using engine::Ref;
using restaurant::kChef;
using restaurant::MainMenuState;

constexpr int kTables = 115, kFloor = 117;
// Picks the row to point at and is also handed to the actor, so that the skin tapped and the skin
// previewed are the same.
constexpr int kSkinToTry = 2;
// A piece that has just been renovated is left alone to be admired.
constexpr float kRenovationSeconds = 3;

// Answers a lookup and so is called where a step needs it. TaskBubble and the other functions that
// answer a Ref are lookups themselves and are passed by name.
Target PlayButton() { return Within<MainMenuState>("OnClickStartBtn"); }

// Answers 0 when the player's level has no data or its FunitureID does not parse. The level is
// read at each call, so the answer can change between calls.
int NextPiece() {
  const data::PlayerLevelData* level = data::Hub().GetPlayerLevelData(data::Hub().Level());
  const auto choice = level ? data::FurnitureChoice::Parse(level->FunitureID) : std::nullopt;
  return choice ? choice->furniture : 0;
}

engine::Vec2 SpotOf(int id) {
  const restaurant::Piece* piece = restaurant::TheSite().town.FindPiece(id);
  return piece ? restaurant::TheSite().FocusSpot(*piece) : engine::Vec2{};
}

Ref<Object> TaskBubble() {
  const auto piece = FindFurniture(NextPiece());
  return piece ? piece->taskBubble->Find("TaskBubble") : nullptr;
}

void CafeStory(Script& script) {
  script.Pause(kRenovationSeconds);
  script.Story({{"story_cafe_1", kit::Glyph("🗝️"), kChef},
                {"story_cafe_2", "1_112_1", kChef, "otto"},
                {"story_cafe_3", "1_115_1", "", kChef}});
  script.Pause(1.2f);
  // Joins the pause just added, since With works on the latest step, so it acts as those 1.2
  // seconds begin.
  script.With<FocusFurnitureTutorial>().funitureId = kTables;
  script.Show(kBottomDialog, "tut_next_tables", TaskBubble);
  script.Tap(kMiddleDialog, "tut_play", PlayButton(), &MainMenuTutorial::OnClickPlayBtn).actor.TutorialStep =
      MainMenuTutorial::kFirstReturn;
}

void BackToBoard(Script& script) {
  script.Pause(kRenovationSeconds);
  script.Converse("tut_tables_1", "rosa", "rosa");
  script.Converse("tut_tables_2", kChef, "rosa");
  script.Tap(kMiddleDialog, "tut_play_again", PlayButton(), &MainMenuTutorial::OnClickPlayBtn);
}

void SeasideStory(Script& script) {
  script.Pause(kRenovationSeconds);
  script.Story({{"story_seaside_1", "1_109_1", kChef, "otto"},
                {"story_seaside_2", kit::Glyph("✉️"), "finn"},
                {"story_seaside_3", kit::Glyph("🏖️"), "", kChef}});
  script.Pause(1.2f);
  script.With<ShowRes2Tutorial>();
  script.Converse("tut_seaside_1", "finn", "finn");
  script.Converse("tut_seaside_2", kChef, "finn");
}

void OpenDecorationMode(Script& script, std::string_view key) {
  script.Pause(0.3f);
  // Belongs to the pause and acts as it starts. Tap adds another MainMenuTutorial to its own
  // dialog step, and that one receives the tap.
  script.With<MainMenuTutorial>();
  script.Tap(kMiddleDialog, key, FieldOf(&MainMenuState::decorationBtn), &MainMenuTutorial::OnClickDecorationBtn);
}

void DecorationMode(Script& script) {
  OpenDecorationMode(script, "tut_decoration_open");
  script.Pause(0.6f);
  script.Say("tut_decoration_later");
}

Ref<Object> RenovateBubbleOfFloor() {
  const auto floor = FindFurniture(kFloor);
  return floor ? floor->decorationBubble : nullptr;
}

// Null until a row with the wanted skin exists, so Tap's wait covers a row that is slow to appear.
Ref<Object> SkinToTry() {
  for (const auto& row : engine::FindAll<restaurant::SkinElement>()) {
    if (row->skin == kSkinToTry) return row->Owner().Find("OnClick");
  }
  return nullptr;
}

void Redecorating(Script& script) {
  OpenDecorationMode(script, "tut_redecorate_open");
  script.Pause(1.1f);
  // This component and the next share the pause step, so both act as it starts. Their spots are
  // worked out now, while the script is written.
  script.With<SetTargetCamera>().targetPos = SpotOf(kFloor);
  script.With<SetCharacterTargetTutorial>().characterTarget = SpotOf(kFloor);
  script.Tap(kBottomDialog, "tut_redecorate_pick", RenovateBubbleOfFloor, &RenovateBtnTutorial::OnClickRenovate)
      .actor.furnitureId = kFloor;
  // The reference outlives the temporary that Tap returns, because the actor itself belongs to the
  // step's object.
  DecorationSkinTutorial& preview =
      script.Tap(kTopDialog, "tut_redecorate_try", SkinToTry, &DecorationSkinTutorial::OnClickSkin).actor;
  preview.furnitureId = kFloor;
  preview.skin = kSkinToTry;
}

void NextPieceToRenovate(Script& script) {
  script.Pause(0.3f);
  // The spot is worked out while the script is written, but TaskBubble calls NextPiece again when
  // the step runs. The two agree as long as the level stays the same in between.
  script.Tap(kBottomDialog, "tut_next_piece", TaskBubble, &InstructionTaskTutorial::OnClickTaskBtn).actor.targetPos =
      SpotOf(NextPiece());
}

}  // namespace

std::vector<Entry> RestaurantScripts() {
  return {{kCafeStory, CafeStory},           {kBackToBoard, BackToBoard},   {kSeasideStory, SeasideStory},
          {kDecorationMode, DecorationMode}, {kRedecorating, Redecorating}, {kNextPiece, NextPieceToRenovate}};
}

}  // namespace tutorial
