/*
 * Scrambles text by XOR with a repeating key, and makes hashes and random strings through the
 * platform's crypto service. ASCII text is scrambled byte by byte and other text letter by letter,
 * but both paths spend one key letter per UTF-16 unit.
 */
#include "core/utils.h"

#include <algorithm>
#include <stdexcept>

#include "engine/services.h"
#include "engine/utf8.h"

namespace core::Utils {
namespace {

// A letter from here on takes two UTF-16 units, which hold ten of its bits each.
constexpr char32_t kFirstPairedLetter = 0x10000;
constexpr int kBitsPerHalf = 10;

constexpr std::string_view kNonceAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";

bool IsAscii(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
}

// The key must not be empty. Two ASCII bytes combine to another ASCII byte: 'A' (0x41) with 'k'
// (0x6B) gives '*' (0x2A).
std::string XorBytes(std::string bytes, std::string_view key) {
  size_t unit = 0;
  for (char& byte : bytes) {
    byte ^= key[unit];
    if (++unit == key.size()) unit = 0;
  }
  return bytes;
}

}  // namespace

std::string XOROperator(std::string_view input, std::string_view key) {
  if (key.empty() || !IsAscii(key)) throw std::invalid_argument("The scrambling key must be ASCII and not empty");
  // Nearly every save is, and is spared the decoding.
  if (IsAscii(input)) return XorBytes(std::string(input), key);

  size_t unit = 0;
  const auto nextKeyUnit = [&] { return static_cast<char32_t>(key[unit++ % key.size()]); };
  std::u32string letters = engine::DecodeUtf8(input);
  for (char32_t& letter : letters) {
    if (letter < kFirstPairedLetter) {
      letter ^= nextKeyUnit();
    } else {
      // Taken in a statement of its own, so that the first key letter surely goes to the high
      // half. For 0x1F600 with 'a' and 'b': 0xF600 ^ 0x18400 ^ 0x62 is 0x17262, stored as 0x27262.
      const char32_t high = nextKeyUnit() << kBitsPerHalf;
      letter = kFirstPairedLetter + ((letter - kFirstPairedLetter) ^ high ^ nextKeyUnit());
    }
  }
  return engine::EncodeUtf8(letters);
}

std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
  return engine::Platform().crypto.Sha256(rawNonce);
}

std::string GenerateRandomString(int length) {
  if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
  const auto wanted = static_cast<size_t>(length);
  std::string nonce;
  while (nonce.size() < wanted) {
    for (const unsigned char byte : engine::Platform().crypto.RandomBytes(wanted - nonce.size())) {
      // A byte beyond the alphabet is dropped, not wrapped round, to keep the characters equally
      // likely; the outer loop then asks for as many as are still short.
      if (byte < kNonceAlphabet.size()) nonce += kNonceAlphabet[byte];
    }
  }
  return nonce;
}

}  // namespace core::Utils
