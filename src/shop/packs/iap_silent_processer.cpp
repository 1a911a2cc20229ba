/*
 * Waits until the game record may be changed and purchases are queued, then grants them one by one
 * and refreshes the scene.
 */
#include "shop/packs/iap_silent_processer.h"

#include "core/message_manager.h"
#include "data/data_controller.h"
#include "shop/packs/store_front.h"

namespace shop {
namespace {

constexpr double kStartDelaySeconds = 1;

}  // namespace

engine::Sequence IAPSilentProcesser::WorkOffQueue() {
  co_await engine::GameSeconds(kStartDelaySeconds);
  while (true) {
    co_await engine::Until([this] { return canProcessIAP && !iapPacks.empty(); });
    // The queue is emptied before the loop, so purchases that arrive during a grant go to a fresh
    // vector and wait for the next round.
    for (const platform::Purchase& product : std::exchange(iapPacks, {})) {
      engine::Guarded([&] { ProcessPurchase(product); });
    }
  }
}

void IAPSilentProcesser::ProcessPurchase(const platform::Purchase& product) {
  const std::optional<data::Pack> pack = StoreFront::PackOf(product);
  if (!pack) return;
  if (!Store().Grant(*pack, product, StoreFront::Route::kQueued)) return;
  // A scene may be on show, and no pop-up will close to refresh it.
  data::Hub().hooks.refreshItemQueue();
  core::Send(core::KeshMessageType::OnDataChange);
}

}  // namespace shop
