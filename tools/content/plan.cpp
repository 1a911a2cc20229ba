/*
 * Turns the campaign's text lines and the restaurants' JSON layouts into one Plan. ReadPlan feeds
 * the lines of both text files, in order, to a single PlanReader, which looks up the keyword and
 * lets the matching method fill its part of the plan. The reader remembers the current board and
 * row between lines, so row lines must follow their board line. Ids are resolved against the
 * catalogue at once, and the plan keeps pointers into it, so the catalogue must outlive the plan.
 */
#include "plan.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace content {
namespace {

constexpr size_t kMostItemsInOrder = 3;

// A mark is the first character of a word in a board row; a word without one is a free item.
const std::map<char, Status> kStatusMarks = {
    {'~', Status::kCobwebbed}, {'+', Status::kCarton}, {'=', Status::kCartonForSale}};

// Fills a plan line by line; each keyword has its method.
class PlanReader {
 public:
  PlanReader(const Catalogue& catalogue, Plan& plan) : catalogue_(catalogue), plan_(plan) {}

  void Read(const Line& line) {
    static const std::map<std::string, void (PlanReader::*)(const Line&)> kKeywords = {
        {"economy", &PlanReader::OnEconomy},
        {"curve", &PlanReader::OnCurve},
        {"order", &PlanReader::OnOrder},
        {"found", &PlanReader::OnItemsByNumber<&Plan::found>},
        {"reward", &PlanReader::OnItemsByNumber<&Plan::rewards>},
        {"order-treats", &PlanReader::OnItemsByNumber<&Plan::orderTreats>},
        {"discovery", &PlanReader::OnItemsByNumber<&Plan::discoveryRewards>},
        {"level-treats", &PlanReader::OnLevelTreats},
        {"daily", &PlanReader::OnDaily},
        {"milestone", &PlanReader::OnMilestone},
        {"title", &PlanReader::OnTitle},
        {"found-dish", &PlanReader::OnPhrase<&Plan::foundDish>},
        {"found-appliance", &PlanReader::OnPhrase<&Plan::foundAppliance>},
        {"board", &PlanReader::OnBoard},
        {"row", &PlanReader::OnRow},
        {"first-drops", &PlanReader::OnFirstDrops}};
    // Checked first so that a misspelt keyword is reported with its file and line instead of as a
    // bare out_of_range from at().
    if (!kKeywords.contains(line.Keyword())) line.Fail("unknown keyword");
    (this->*kKeywords.at(line.Keyword()))(line);
  }

 private:
  void OnEconomy(const Line& line) {
    Economy& economy = plan_.economy;
    economy.seed = line.Number("seed");
    economy.energyPerDay = line.Number("energy-per-day");
    economy.coinsPer100Units = line.Number("coins-per-100-units");
    economy.openOrders = line.Number("open-orders");
    economy.skinPrice = line.Number("skin-price");
    economy.skinPricePerLevel = line.Number("skin-price-per-level");
    economy.freeSkinLevels = line.Number("free-skin-levels");
  }

  void OnCurve(const Line& line) {
    if (line.Word(0) != "energy" && line.Word(0) != "sources") line.Fail("unknown curve");
    Curve& curve = line.Word(0) == "energy" ? plan_.economy.energy : plan_.economy.sources;
    // Points such as 1:100 and 5:200 may come in any order, since the map sorts them; a level
    // given twice keeps the later value.
    for (const std::string& point : line.WordsFrom(1)) {
      const auto [level, value] = line.ToPair(point, ':');
      curve.points[line.ToNumber(level)] = value;
    }
  }

  void OnOrder(const Line& line) {
    Order order;
    order.id = line.Word(1);
    order.wants = Items(Split(line.Option("wants"), ','));
    // Split drops empty pieces, so a bare wants= gives no items and fails here, just as four items
    // do.
    if (order.wants.empty() || order.wants.size() > kMostItemsInOrder) line.Fail("an order wants one to three items");
    order.coins = line.Number("coins");
    if (line.Has("after")) order.after = line.Option("after");
    if (line.Has("gift")) order.gift = &catalogue_.ItemOf(line.Option("gift"));
    plan_.orders[line.NumberAt(0)].push_back(order);
  }

