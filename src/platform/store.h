// The service that sells products for money. It answers on the main thread, on a later frame, and reports a paid
// purchase again at every launch until the game has confirmed it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Product {
  std::string id;
  std::string titleKey;
  float price = 0;  // in dollars; the store converts it
};

struct Purchase {
  std::string transactionId;
  std::string productId;
  std::string payload;  // whatever the game passed to Buy
};

class Store {
 public:
  // A pending purchase may still complete.
  enum class Setback { kCancelled, kFailed, kPending };

  struct Listener {
    std::function<void(const Purchase&)> completed;
    std::function<void(Setback)> notCompleted;
  };

  virtual ~Store() = default;

  virtual void Initialise(std::vector<Product> products, Listener listener) = 0;
  virtual bool IsInitialised() const = 0;
  // "" for an unknown product.
  virtual std::string LocalisedPrice(std::string_view productId) const = 0;
  // A product with an unconfirmed purchase is not sold again.
  virtual void Buy(std::string_view productId, std::string payload) = 0;
  virtual void Confirm(std::string_view transactionId) = 0;
};

}  // namespace platform
