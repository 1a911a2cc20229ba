// Hands an address (web page, store page, mail) to whatever the player's system opens it with. No shell is involved.
#pragma once

#include <string>

namespace platform {

class Links {
 public:
  virtual ~Links() = default;

  virtual void Open(const std::string& url) = 0;
};

}  // namespace platform