  template <std::map<int, ItemList> Plan::* kList>
  void OnItemsByNumber(const Line& line) {
    (plan_.*kList)[line.NumberAt(0)] = Items(line.WordsFrom(1));
  }

  template <Phrase Plan::* kPhrase>
  void OnPhrase(const Line& line) {
    plan_.*kPhrase = line.Text();
  }

  void OnLevelTreats(const Line& line) { plan_.levelTreats = Items(line.WordsFrom(0)); }

  void OnDaily(const Line& line) {
    DailyGroup group{line.Number("from"), {}};
    for (const std::string& id : line.WordsFrom(0)) group.chains.push_back(&catalogue_.ChainOf(line.ToNumber(id)));
    plan_.dailyGroups.push_back(group);
  }

  void OnMilestone(const Line& line) {
    plan_.milestones.push_back({line.NumberAt(0), Items(line.WordsFrom(1)), line.Text()});
  }

  void OnTitle(const Line& line) { plan_.titles.push_back(line.Text()); }

  void OnBoard(const Line& line) {
    board_ = line.NumberAt(0);
    row_ = 0;
  }

  void OnRow(const Line& line) {
    // A row needs exactly nine words, so an empty cell must be written as a dot.
    if (line.WordsFrom(0).size() != kBoardColumns || row_ >= kBoardRows) line.Fail("the row does not fit the board");
    for (int column = 0; column < kBoardColumns; ++column) {
      const std::string& word = line.Word(column);
      if (word == ".") continue;
      // For ~2_1_1 the mark is cut off and item 2_1_1 is cobwebbed; a plain 2_1_1 keeps its full
      // word.
      const bool marked = kStatusMarks.contains(word.front());
      const Item& item = catalogue_.ItemOf(word.substr(marked ? 1 : 0));
      plan_.boards[board_].push_back({column, row_, &item, marked ? kStatusMarks.at(word.front()) : Status::kFree});
    }
    // Rows of nothing but dots count too, so the cells below them keep their place.
    ++row_;
  }

  void OnFirstDrops(const Line& line) { plan_.firstDrops.push_back({line.Word(0), Items(line.WordsFrom(1))}); }

  ItemList Items(const std::vector<std::string>& ids) const {
    ItemList items;
    for (const std::string& id : ids) items.push_back(&catalogue_.ItemOf(id));
    return items;
  }

  const Catalogue& catalogue_;
  Plan& plan_;
  int board_ = 0;
  int row_ = 0;
};

std::vector<Piece> ReadPieces(const std::filesystem::path& folder) {
  std::vector<Piece> pieces;
  // The files are numbered from 1 without gaps: with 1.json, 2.json and 4.json the loop returns at
  // 3 and 4.json is not read. The order of pieces matters, because there is one for each level and
  // their count is the last level.
  for (int restaurant = 1;; ++restaurant) {
    std::ifstream file(folder / fmt::format("{}.json", restaurant));
    if (!file) return pieces;
    const nlohmann::json layout = nlohmann::json::parse(file);
    for (const nlohmann::json& piece : layout.at("pieces")) {
      pieces.push_back({restaurant, piece.at("id").get<int>(), piece.at("looks").get<int>()});
    }
  }
}

}  // namespace

int Curve::At(int level) const {
  if (points.empty()) throw SourceError("a curve of the economy is missing");
  // Finds the first point beyond the level, so a level that has its own point starts a line and
  // gets that point's value exactly.
  const auto after = points.upper_bound(level);
  if (after == points.begin()) return after->second;
  const auto before = std::prev(after);
  if (after == points.end()) return before->second;
  // With points 1:100 and 5:200, level 2 gives 100 + 100 * 1 / 4 = 125. Multiplying comes before
  // dividing, since 1 / 4 alone would be 0 in whole numbers.
  return before->second + (after->second - before->second) * (level - before->first) / (after->first - before->first);
}

Plan ReadPlan(const std::filesystem::path& root, const Catalogue& catalogue) {
  Plan plan;
  PlanReader reader(catalogue, plan);
  for (const char* file : {"campaign.txt", "boards.txt"}) {
    for (const Line& line : ReadLines(root / "content" / file)) reader.Read(line);
  }
  plan.pieces = ReadPieces(root / "assets" / "restaurants");
  return plan;
}

}  // namespace content
