/*
 * Serves remote values from a local file in two steps: a fetch fills fetched_, and RemoteValue
 * sees the result only after ActivateRemoteValues has copied it to active_ and saved it. The saved
 * table is loaded on awakening, so a new run starts with the values last activated.
 */
#include "sandbox/sandbox_cloud.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/services.h"
#include "engine/settings.h"
#include "sandbox/event_log.h"

namespace sandbox {
namespace {

constexpr std::string_view kActiveValuesFile = "sandbox/remote_active.json";
constexpr double kCheckSeconds = 0.05;
constexpr int kMaxDepth = 64;

// A missing file has no values; a malformed one gives nothing.
std::optional<SandboxCloud::Values> ReadValues(std::string_view file) {
  // Writing a table back out recurses, so what lies absurdly deep is left behind.
  const auto shallow = [](int depth, auto, auto&) { return depth < kMaxDepth; };
  // The last argument turns parse exceptions off. Bad text then gives a discarded value, which
  // fails the object test below.
  const auto document = nlohmann::json::parse(engine::Platform().data.Read(file).value_or("{}"), shallow, false);
  if (!document.is_object()) return std::nullopt;
  SandboxCloud::Values values;
  for (const auto& [key, value] : document.items()) {
    // Texts are stored bare and other values as JSON, so the number 5 becomes "5". A null is left
    // out, and its key then reads like an unknown one.
    if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

}  // namespace

void SandboxCloud::OnAwake() { fetched_ = active_ = ReadValues(kActiveValuesFile).value_or(Values()); }

void SandboxCloud::CheckDependencies(Outcome done) {
  const bool available = engine::Settings().Flag("sandbox.cloud.available");
  AfterRealSeconds(kCheckSeconds, [done, available] { done(available ? "" : "switched off in the settings"); });
}

void SandboxCloud::FetchRemoteValues(Outcome done) {
  const std::string& outcome = engine::Settings().Text("sandbox.cloud.fetch");
  if (outcome == "stall") return;
  // The outcome is fixed when the fetch is asked for, but the file is read only when the timer
  // fires.
  AfterRealSeconds(engine::Settings().Number("sandbox.cloud.fetchSeconds"), [this, done, fails = outcome == "fail"] {
    done(fails ? "set to fail in the settings" : Download());
  });
}

std::string SandboxCloud::Download() {
  std::optional<Values> values = ReadValues(kRemoteConfigFile);
  if (!values) return fmt::format("{} is not a JSON object", kRemoteConfigFile);
  // Reached only with a readable table, so a failed fetch leaves the earlier values in place.
  fetched_ = std::move(*values);
  return "";
}

void SandboxCloud::ActivateRemoteValues() {
  if (active_ == fetched_) return;
  active_ = fetched_;
  engine::Platform().data.Write(kActiveValuesFile, nlohmann::json(active_).dump());
}

std::string SandboxCloud::RemoteValue(std::string_view key) const {
  const auto found = active_.find(key);
  return found == active_.end() ? "" : found->second;
}

void SandboxCloud::LogEvent(std::string_view name, const std::vector<platform::AnalyticsParameter>& parameters) {
  EventLog::Instance()->Write("analytics", name, parameters);
}

void SandboxCloud::SetUserProperty(std::string_view name, std::string_view value) {
  EventLog::Instance()->Write("userProperty", name, {{"value", std::string(value)}});
}

}  // namespace sandbox
