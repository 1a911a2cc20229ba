// Hands an address (web page, store page, mail) to whatever the player's system opens it with. Only plain web, store
// and mail addresses are let through, as one argument and never through a shell of ours.
#pragma once

#include <string>

namespace platform {

class Links {
 public:
  virtual ~Links() = default;

  virtual void Open(const std::string& url) = 0;
};

}  // namespace platform
