// Derives the game's tables and item texts from the hand-written sources in content/. See docs/content.md.

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "outputs.h"
#include "rows.h"

namespace content {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ostringstream text;
  // A file that cannot be opened reads as empty text, so an output that does not exist yet counts
  // as stale. Binary mode keeps line endings as they are, for an exact comparison.
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream stream(file, std::ios::binary);
  // Flushing inside the test brings out errors that would otherwise surface only when the stream
  // closes, where nobody would see them.
  if (!(stream << text << std::flush)) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

void PrintEstimate(const Plan& plan, const Campaign& campaign) {
  int energy = 0;
  size_t orders = 0;
  for (const Level& level : campaign.levels) {
    energy += level.energy;
    orders += level.orders.size();
  }
  // Needs at least one level, since the result is dereferenced at once. On a tie the first level
  // is named.
  const Level& longest = *std::ranges::max_element(campaign.levels, {}, &Level::energy);
  const double perDay = plan.economy.energyPerDay;
  fmt::print("{} levels, {} orders, {} energy: about {:.0f} days; the longest is level {}, about {:.1f} days\n",
             campaign.levels.size(), orders, energy, energy / perDay, longest.number, longest.energy / perDay);
}

// The game reads every text file into one table, so a key defined twice would show whichever text came last.
void RequireTextKeysOnce(const std::filesystem::path& root) {
  std::map<std::string, std::string> definedIn;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(root / "assets/text")) files.push_back(entry.path());
  // Directory order is unspecified; sorting makes the error name the same two files on every
  // machine.
  std::ranges::sort(files);
  for (const std::filesystem::path& file : files) {
    const std::string name = file.filename().string();
    const auto keep = [&](int depth, nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
      // Depth 1 holds the keys of the outermost object; nested keys may repeat freely.
      if (depth != 1 || event != nlohmann::json::parse_event_t::key) return true;
      // An existing entry is left alone, so `first` still names the earlier file. A key repeated
      // within one file is caught too, because the callback sees each key as it is parsed.
      const auto [first, fresh] = definedIn.try_emplace(parsed.get<std::string>(), name);
      if (!fresh)
        throw std::runtime_error(fmt::format("{} is defined in {} and again in {}", first->first, first->second, name));
      return true;
    };
    static_cast<void>(nlohmann::json::parse(ReadFile(file), keep));
  }
}

// Returns whether the files on disk match the sources when it is done.
bool Run(const std::filesystem::path& root, bool checkOnly) {
  RequireTextKeysOnce(root);
  // The plan and the campaign point to items of the catalogue, so it is declared first and
  // destroyed last.
  const Catalogue catalogue(root / "content");
  const Plan plan = ReadPlan(root, catalogue);
  const Campaign campaign = BuildCampaign(catalogue, plan);

  Files files = ItemTables(catalogue, plan, campaign);
  files.merge(CampaignTables(catalogue, plan, campaign));
  files.merge(Texts(catalogue, plan, campaign));

  bool fresh = true;
  for (const auto& [path, text] : files) {
    // Files that already match are not touched and keep their modification time.
    if (ReadFile(root / path) == text) continue;
    // Goes on after the first stale file, so that one run lists them all.
    if (checkOnly) {
      fmt::print(stderr, "{} is stale: run the content tool\n", path);
      fresh = false;
    } else {
      WriteFile(root / path, text);
    }
  }
  if (!checkOnly) PrintEstimate(plan, campaign);
  return fresh;
}

}  // namespace
}  // namespace content

int main(int argc, char** argv) {
  const bool checkOnly = argc == 3 && std::string_view(argv[2]) == "--check";
  if (argc != 2 && !checkOnly) {
    fmt::print(stderr, "usage: content ROOT [--check]\n");
    return 2;
  }
  try {
    // The exit code is 0 when all is up to date or written, 1 for stale files or an error, and 2
    // for wrong arguments.
    return content::Run(argv[1], checkOnly) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "content: {}\n", error.what());
    return 1;
  }
}
