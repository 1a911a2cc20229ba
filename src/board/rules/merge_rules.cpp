/*
 * Works out hints, inherited charges and bubble odds purely from its arguments, apart from what
 * CarryCharges writes into its result. For a hint, HintPriority scores each candidate and
 * BestHintPair compares the best pair of each id. After a merge, CarryCharges sets up the new
 * item, while BubbleChance and BubbleRollLimit give the two numbers that a roll needs.
 */
#include "board/rules/merge_rules.h"

#include <algorithm>

#include "board/rules/item_rules.h"

namespace board {
namespace {

namespace item_type = data::item_type;

constexpr int kClearingBonus = 1000;
constexpr int kFamilyWithoutBubbles = 36;
constexpr int kSmallestRollLimit = 2;

std::optional<HintPair> PairAmongTwins(std::span<const HintCandidate> candidates, std::string_view id) {
  std::vector<size_t> twins;
  for (size_t i = 0; i < candidates.size(); ++i) {
    if (candidates[i].id == id) twins.push_back(i);
  }
  // Highest priority first; equal priorities keep the order of the candidates, so the hint does
  // not depend on how the sort treats ties.
  std::ranges::sort(twins, {}, [=](size_t i) { return std::pair(-candidates[i].priority, i); });
  const auto free = std::ranges::find_if(twins, [=](size_t i) { return candidates[i].free; });
  if (twins.size() < 2 || free == twins.end()) return std::nullopt;
  // The best free twin is dragged onto the best of the others. If a cobwebbed twin has 1000 and a
  // free one 0, the cobwebbed one sorts first and becomes the target.
  return HintPair{*free, free == twins.begin() ? twins[1] : twins[0]};
}

int WholeStacks(int charges, int perStack) { return perStack == 0 ? 0 : charges / perStack; }

}  // namespace

int HintPriority(ITEM_STATUS status, bool besideCarton) {
  const bool covered = status == ITEM_STATUS::COBWEBBED || status == ITEM_STATUS::SEAL_TO_NONE;
  // The bonuses add up: a cobwebbed item beside a carton scores 2000.
  return (covered ? kClearingBonus : 0) + (besideCarton ? kClearingBonus : 0);
}

std::optional<HintPair> BestHintPair(std::span<const HintCandidate> candidates) {
  const auto score = [=](HintPair pair) { return candidates[pair.from].priority + candidates[pair.onto].priority; };
  std::optional<HintPair> best;
  for (auto candidate = candidates.begin(); candidate != candidates.end(); ++candidate) {
    // Handles each id once, at its first appearance.
    if (std::ranges::find(candidates, candidate->id, &HintCandidate::id) != candidate) continue;
    const std::optional<HintPair> pair = PairAmongTwins(candidates, candidate->id);
    // Only a strictly higher score replaces the best, which leaves ties to the earlier id.
    if (pair && (!best || score(*pair) > score(*best))) best = pair;
  }
  return best;
}

void CarryCharges(const data::IngameItemData& first, const data::IngameItemData& second, const data::ItemDataBase& row,
                  data::IngameItemData& result, const data::ItemDataBase& next, double now) {
  const bool grewFromParts = row.ItemType == item_type::kPlain;
  if (next.CanDropItem()) {
    // Charges are counted in whole stacks of the old row and paid out in stacks of the new one.
    // With 3 + 4 charges at 5 per stack, one stack is left and the odd 2 are lost; at 8 per stack
    // in the new row, the result holds 8.
    const int pooled = WholeStacks(first.CurrentItemCandrop + second.CurrentItemCandrop, row.NumberDropPerStack);
    const int fresh = next.ItemType == item_type::kGenerator ? 1 : next.MaxStack;
    // Even two spent twins give one full stack.
    result.Stack = grewFromParts ? fresh : std::max(1, pooled);
    result.CurrentItemCandrop = result.Stack * next.NumberDropPerStack;
    result.DropItemTimeStamp = now;
    result.DropItemPoint = next.DropItemPoint;
  }
  if (DropsByItself(next)) {
    const int charges = first.CurrentSubTypeItemCandrop + second.CurrentSubTypeItemCandrop;
    // Unlike above there is no minimum here: two spent twins give a result with no charges, whose
    // timestamp starts now.
    result.StackSubType = grewFromParts ? 1 : WholeStacks(charges, row.DropPerStackSubType);
    result.CurrentSubTypeItemCandrop = result.StackSubType * next.DropPerStackSubType;
    result.SubTypeDropTimeStamp = now;
    result.SubTypeDropPoint = next.SubTypeDropPoint;
  }
}

int BubbleChance(const data::DoubleBubbleConfig& config, const data::ItemDataBase& result, OrderInterest wanted) {
  // Item types count from 1 and the config lists from 0. The lists are read only inside the cases
  // below, so a type that falls to the default never indexes them.
  const size_t type = result.ItemType - 1;
  const auto byLevel = [&] { return std::min(config.Max.at(type), result.ItemLevel * config.PerLevel.at(type)); };
  switch (result.ItemType) {
    case item_type::kPlain:
      // The next level outranks the family, and only one of the two bonuses counts. It is added
      // after the cap, so the sum may exceed Max.
      if (wanted.nextLevel) return byLevel() + config.MainTaskRequiredPercent;
      return byLevel() + (wanted.family ? config.MainTaskRequiredItemTypeIDPercent : 0);
    case item_type::kGenerator: return byLevel();
    case item_type::kOneShot: return wanted.item ? config.BasePercent.at(type) : 0;
    case item_type::kConsumable: return result.ItemTypeID == kFamilyWithoutBubbles ? 0 : config.BasePercent.at(type);
    default: return 0;
  }
}

int BubbleRollLimit(const data::DoubleBubbleConfig& config, int misses) {
  // With a step of 5, four misses lower the limit from 100 to 80. The minimum keeps it positive
  // after a long run of misses.
  return std::max(kSmallestRollLimit, 100 - config.AdjustStepConfig * misses);
}

}  // namespace board
