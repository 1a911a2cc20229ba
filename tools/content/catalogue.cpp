/*
 * Reads three hand-written text files into chains of items and works out levels, ids and default
 * prices on the way. Each item line is added to the chain opened last, so the order of lines
 * carries meaning. Only when all files are read does the constructor index the items by id and
 * check what they mention. Bad input ends in an exception, so no half-checked catalogue gets out.
 */
#include "catalogue.h"

#include <fmt/format.h>

#include <algorithm>

namespace content {
namespace {

// A bubble costs a gem for every 25 of an item's cost.
constexpr int kCostPerUnit = 10;
constexpr int kUnitsPerSaleCoin = 2;

const std::map<std::string, ChainKind> kChainKinds = {{"dish", ChainKind::kDish},
                                                      {"appliance", ChainKind::kAppliance},
                                                      {"cooker", ChainKind::kCooker},
                                                      {"treat", ChainKind::kTreat},
                                                      {"fixture", ChainKind::kFixture}};

const std::map<std::string, ItemType> kItemTypes = {
    {"generator", ItemType::kGenerator}, {"bag", ItemType::kBag},     {"consumable", ItemType::kConsumable},
    {"crate", ItemType::kCrate},         {"chest", ItemType::kChest}, {"gift", ItemType::kGift},
    {"container", ItemType::kContainer}, {"oven", ItemType::kOven},   {"portal", ItemType::kPortal}};

Chain ReadChain(const Line& line) {
  Chain chain;
  chain.id = line.NumberAt(0);
  if (!kChainKinds.contains(line.Word(1))) line.Fail("unknown kind of chain");
  chain.kind = kChainKinds.at(line.Word(1));
  chain.board = line.Number("board", kEitherBoard);
  return chain;
}

// With several type words the last one wins, and with none the item is plain. The word "animated"
// is let through because ReadItem looks for it itself.
ItemType ReadType(const Line& line) {
  ItemType type = ItemType::kPlain;
  for (const std::string& word : line.WordsFrom(0)) {
    if (kItemTypes.contains(word)) {
      type = kItemTypes.at(word);
    } else if (word != "animated") {
      line.Fail(fmt::format("unknown word '{}'", word));
    }
  }
  return type;
}

// The prefix keeps two supplies apart on one line: tapped drops use "charges" and "seconds",
// automatic ones "auto-charges" and "auto-seconds". Without the drops key the supply stays empty
// and the other two are not read.
Supply ReadSupply(const Line& line, const std::string& dropsKey, const std::string& prefix) {
  Supply supply;
  if (!line.Has(dropsKey)) return supply;
  int total = 0;
  for (const std::string& entry : Split(line.Option(dropsKey), ',')) {
    const auto [id, percent] = line.ToPair(entry, ':');
    // Guarantees in the item tables divides by this number, so zero must not get through.
    if (percent <= 0) line.Fail("a drop needs a chance");
    supply.drops.push_back({id, percent});
    total += percent;
  }
  if (total != 100) line.Fail("the drops do not add up to 100");
  // Charges of 5x3 mean 5 in a stack and 3 stacks.
  const auto [perStack, stacks] = line.ToPair(line.Option(prefix + "charges"), 'x');
  supply.perStack = line.ToNumber(perStack);
  supply.stacks = stacks;
  supply.seconds = line.Number(prefix + "seconds", 0);
  return supply;
}

int DefaultSellPrice(const Chain& chain, const Item& item) {
  // The game protects the best item of a chain only from level 2 up, so a level-1 generator must have no price.
  const bool firstGenerator = item.type == ItemType::kGenerator && item.level == 1;
  const bool sold = chain.kind == ChainKind::kDish || (chain.kind == ChainKind::kAppliance && !firstGenerator);
  // Up to level 4 the price is the level itself; from level 5 half the units is more: 16 units
  // make 8 coins. A price of 0 stands for an item that is not sold.
  return sold ? std::max(item.level, item.Units() / kUnitsPerSaleCoin) : 0;
}

Item ReadItem(const Line& line, const Chain& chain, const Phrase& about) {
  Item item;
  item.chain = chain.id;
  // The level is the item's place in its chain, so a line inserted in the middle changes the level
  // and id of every item after it. Level and type must be set before the id, Units and the default
  // price, which all depend on them.
  item.level = chain.Length() + 1;
  item.type = ReadType(line);
  // The third item of chain 202, a consumable, becomes 202_4_3, since kConsumable counts as 4.
  item.id = fmt::format("{}_{}_{}", chain.id, static_cast<int>(item.type), item.level);
  item.name = line.Text();
  if (about.front().empty()) line.Fail("no 'about' line comes before this item");
  Phrase amount;
  amount.fill(std::to_string(line.Number("amount", 0)));
  item.about = Fill(about, amount);
  item.animated = line.HasWord("animated");
  // A level-3 item is worth 4 units and so costs 40 unless the line says otherwise.
  item.cost = line.Number("cost", kCostPerUnit * item.Units());
  item.sellPrice = line.Number("sell", DefaultSellPrice(chain, item));
  item.speedUpGems = line.Number("gems", 0);
  item.tapped = ReadSupply(line, "drops", "");
  item.automatic = ReadSupply(line, "auto", "auto-");
  if (item.type == ItemType::kContainer) item.takes = line.Option("takes");
  if (item.type == ItemType::kContainer || item.type == ItemType::kOven) item.becomes = line.Option("becomes");
  return item;
}

void Append(Chain& chain, Item item) {
  const bool merges = chain.kind != ChainKind::kCooker && chain.kind != ChainKind::kFixture;
  // The link is set before the new item is added, while back() is still its predecessor and the id
  // has not been moved away. The newest item keeps an empty link until another follows.
  if (merges && !chain.items.empty()) chain.items.back().mergesInto = item.id;
  chain.items.push_back(std::move(item));
}

}  // namespace

Catalogue::Catalogue(const std::filesystem::path& folder) {
  for (const char* file : {"appliances.txt", "dishes.txt", "treats.txt"}) ReadFile(folder / file);
  for (const Chain& chain : chains_) {
    // ChainOf finds the first chain with an id, so a second one with the same id shows up as a
    // different address.
    if (&ChainOf(chain.id) != &chain) throw SourceError(fmt::format("chain {} is defined twice", chain.id));
    // The index points into the chains' own vectors, so no chain or item may be added from here
    // on: a vector that grows would leave the pointers dangling.
    for (const Item& item : chain.items) items_[item.id] = &item;
  }
  // Waits for the full index, because an item may mention one from a later file.
  for (const auto& [id, item] : items_) CheckMentions(*item);
}

const Chain& Catalogue::ChainOf(int id) const {
  const auto chain = std::ranges::find(chains_, id, &Chain::id);
  if (chain == chains_.end()) throw SourceError(fmt::format("there is no chain {}", id));
  return *chain;
}

const Item& Catalogue::ItemOf(const std::string& id) const {
  if (!items_.contains(id)) throw SourceError(fmt::format("there is no item {}", id));
  return *items_.at(id);
}

void Catalogue::ReadFile(const std::filesystem::path& file) {
  Phrase about;
  for (const Line& line : ReadLines(file)) {
    if (line.Keyword() == "chain") {
      chains_.push_back(ReadChain(line));
      // An 'about' text serves all items up to the next one, but must not spill over into another
      // chain.
      about = {};
    } else if (chains_.empty()) {
      line.Fail("a 'chain' line must come first");
    } else if (line.Keyword() == "title") {
      chains_.back().title = line.Text();
    } else if (line.Keyword() == "about") {
      about = line.Text();
    } else if (line.Keyword() == "item") {
      Append(chains_.back(), ReadItem(line, chains_.back(), about));
    } else {
      line.Fail("unknown keyword");
    }
  }
}

void Catalogue::CheckMentions(const Item& item) const {
  for (const Supply* supply : {&item.tapped, &item.automatic}) {
    for (const Drop& drop : supply->drops) {
      const int board = ChainOf(ItemOf(drop.id).chain).board;
      // A drop bound to a board needs a dropper on that same board. A dropper that fits either
      // board has -1, so it may not drop a kitchen item with 0.
      if (board != kEitherBoard && board != ChainOf(item.chain).board) {
        throw SourceError(fmt::format("{} drops {}, which belongs to another board", item.id, drop.id));
      }
    }
  }
  // Called only for the exception that ItemOf throws on an unknown id.
  if (!item.takes.empty()) ItemOf(item.takes);
  if (!item.becomes.empty()) ItemOf(item.becomes);
}

}  // namespace content
