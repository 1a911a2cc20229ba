// Grants, without a pop-up, the purchases that no panel is waiting for: those reported while the game starts, and those
// that complete after their panel has closed. It stays for the whole run.
#pragma once

#include "engine/scene/component.h"
#include "platform/store.h"

namespace shop {

class IAPSilentProcesser : public engine::Component {
 public:
  std::vector<platform::Purchase> iapPacks;
  // Opened once the game record is loaded.
  bool canProcessIAP = false;

  static void ProcessPurchase(const platform::Purchase& product);

 private:
  void OnStart() override { Run(WorkOffQueue()); }
  engine::Sequence WorkOffQueue();
};

}  // namespace shop
