// Asks for a further change of scene whenever one has ended. It is how "Reset" leads back into the game.
#pragma once

#include <string>

#include "core/message.h"
#include "engine/scene/component.h"

namespace shell {

class AutoLoadScene : public engine::Component, public core::IMessageHandle {
 public:
  std::string sceneName;
  bool isCurrentAddressable = false;
  bool isNextAddressable = true;

  void Handle(const core::Message& message) override;

 private:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace shell
