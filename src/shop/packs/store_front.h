// The game's side of the store. A completed purchase is granted by the panel it was started from or, when that is
// gone, by the queue. It is confirmed to the store only once a record that holds it is on disk, so being cut off at any
// moment neither loses nor doubles it.
#pragma once

#include <map>

#include "data/records/pack.h"
#include "engine/event.h"
#include "engine/scene/singleton.h"
#include "platform/store.h"

namespace shop {

class IAPSilentProcesser;
class PackController;

class StoreFront : public engine::Singleton<StoreFront> {
 public:
  StoreFront(engine::Ref<platform::Store> store, engine::Ref<IAPSilentProcesser> queue);

  // With the product id, after each grant of either kind.
  engine::Event<const std::string&> granted;

  // `extraItem`, unless empty, is granted along with the pack's contents.
  void Buy(PackController& seller, std::string extraItem);
  // "" until the store has initialised.
  std::string LocalisedPrice(std::string_view productId) const { return store_->LocalisedPrice(productId); }

  // What a purchase pays. Nothing, with an error in the log, when any of it cannot be granted.
  static std::optional<data::Pack> PackOf(const platform::Purchase& product);
  // What the two grants share: the contents, the money spent, the count for the offers, the save and the reports. Only
  // a direct grant starts unlimited energy. A purchase that the record holds already is only confirmed again, and
  // answers false.
  enum class Route { kDirect, kQueued };
  bool Grant(const data::Pack& pack, const platform::Purchase& product, Route route);
  void OnRecordSaved();

 private:
  void OnStart() override;
  void OnCompleted(const platform::Purchase& product);

  engine::Ref<platform::Store> store_;
  engine::Ref<IAPSilentProcesser> queue_;
  std::map<std::string, engine::Ref<PackController>, std::less<>> sellers_;
  std::vector<std::string> awaitingSave_;
};

inline StoreFront& Store() { return *StoreFront::Instance(); }

}  // namespace shop
