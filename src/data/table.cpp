/*
 * Reads built-in tables from the platform's assets, tests that they are JSON, and words the
 * complaint when a table fails. A broken built-in table throws, while a refused remote one is only
 * logged.
 */
#include "data/table.h"

#include <nlohmann/json.hpp>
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

void RequireWellFormedTables() {
  for (const std::string& file : engine::Platform().assets.List("tables")) {
    const std::string key = file.substr(0, file.rfind('.'));
    // A broken list of test devices only means that there are none.
    if (!file.ends_with(".json") || key == "test_ids") continue;
    // This tests the syntax alone. Fields and rules are tested when a Table parses the text into
    // its content type.
    if (!nlohmann::json::accept(BuiltInTableText(key))) ThrowBrokenTable(key, std::runtime_error("it is not JSON"));
  }
}

void ThrowBrokenTable(std::string_view key, const std::exception& cause) {
  throw std::runtime_error(fmt::format("Cannot read {}: {}", FileOf(key), cause.what()));
}

void LogRefusedTable(std::string_view key, const std::exception& cause) {
  engine::LogError("The remote table {} is unusable, so the built-in one stands in: {}", key, cause.what());
}

// The complaint need not name the table, as Table catches what its check throws and adds the key.
void Require(bool condition, const char* complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

}  // namespace data
