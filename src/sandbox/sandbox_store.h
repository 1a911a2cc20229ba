// Stands in for the store: it asks on a sheet of its own, charges nothing, and prices in the money of the game's
// language. What follows the player's approval is the setting "sandbox.store.outcome":
//   "succeed"      the purchase completes in a moment
//   "late"         it is pending for "sandbox.store.lateSeconds", then completes
//   "nextLaunch"   it is paid for, but reported only when the game is next launched
//   "fail", "cancel"
//   "stall"        the store never finishes initialising
#pragma once

#include "engine/scene/object.h"
#include "platform/preferences.h"
#include "platform/store.h"

namespace sandbox {

class SandboxStore : public engine::Component, public platform::Store {
 public:
  SandboxStore();

  void Initialise(std::vector<platform::Product> products, Listener listener) override;
  bool IsInitialised() const override { return initialised_; }
  std::string LocalisedPrice(std::string_view productId) const override;
  void Buy(std::string_view productId, std::string payload) override;
  void Confirm(std::string_view transactionId) override;

  const std::vector<platform::Purchase>& Unconfirmed() const { return unconfirmed_; }

 private:
  void OnAwake() override { Owner().Stretched(); }
  const platform::Product* Find(std::string_view productId) const;
  void ShowSheet(const platform::Product& product, std::string payload);
  void CloseSheet();
  engine::Sequence Settle(platform::Purchase purchase);
  void Refuse(Setback setback);
  void Remember();

  platform::Preferences state_;
  std::vector<platform::Product> products_;
  std::vector<platform::Purchase> unconfirmed_;
  Listener listener_;
  engine::Ref<engine::Object> sheet_;
  bool initialised_ = false;
};

}  // namespace sandbox
