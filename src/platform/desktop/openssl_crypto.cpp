/*
 * Supplies random bytes and SHA-256 hashes through OpenSSL.
 */
#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

#include "platform/desktop/desktop.h"

namespace platform::desktop {
namespace {

class OpenSslCrypto : public Crypto {
 public:
  std::string RandomBytes(size_t count) override {
    std::string bytes(count, '\0');
    // Only 1 means success; going on after anything else could hand out the zeros the string was
    // filled with. The count must fit in an int.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1)
      throw std::runtime_error("the system has no random numbers to give");
    return bytes;
  }

  std::string Sha256(std::string_view bytes) const override {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    // Each byte becomes two digits, zero-padded, so 0x0a gives 0a and the result has 64
    // characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
  }
};

}  // namespace

std::unique_ptr<Crypto> MakeCrypto() { return std::make_unique<OpenSslCrypto>(); }

}  // namespace platform::desktop
