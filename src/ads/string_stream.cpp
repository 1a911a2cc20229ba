#include "ads/string_stream.h"

#include <cstdint>
#include <stdexcept>

namespace ads {
namespace {

using namespace std::string_view_literals;

// Record type 0, then root id 1, header id -1 and version 1.0 as little-endian 32-bit numbers.
constexpr auto kHeaderRecord = "\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00"sv;
// Record type 6 and object id 1. The length and the text follow.
constexpr auto kStringRecord = "\x06\x01\x00\x00\x00"sv;
constexpr auto kEndRecord = "\x0b"sv;

// The length is written seven bits at a time, lowest first; the eighth bit says that more follow.
constexpr int kLengthBits = 7;
constexpr unsigned kMoreFollows = 1 << kLengthBits;
constexpr int kMaxLengthBytes = 5;

std::string_view Take(std::string_view& bytes, uint64_t count) {
  if (count > bytes.size()) throw std::runtime_error("the stream is cut short");
  const std::string_view taken = bytes.substr(0, count);
  bytes.remove_prefix(count);
  return taken;
}

void Expect(std::string_view& bytes, std::string_view record) {
  if (Take(bytes, record.size()) != record) throw std::runtime_error("the stream holds an unexpected record");
}

uint64_t TakeLength(std::string_view& bytes) {
  uint64_t length = 0;
  for (int i = 0; i < kMaxLengthBytes; ++i) {
    const auto byte = static_cast<unsigned char>(Take(bytes, 1).front());
    length |= uint64_t{byte % kMoreFollows} << (i * kLengthBits);
    if (byte < kMoreFollows) return length;
  }
  throw std::runtime_error("the stream's length has no end");
}

}  // namespace

std::string WriteStringStream(std::string_view text) {
  std::string bytes = std::string(kHeaderRecord).append(kStringRecord);
  size_t length = text.size();
  for (; length >= kMoreFollows; length >>= kLengthBits) bytes += static_cast<char>(length | kMoreFollows);
  bytes += static_cast<char>(length);
  return bytes.append(text).append(kEndRecord);
}

std::string ReadStringStream(std::string_view bytes) {
  Expect(bytes, kHeaderRecord);
  Expect(bytes, kStringRecord);
  const uint64_t length = TakeLength(bytes);
  const std::string_view text = Take(bytes, length);
  Expect(bytes, kEndRecord);
  return std::string(text);
}

}  // namespace ads
