#include "playtest/script.h"

#include <fmt/core.h>

#include <map>
#include <sstream>

#include "data/data_controller.h"
#include "engine/localisation.h"
#include "playtest/bot/bot.h"
#include "playtest/monkey.h"
#include "playtest/pupil.h"
#include "playtest/shortcuts.h"

namespace playtest {
namespace {

// One line being carried out.
struct Line {
  Driver& driver;
  std::ostream& out;
  std::istringstream words;

  std::string Word() {
    std::string word;
    if (!(words >> word)) throw Failure("an argument is missing");
    return word;
  }

  double Number() {
    double number = 0;
    if (!(words >> number)) throw Failure("a number is missing");
    return number;
  }

  std::string Rest() {
    std::string rest;
    std::getline(words >> std::ws, rest);
    return rest;
  }

  engine::Vec2 Target() { return driver.Locate(Word()); }
};

void Expect(Line& line, bool wanted) {
  const std::string target = line.Word();
  if (OnScreen(target) != wanted) throw Failure(fmt::format("\"{}\" is {}on screen", target, wanted ? "not " : ""));
}

void ExpectText(Line& line) {
  const std::string target = line.Word(), wanted = line.Rest();
  if (TextOf(target) != wanted) throw Failure(fmt::format("\"{}\" reads \"{}\"", target, TextOf(target)));
}

void ExpectTidy(Line&) {
  std::string report;
  for (const std::string& blemish : Blemishes()) report += (report.empty() ? "" : "; ") + blemish;
  if (!report.empty()) throw Failure(report);
}

void AwaitAndTap(Line& line) {
  const std::string target = line.Word();
  line.driver.Await(target);
  line.driver.Tap(target);
}

void Hold(Line& line) {
  const engine::Vec2 point = line.Target();
  line.driver.Hold(point, line.Number());
}

void Drag(Line& line) {
  const engine::Vec2 from = line.Target();
  line.driver.Drag(from, line.Target());
}

void Wheel(Line& line) {
  const engine::Vec2 point = line.Target();
  line.driver.Wheel(point, static_cast<float>(line.Number()));
}

// With a folder, leaves a screenshot of each step in it.
void Follow(Line& line) {
  const std::filesystem::path folder = line.Rest();
  FinishTutorials(line.driver, [&](const std::string& step) {
    if (!folder.empty()) line.driver.Shot(folder / (step + ".png"));
  });
}

void PrintRecord(Line& line) {
  AwaitRecord(line.driver);
  line.out << data::ToJson(data::Hub().gameData) << '\n';
}

void PrintEvents(Line& line) {
  for (const std::string& event : line.driver.TakeNewEvents()) line.out << event << '\n';
}

// The game is launched again, so that every view is built on the changed record.
void EditRecord(Line& line, const std::function<void()>& edit) {
  AwaitRecord(line.driver);
  edit();
  line.driver.Restart();
  AwaitScene(line.driver);
}

void SkipTo(Line& line) {
  const auto level = static_cast<int>(line.Number());
  EditRecord(line, [level] {
    SkipToLevel(level);
    StockBoards(level);
  });
}

const std::map<std::string, void (*)(Line&), std::less<>> kCommands{
    {"wait", [](Line& l) { l.driver.Wait(l.Number()); }},
    {"await", [](Line& l) { l.driver.Await(l.Word()); }},
    {"tap", [](Line& l) { l.driver.Tap(l.Target()); }},
    {"await-tap", AwaitAndTap},
    {"hold", Hold},
    {"drag", Drag},
    {"wheel", Wheel},
    {"type", [](Line& l) { l.driver.Type(l.Rest()); }},
    {"expect", [](Line& l) { Expect(l, true); }},
    {"expect-no", [](Line& l) { Expect(l, false); }},
    {"expect-text", ExpectText},
    {"expect-tidy", ExpectTidy},
    {"language", [](Line& l) { engine::Texts().SetLanguage(l.Word()); }},
    {"clock", [](Line& l) { l.driver.MoveClock(l.Number()); }},
    {"restart", [](Line& l) { l.driver.Restart(); }},
    {"kill", [](Line& l) { l.driver.Kill(); }},
    {"await-scene", [](Line& l) { AwaitScene(l.driver, l.Word()); }},
    {"level", SkipTo},
    {"patch", [](Line& l) { EditRecord(l, [&l] { PatchRecord(l.Rest()); }); }},
    {"record", PrintRecord},
    {"events", PrintEvents},
    {"tree", [](Line& l) { l.out << DescribeScreen(); }},
    {"shot", [](Line& l) { l.driver.Shot(l.Rest()); }},
    {"follow", Follow},
    {"bot", [](Line& l) { bot::Bot(l.driver, l.out).PlayTo(static_cast<int>(l.Number())); }},
    {"monkey", [](Line& l) { Monkey(l.driver).Run(static_cast<int>(l.Number())); }},
};

void RunLine(Line line) {
  std::string name;
  if (!(line.words >> name) || name.starts_with('#')) return;
  const auto command = kCommands.find(name);
  if (command == kCommands.end()) throw Failure("there is no such command");
  command->second(line);
  if (const std::string extra = line.Rest(); !extra.empty() && !extra.starts_with('#')) {
    throw Failure(fmt::format("\"{}\" is left over", extra));
  }
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& out) {
  std::string text;
  for (int number = 1; std::getline(script, text); ++number) {
    try {
      RunLine({driver, out, std::istringstream(text)});
    } catch (const std::exception& error) {
      text.erase(0, text.find_first_not_of(' '));
      throw Failure(fmt::format("line {} ({}): {}", number, text, error.what()));
    }
  }
}

std::string RunScript(Driver& driver, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  RunScript(driver, in, out);
  return out.str();
}

}  // namespace playtest
