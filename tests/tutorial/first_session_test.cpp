/*
 * Plays the opening of the game as a newcomer would and checks that the tutorials alone carry the
 * session forward. Both tests run on PlayUntil, which makes at most one move a round, trying the
 * tutorial first, then a known button, then the board, until its condition holds. One test plays
 * to level 4 and compares the funnel steps found in the reported events, and the other kills the
 * game at a given tutorial step and plays on to level 3.
 */
#include "board/game_play_controller.h"
#include "board/items/item.h"
#include "engine/time.h"
#include "playtest/pupil.h"
#include "support/fit.h"
#include "support/game.h"

namespace tutorial {
namespace {

using board::Board;
using data::Hub;
using playtest::FindOnScreen;

// Knows only what the tutorials teach: serve what is ready, merge what the board hints at, else tap the fridge.
class Beginner : public test::Rig {
 public:
  using Rig::Rig;

  void PlayTo(int level) {
    PlayUntil([level] { return Hub().Level() >= level; });
  }

  void PlayUntil(const std::function<bool()>& done) {
    playtest::AwaitScene(*this);
    for (int moves = 0; !done(); ++moves) {
      // The cap turns a dead end into a failure instead of an endless loop. ASSERT_LT leaves only
      // this function, so the calling test still runs its own checks.
      ASSERT_LT(moves, 2000) << "stuck at level " << Hub().Level();
      if (!playtest::FollowTutorial(*this) && !PressAButton()) WorkTheBoard();
      Wait(0.3);
      // A move may have started a scene change, and the next move has to wait until that scene is
      // ready.
      if (shell::SceneController::Instance()->isLoading) playtest::AwaitScene(*this), Wait(0.3);
    }
  }

  std::vector<std::string> FunnelSteps() const {
    constexpr std::string_view kField = R"("source_user_guide":")";
    std::vector<std::string> steps;
    for (const std::string& event : ReportedEvents()) {
      if (const size_t at = event.find(kField); at != std::string::npos) {
        // The step is the part of the value before its first underscore, so n7_x gives n7.
        steps.push_back(event.substr(at + kField.size(), event.find('_', at + kField.size()) - at - kField.size()));
      }
    }
    return steps;
  }

 private:
  bool PressAButton() {
    for (const char* name : {"OnClickClose", "OnBtnLevelUpClick", "OnHide", "OnBtnFinishClick",
                             "OnBtnFinishAllTaskCick", "OnClickStartBtn"}) {
      const engine::Object* button = FindOnScreen(name);
      if (!button || !playtest::Reachable(*button)) continue;
      Tap(name);
      return true;
    }
    return false;
  }

  void WorkTheBoard() {
    if (!board::GamePlayController::instance || !Board().isInit) return;
    const auto middle = [](const engine::Ref<board::IItem>& item) { return playtest::MiddleOf(item->GetTransform()); };
    // Both candidates are cleared first, so a pair found after CheckCanMerge comes from the board
    // as it is now.
    Board().HardKillCanMerge();
    Board().icCanMerge1 = Board().icCanMerge2 = nullptr;
    Board().CheckCanMerge();
    if (Board().icCanMerge1) return Drag(middle(Board().icCanMerge1), middle(Board().icCanMerge2));
    for (const auto& item : Board().ItemControllers) {
      if (item->GetIngameItemData()->ID.starts_with("1_2_")) return Tap(middle(item));
    }
  }
};

TEST(FirstSession, TheTutorialsAloneLeadToLevelFourAndReportEveryFunnelStep) {
  for (const uint64_t seed : {1, 2, 3}) {
    Beginner player({.seed = seed});
    player.PlayTo(4);
    // The match ignores order but not number, so a step reported twice fails just as a missing one
    // does.
    std::vector<std::string> expected;
    for (int step = 1; step <= 18; ++step) expected.push_back("n" + std::to_string(step));
    EXPECT_THAT(player.FunnelSteps(), testing::UnorderedElementsAreArray(expected)) << "seed " << seed;
    EXPECT_GT(Hub().Energy(), 0);
    EXPECT_LT(engine::Time().Real(), 600);
  }
}

class CutOff : public testing::TestWithParam<const char*> {};

TEST_P(CutOff, TheGameOpensInTheRestaurantAndCanBePlayedOn) {
  Beginner player;
  player.PlayUntil([] { return playtest::TutorialStep() == GetParam(); });
  player.Play("wait 1.2\nkill\nawait-scene Decoration");
  player.PlayTo(3);
  EXPECT_EQ(std::ranges::count(player.FunnelSteps(), "n1"), 1);
}

INSTANTIATE_TEST_SUITE_P(FirstSession, CutOff,
                         testing::Values("tut_welcome", "tut_merge_cobweb", "tut_fridge", "tut_serve", "tut_level_up",
                                         "story_cafe_2", "tut_queue", "tut_fridge_energy", "tut_storage",
                                         "tut_storage_done", "tut_level2_badge"));

}  // namespace
}  // namespace tutorial
