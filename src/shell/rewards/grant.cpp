/*
 * Turns reward rows into payouts and pays them into the hub. PayoutsOf is the single test of
 * whether a row is valid, and both CanGrant and Grant go through it, so they agree on what can be
 * granted. Grant then adjusts each payout to the caller's rule, pays it, reports the earning and
 * returns what was paid, for the caller to show. It does not stop at a bad row, so a caller that
 * wants all or nothing must ask CanGrant first.
 */
#include "shell/rewards/grant.h"

#include "data/data_controller.h"
#include "data/resource_helper.h"
#include "engine/services.h"
#include "online/firebase_service_controller.h"

namespace shell {
namespace {

using data::Hub;
using data::ResourceHelper;
using Kind = Payout::Kind;

std::optional<int> CountOf(const data::KeyValue& reward) {
  try {
    const int count = reward.GetValueToInt();
    // Zero is a valid count; a negative one is refused just like text that is not a number.
    return count < 0 ? std::nullopt : std::optional(count);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

// Items of the listed families are worth an amount that depends on their level; others count as
// one plain item. The item's id stays as the key in both cases, so a payout can still be turned
// back into the item.
Payout WorthOf(const data::ItemDataBase& item) {
  const auto worth = [&](Kind kind, const data::RewardTable& table) {
    return Payout{kind, table.ForLevel(item.ItemLevel), item.ID};
  };
  switch (item.ItemTypeID) {
    case data::family::kCoins: return worth(Kind::kCoins, ResourceHelper::GoldItem);
    case data::family::kGems: return worth(Kind::kGems, ResourceHelper::GemItem);
    case data::family::kEnergy: return worth(Kind::kEnergy, ResourceHelper::EnergyItem);
    case data::family::kUnlimitedEnergy: return worth(Kind::kUnlimitedEnergy, ResourceHelper::UnlimitedEnergyItem);
    case data::family::kInventorySlot: return worth(Kind::kInventorySlots, ResourceHelper::InventorySlot);
    default: return {Kind::kItem, 1, item.ID};
  }
}

void Report(std::string_view currency, int amount, std::string_view source) {
  // An empty source means that the earning is not logged.
  if (!source.empty()) online::CloudService().LogEarn(currency, amount, source);
}

void Pay(const Payout& payout, const GrantRule& rule) {
  // The same currency can be reported under different sources, depending on whether it came from
  // an item or was granted directly.
  const EarnSources& sources = payout.FromItem() ? rule.items : rule.currencies;
  switch (payout.kind) {
    case Kind::kCoins: Hub().AddGold(payout.amount); return Report("coin", payout.amount, sources.coin);
    case Kind::kGems: Hub().AddGem(payout.amount); return Report("gem", payout.amount, sources.gem);
    case Kind::kEnergy:
      Hub().AddEnergy(payout.amount, payout.FromItem() ? rule.announcesEnergyItems : rule.announcesEnergy);
      return Report("energy", payout.amount, sources.energy);
    case Kind::kUnlimitedEnergy: return Hub().ActiveInfinityEnergy(payout.amount);
    case Kind::kInventorySlots:
      Hub().gameData.InventorySlot += payout.amount;
      // Bought slots are counted separately as well, so both numbers must rise together.
      Hub().gameData.InventorySlotBought += payout.amount;
      return Report("inventorySlot", payout.amount, "inventorySlot_earn_iap");
    // As with saving, the caller brings the queue's widget up to date.
    case Kind::kItem: return Hub().AddItemInQueue(data::NewItem(payout.key), false);
  }
}

}  // namespace

// The suffix "shop" gives "coin_earn_shop", "gem_earn_shop" and "energy_earn_shop".
EarnSources EarnSources::Named(std::string_view suffix) {
  return {fmt::format("coin_earn_{}", suffix), fmt::format("gem_earn_{}", suffix),
          fmt::format("energy_earn_{}", suffix)};
}

std::optional<std::vector<Payout>> PayoutsOf(const data::KeyValue& reward) {
  const std::optional<int> count = CountOf(reward);
  if (!count) return std::nullopt;
  if (data::IsCurrencyKey(reward.Key)) {
    const Kind kind = reward.Key == data::kCoinKey  ? Kind::kCoins
                      : reward.Key == data::kGemKey ? Kind::kGems
                                                    : Kind::kEnergy;
    // A currency row becomes one payout with the whole count as its amount, so the limit on copies
    // does not apply.
    return std::vector{Payout{kind, *count, reward.Key}};
  }
  const data::ItemDataBase* item = Hub().GetItemDataBase(reward.Key);
  // An item whose table gives 0 for its level is refused, so it cannot be used up for nothing.
  if (!item || *count > kMostCopiesOfAnItem || WorthOf(*item).amount == 0) return std::nullopt;
  // One payout per copy: a count of 3 for an item worth 50 coins gives three payouts of 50, and a
  // count of 0 gives an empty list that is still valid.
  return std::vector(*count, WorthOf(*item));
}

bool CanGrant(const data::KeyValues& rewards) {
  // An empty list of rewards passes.
  return std::ranges::all_of(rewards, [](const data::KeyValue& reward) { return PayoutsOf(reward).has_value(); });
}

std::vector<Payout> Grant(const data::KeyValues& rewards, const GrantRule& rule) {
  // It needs a name to last until the function returns; an unnamed temporary would end on this
  // line.
  const data::SaveHold hold;
  std::vector<Payout> paid;
  for (size_t row = 0; row < rewards.size(); ++row) {
    const auto payouts = PayoutsOf(rewards[row]);
    if (!payouts) {
      engine::LogError("The reward \"{}\" x \"{}\" cannot be granted", rewards[row].Key, rewards[row].Value);
      continue;
    }
    for (Payout payout : *payouts) {
      const bool staysAnItem = (payout.kind == Kind::kUnlimitedEnergy && !rule.startsUnlimitedEnergy) ||
                               (payout.kind == Kind::kInventorySlots && !rule.addsInventorySlots);
      // The item goes into the queue whole, so its amount becomes 1 and not the worth from the
      // table.
      if (staysAnItem) payout = {Kind::kItem, 1, payout.key};
      // Set after the replacement above, which would otherwise reset it. It ties each payout to
      // its reward row, even when earlier rows were skipped or gave several payouts.
      payout.row = row;
      Pay(payout, rule);
      paid.push_back(std::move(payout));
    }
  }
  return paid;
}

}  // namespace shell
