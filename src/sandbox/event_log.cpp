/*
 * Turns each reported event into one line of JSON, appends it to the log and passes it to the
 * listeners. The file's size is read once at registration and counted from then on.
 */
#include "sandbox/event_log.h"

#include <nlohmann/json.hpp>

#include "engine/services.h"

namespace sandbox {
namespace {

using Json = nlohmann::ordered_json;

// Like a real service, this one keeps only the start of a long value.
constexpr size_t kMaxTextBytes = 1000;

// The cut counts bytes and may split a character, so Write has the dump replace broken UTF-8
// instead of throwing.
Json ValueOf(const std::string& text) { return text.substr(0, kMaxTextBytes); }
Json ValueOf(auto number) { return number; }

}  // namespace

void EventLog::OnRegistration() { fileBytes_ = engine::Platform().data.Read(kFile).value_or("").size(); }

void EventLog::Write(std::string_view service, std::string_view name,
                     const std::vector<platform::AnalyticsParameter>& params) {
  Json entry{{"service", service}, {"name", name}, {"params", Json::object()}};
  for (const auto& [key, value] : params) {
    entry["params"][key] = std::visit([](const auto& held) { return ValueOf(held); }, value);
  }
  const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace);

  platform::Files& folder = engine::Platform().data;
  // If the rename fails, the count stays and the old file goes on growing; the next line tries
  // again.
  if (fileBytes_ + line.size() >= kMaxFileBytes && folder.Rename(kFile, kOldFile)) fileBytes_ = 0;
  if (folder.Append(kFile, line + '\n')) fileBytes_ += line.size() + 1;
  // Listeners get the line even when it could not be written to the file.
  written(line);
}

}  // namespace sandbox
