/*
 * Starts the game for a test on a prepared record and reads back what it saved and reported. The
 * constructor launches through wrapped options, resets and edits the record, saves it, and only
 * then sends the first scene to the one asked for.
 */
#include "support/game.h"

#include <nlohmann/json.hpp>

#include "core/utils.h"
#include "engine/scene/catalogue.h"
#include "engine/settings.h"
#include "tutorial/start.h"

namespace test {

namespace {

void SilenceTutorials() {
  for (const engine::Template& recipe : engine::Catalogue().InFolder(tutorial::kFolder)) {
    engine::Catalogue().Add(tutorial::KeyOf(recipe.name), {"NoTutorial"});
  }
}

playtest::Options OptionsOf(const GameStart& start) {
  playtest::Options options = start.options;
  // The captures are copies, so the lambda needs neither `start` nor the old launch that this
  // assignment replaces.
  options.launch = [launch = options.launch, tutorials = start.tutorials, offers = start.offers] {
    launch();
    if (!tutorials) SilenceTutorials();
    if (!offers) playtest::SilenceOffers();
  };
  return options;
}

}  // namespace

Game::Game(const GameStart& start) : Rig(OptionsOf(start)) {
  data::DataController& hub = data::Hub();
  hub.PrepareGameData();
  hub.ResetData();
  if (start.level != 1) playtest::SkipToLevel(start.level);
  if (!start.tutorials) playtest::SkipTutorials();
  // Comes after the shortcuts, so that it can undo part of them, and before the save.
  if (start.edit) start.edit(hub.gameData);
  hub.SaveData(false);

  // Without this the listeners already there would still choose a scene too.
  hub.hooks.loadFirstScene.Clear();
  hub.hooks.loadFirstScene.Connect(
      hub, [scene = start.scene] { shell::SceneController::Instance()->LoadScene(scene, false, true); });
  AwaitScene(start.scene);
}

void Game::Relaunch(const std::function<void()>& meanwhile) {
  Restart(meanwhile);
  AwaitScene();
}

void Game::KillAndRelaunch() {
  Kill();
  AwaitScene();
}

data::GameData Game::Saved(std::string_view file) {
  const std::string& key = engine::Settings().Text("saveKey");
  // value() throws if there is no such file.
  return data::FromJson<data::GameData>(core::Utils::XOROperator(Machine().data.Read(file).value(), key));
}

std::vector<std::string> Game::Events(std::string_view name) {
  std::vector<std::string> params;
  for (const std::string& line : ReportedEvents()) {
    const auto event = nlohmann::ordered_json::parse(line);
    if (event["name"].get<std::string>() == name) params.push_back(event["params"].dump());
  }
  return params;
}

}  // namespace test
