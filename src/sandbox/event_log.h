// Where the stand-ins write down what the game reports: "sandbox/events.jsonl", one JSON object a line, with "service",
// "name" and "params". A full file becomes "events.old.jsonl", so the two never grow past a few megabytes.
#pragma once

#include "engine/event.h"
#include "engine/scene/singleton.h"
#include "platform/cloud.h"

namespace sandbox {

class EventLog : public engine::Singleton<EventLog> {
 public:
  static constexpr std::string_view kFile = "sandbox/events.jsonl";
  static constexpr std::string_view kOldFile = "sandbox/events.old.jsonl";
  static constexpr size_t kMaxFileBytes = size_t{1} << 20;

  engine::Event<const std::string& /*line*/> written;

  void Write(std::string_view service, std::string_view name, const std::vector<platform::AnalyticsParameter>& params);

 private:
  void OnRegistration() override;

  size_t fileBytes_ = 0;
};

}  // namespace sandbox
