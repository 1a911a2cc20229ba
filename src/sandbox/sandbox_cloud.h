// Stands in for the cloud service. A fetch reads "sandbox/remote_config.json", an object whose values are texts or the
// tables themselves; events go to the event log.
//
// Settings: "sandbox.cloud.available", "sandbox.cloud.fetch" (succeed, fail or stall), "sandbox.cloud.fetchSeconds".
#pragma once

#include <map>

#include "engine/scene/component.h"
#include "platform/cloud.h"

namespace sandbox {

class SandboxCloud : public engine::Component, public platform::Cloud {
 public:
  static constexpr std::string_view kRemoteConfigFile = "sandbox/remote_config.json";

  void CheckDependencies(Outcome done) override;
  void FetchRemoteValues(Outcome done) override;
  void ActivateRemoteValues() override;
  std::string RemoteValue(std::string_view key) const override;
  void LogEvent(std::string_view name, const std::vector<platform::AnalyticsParameter>& parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;

  using Values = std::map<std::string, std::string, std::less<>>;

 private:
  void OnAwake() override;
  std::string Download();

  Values fetched_, active_;
};

}  // namespace sandbox
