// The cloud application service: remote configuration and analytics. Answers come on the main thread, on a later
// frame, or never.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
};

class Cloud {
 public:
  // The text is empty on success, and otherwise says what went wrong.
  using Outcome = std::function<void(const std::string& failure)>;

  virtual ~Cloud() = default;

  // Finds out whether the service can run on this device, mending what it can.
  virtual void CheckDependencies(Outcome done) = 0;

  // Always asks the server. What it brings is not read until it has been activated, which may take a moment.
  virtual void FetchRemoteValues(Outcome done) = 0;
  virtual void ActivateRemoteValues() = 0;
  // "" when the key has no value. Active values last from one run to the next.
  virtual std::string RemoteValue(std::string_view key) const = 0;

  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace platform
