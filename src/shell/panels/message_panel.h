// A pop-up with one message and a button to close it.
#pragma once

#include "engine/graphics/label.h"

namespace shell {

class MessagePanel : public engine::Component {
 public:
  engine::Ref<engine::Label> messageText;

  static MessagePanel& Spawn(std::string_view message);
  void OnClickClose();
};

}  // namespace shell
