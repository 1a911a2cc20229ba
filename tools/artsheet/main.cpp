// Draws a labelled contact sheet of the game's pictures, for looking them over.
#include "app/command_line.h"
#include "engine/graphics/art.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "playtest/driver.h"
#include "playtest/scratch_folder.h"

namespace {

using namespace engine;

constexpr int kCaptionPixels = 18;
constexpr int kSheetPixels = 1600;

// A word that starts no known name may still be a picture that code makes when it is asked for.
std::vector<std::string> Matching(const std::vector<std::string>& prefixes) {
  const std::vector<std::string> known = Art().Names();
  std::vector<std::string> names;
  for (const std::string& prefix : prefixes) {
    // Remembers the count so that each prefix can be judged alone. A picture that matches two
    // prefixes is listed twice.
    const size_t before = names.size();
    std::ranges::copy_if(known, std::back_inserter(names),
                         [&](const std::string& name) { return name.starts_with(prefix); });
    if (names.size() == before && Art().Require(prefix)) names.push_back(prefix);
  }
  if (names.empty()) throw std::runtime_error("no picture matches");
  return names;
}

void DrawSheet(const std::filesystem::path& file, const std::vector<std::string>& prefixes, int cell) {
  // Declared before the driver, so it is destroyed after it and the folder lasts as long as the
  // game that uses it.
  const playtest::ScratchFolder folder;
  playtest::Driver driver({.dataDir = folder.Path()});
  const std::vector<std::string> names = Matching(prefixes);
  // At the default cell of 128 a row holds 1600 / 128 = 12 pictures. Thirty pictures then need
  // three rows, rounded up, and a display of 1536 by 3 * 146 = 438 pixels. With fewer pictures
  // than columns the sheet narrows to fit them.
  const int count = static_cast<int>(names.size()), columns = std::min(count, std::max(1, kSheetPixels / cell));
  driver.Machine().display.size = {columns * cell, (count + columns - 1) / columns * (cell + kCaptionPixels)};
  // Runs a frame with the new display size before the root's size is read below.
  driver.Frame();

  // Layout units per sheet pixel. Sizes below are written in pixels and multiplied by this, so
  // they hold whatever width the root has.
  const float unit = Root().size.x / static_cast<float>(columns * cell);
  Object& sheet = Scenes().Persistent().Child("Sheet").Stretched();
  sheet.Add<Canvas>().layer = SortingLayer::kOverlay;
  sheet.Add<Image>(Colour::Hex(0xf6e3bd));
  sheet.Add<Grid>(columns, Vec2{cell, cell + kCaptionPixels} * unit);
  for (const std::string& name : names) {
    Object& entry = sheet.Child(name);
    // The larger margin keeps the caption's strip free. A cell of 128 by 146 leaves the picture a
    // square of 122 pixels.
    entry.Child("Picture").Stretched(3 * unit, 3 * unit, 3 * unit, (3 + kCaptionPixels) * unit).Add<Image>(name);
    const TextStyle caption{.size = 13 * unit, .colour = Colour::Hex(0x5b3420)};
    entry.Child("Name").Spanning(kBottom, kCaptionPixels * unit).Add<Label>(caption).SetText(name);
  }
  sheet.Arrange();
  driver.Shot(file);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path file;
  std::vector<std::string> prefixes;
  int cell = 128;
  CLI::App commandLine("Draws a contact sheet of the game's pictures.", "artsheet");
  // The lower bound also keeps the division by the cell size in DrawSheet away from zero.
  commandLine.add_option("--cell", cell, "The size of one picture in pixels")->check(CLI::Range(16, kSheetPixels));
  commandLine.add_option("OUT", file, "The PNG file to write")->required();
  commandLine.add_option("PREFIX", prefixes, "Pictures whose names start like this")->required();
  return app::RunProgram(commandLine, argc, argv, [&] { DrawSheet(file, prefixes, cell); });
}
