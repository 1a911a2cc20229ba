/*
 * Draws one box from each of three pools and keeps the result as JSON in a single preference.
 * TodaysDailyPack takes the stored draw if it parses, fits the pools and is not of an earlier day,
 * and otherwise has ResetPackage make and store a new one. MarkDailyBoxBought works on the stored
 * draw, so a PackStaterData that a caller already holds stays as it was until it is read again.
 */
#include "shop/offers/daily_pack_draw.h"

#include <fmt/format.h>

#include "core/global_timer.h"
#include "core/lists.h"
#include "data/data_controller.h"
#include "engine/random.h"
#include "engine/services.h"
#include "shop/packs/iap_pack_helper.h"

namespace shop {
namespace {

constexpr std::string_view kDrawKey = "DailyStarterPack";
constexpr std::string_view kUnsold = "0", kSold = "1";

// Every second box is the one before it at a lower price.
BoxPool PoolOf(std::string_view kind) {
  BoxPool pool;
  // For "energy" the names run dailyenergy1, dailyenergy1sale, dailyenergy2, dailyenergy2sale and
  // so on up to 3, each passed through ProductId.
  for (size_t i = 0; i < pool.size(); ++i)
    pool[i] = ProductId(fmt::format("daily{}{}{}", kind, i / 2 + 1, i % 2 ? "sale" : ""));
  return pool;
}

void StoreDraw(const PackStaterData& draw) {
  engine::Prefs().SetString(kDrawKey, data::ToJson(draw));
  engine::Prefs().Save();
}

std::optional<PackStaterData> StoredDraw() {
  try {
    const auto draw = data::FromJson<PackStaterData>(engine::Prefs().GetString(kDrawKey, "{}"));
    const auto holds = [](const BoxPool& pool, const data::KeyValue& box) { return core::Contains(pool, box.Key); };
    // The lengths are compared too, so a draw needs exactly one box per pool, in the order of the
    // pools. An empty pack or a key that its pool does not hold rejects the whole draw.
    if (std::ranges::equal(DailyPools(), draw.Pack, holds)) return draw;
  } catch (const data::JsonError& error) {
    engine::LogWarning("The stored daily pack is damaged: {}", error.what());
  }
  return std::nullopt;
}

PackStaterData ResetPackage(DrawBands bands) {
  const int level = data::Hub().Level();
  // With bands {14, 22}, level 13 reaches 2 boxes of each pool, level 14 reaches 4 and level 22
  // all 6.
  const int reach = level < bands.four ? 2 : level < bands.six ? 4 : 6;
  PackStaterData draw{.TimeStamp = core::TimerNow()};
  for (const BoxPool& pool : DailyPools()) {
    // At most two boxes of a draw are on sale: when the first two are, the third place takes entry
    // 0 of its pool, which is at full price.
    const bool twoOnSale = std::ranges::count_if(draw.Pack, IsOnSale, &data::KeyValue::Key) == 2;
    draw.Pack.push_back(
        {pool[twoOnSale ? 0 : static_cast<size_t>(engine::Random().Range(0, reach))], std::string(kUnsold)});
  }
  StoreDraw(draw);
  return draw;
}

}  // namespace

bool PackStaterData::CanBuy(std::string_view boxKey) const {
  const data::KeyValue* box = data::FindKey(Pack, boxKey);
  return box && box->Value == kUnsold;
}

bool PackStaterData::CanBuyAny() const { return std::ranges::count(Pack, kUnsold, &data::KeyValue::Value) > 0; }

const std::array<BoxPool, 3>& DailyPools() {
  static const std::array pools{PoolOf("energy"), PoolOf("gems"), PoolOf("chest")};
  return pools;
}

PackStaterData TodaysDailyPack(DrawBands bands) {
  const std::optional<PackStaterData> stored = StoredDraw();
  return stored && !core::ToolHelper::IsPassNextDay(stored->TimeStamp) ? *stored : ResetPackage(bands);
}

bool MarkDailyBoxBought(std::string_view boxKey) {
  std::optional<PackStaterData> draw = StoredDraw();
  // A box already marked is refused here, so a second call for the same box changes nothing and
  // answers false.
  if (!draw || !draw->CanBuy(boxKey)) return false;
  data::FindKey(draw->Pack, boxKey)->Value = kSold;
  StoreDraw(*draw);
  return true;
}

void CountToHalfDay(kit::Countdown& text, engine::Component& owner, std::function<void()> reached) {
  using core::ToolHelper::ConvertToUnixTimeNow;
  constexpr double kHalfDay = core::kSecondsPerDay / 2;
  // With a day of 86400 seconds, a time of 50000 gives floor(1.16) + 1 = 2 half days, so the
  // target is 86400. A time exactly on a boundary aims at the next one, so a count does not start
  // at zero.
  const double target = (std::floor(ConvertToUnixTimeNow() / kHalfDay) + 1) * kHalfDay;
  text.Start(owner, {.secondsLeft = [target] { return target - ConvertToUnixTimeNow(); },
                     .ended = std::move(reached),
                     .realTime = true});
}

}  // namespace shop
