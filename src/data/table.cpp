#include "data/table.h"

#include <stdexcept>

#include "engine/services.h"

namespace data {
namespace {

std::string FileOf(std::string_view key) { return fmt::format("tables/{}.json", key); }

}  // namespace

std::string BuiltInTableText(std::string_view key) {
  std::optional<std::string> text = engine::Platform().assets.Read(FileOf(key));
  if (!text) ThrowBrokenTable(key, std::runtime_error("the file is missing"));
  return std::move(*text);
}

void ThrowBrokenTable(std::string_view key, const std::exception& cause) {
  throw std::runtime_error(fmt::format("Cannot read {}: {}", FileOf(key), cause.what()));
}

void LogRefusedTable(std::string_view key, const std::exception& cause) {
  engine::LogError("The remote table {} is unusable, so the built-in one stands in: {}", key, cause.what());
}

void Require(bool condition, const char* complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

}  // namespace data
