// The whole game for a test, launched through its real start-up on a record of the test's choosing:
//
//   test::Game game({.level = 7, .edit = [](data::GameData& r) { r.IIDOnBoard = {data::NewItem("2_1_1", {3, 4})}; }});
//   game.Tap("3_4");
#pragma once

#include "data/data_controller.h"
#include "playtest/shortcuts.h"
#include "shell/scenes/scene_controller.h"
#include "support/rig.h"

namespace test {

struct GameStart {
  int level = 1;
  // The scene to arrive in, whichever the record would lead to. A restart goes where the record leads.
  std::string_view scene = shell::kMergeScene;
  // Changes the record before it is saved for the launch to find. Layout 0 must keep an item.
  std::function<void(data::GameData&)> edit = {};
  playtest::Options options = {};
  // Whether tutorials show. Either way a record beyond level 1 has seen them all, as has any record when they do not
  // show; `edit` can take ids off its list again.
  bool tutorials = false;
  // Whether the shop and the packs may open by themselves.
  bool offers = false;
};

class Game : public Rig {
 public:
  // Returns once the scene has arrived.
  explicit Game(const GameStart& start = {});

  void AwaitScene(std::string_view name = "") { playtest::AwaitScene(*this, name); }
  // Each returns once a playable scene has arrived again.
  void Relaunch(const std::function<void()>& meanwhile = {});
  void KillAndRelaunch();

  // The record as the disk has it.
  data::GameData Saved(std::string_view file = data::kSaveFile);
  // The "params" of each analytics or attribution event of that name so far, as JSON.
  std::vector<std::string> Events(std::string_view name);
};

}  // namespace test
