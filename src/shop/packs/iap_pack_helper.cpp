/*
 * Looks packs up in the shop tables and works out how long an offer still has from a stored start
 * time and the clock.
 */
#include "shop/packs/iap_pack_helper.h"

#include "data/data_controller.h"
#include "shop/shop_tables.h"

namespace shop {

const data::Pack* IAPPackHelper::GetPack(std::string_view packId) { return Tables().catalogue->GetPackById(packId); }

int IAPPackHelper::GetItemOfferCooldown() { return Tables().catalogue->ItemOfferCooldown; }

int IAPPackHelper::GetInventoryOfferCooldown() { return Tables().catalogue->InventoryOfferCooldown; }

const data::Pack& CataloguePack(std::string_view packId) {
  const data::Pack* pack = IAPPackHelper::GetPack(packId);
  if (!pack) throw std::out_of_range("The catalogue has no pack " + std::string(packId));
  return *pack;
}

double OfferSecondsLeft(std::string_view packId, bool repeats) {
  const double life = CataloguePack(packId).packLifeTime;
  const double left = life + data::Hub().GetTimeStamp(IAPPackHelper::GetTimeStampKey(packId)) - core::TimerNow();
  if (!repeats) return std::max(left, 0.0);
  // With a life of 100 and 130 seconds gone, left is -30, fmod keeps -30, and adding 100 gives 70.
  // At exactly 100 gone the remainder is 0 and a full life starts again.
  const double inCycle = std::fmod(left, life);
  return inCycle > 0 ? inCycle : inCycle + life;
}

double ProgressPackSecondsLeft() {
  const double left = data::Hub().gameData.ProgressPackTimeStamp + kProgressPackSeconds - core::TimerNow();
  return left > 0 ? left : left + kProgressPackSeconds;
}

}  // namespace shop
