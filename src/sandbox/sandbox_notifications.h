// Stands in for the system's notices: nothing is shown, but the channels and the schedule are kept in a file.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/scene/component.h"
#include "platform/notifications.h"

namespace sandbox {

class SandboxNotifications : public engine::Component, public platform::Notifications {
 public:
  static constexpr std::string_view kFile = "sandbox/notifications.json";

  SandboxNotifications();
  ~SandboxNotifications() override;

  void Initialize(const std::vector<platform::NotificationChannel>& channels) override;
  void Schedule(const platform::Notification& notice) override;
  void Cancel(int id) override;
  void DismissAll() override;

 private:
  void OnLateUpdate() override;
  void OnApplicationQuit() override { OnLateUpdate(); }

  std::unique_ptr<nlohmann::json> channels_, scheduled_;  // the latter by id
  bool changed_ = false;
};

}  // namespace sandbox
