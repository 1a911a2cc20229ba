// Unguessable bytes and hashes, for nonces and identifiers. Game rules draw from engine::Random() instead.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class Crypto {
 public:
  virtual ~Crypto() = default;

  virtual std::string RandomBytes(size_t count) = 0;
  // As 64 lowercase hexadecimal digits.
  virtual std::string Sha256(std::string_view bytes) const = 0;
};

}  // namespace platform
