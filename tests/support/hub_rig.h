// The data hub with the bus and the timer and nothing above them, on a new game. A test can swap any of its tables.
#pragma once

#include "data/data_controller.h"
#include "online/firebase_service_controller.h"
#include "support/rig.h"

namespace test {

class HubRig : public Rig {
 public:
  // Table keys to their texts.
  using Tables = std::map<std::string, std::string, std::less<>>;

  explicit HubRig(const Tables& tables = {}) : Rig({.launch = [tables] { Launch(tables); }}) {
    Frame();
    hub.LoadData(false);
  }

  data::DataController& hub = data::Hub();

 private:
  // Holds the values and never answers, so the start-up gate stays shut.
  struct FixedCloud : engine::Component, platform::Cloud {
    explicit FixedCloud(Tables values) : tables(std::move(values)) {}
    void CheckDependencies(Outcome) override {}
    void FetchRemoteValues(Outcome) override {}
    void ActivateRemoteValues() override {}
    std::string RemoteValue(std::string_view key) const override {
      return tables.contains(key) ? tables.find(key)->second : "";
    }
    void LogEvent(std::string_view, const std::vector<platform::AnalyticsParameter>&) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}

    Tables tables;
  };

  static void Launch(const Tables& tables) {
    engine::Scenes().LoadNow({"Stage"});
    engine::Object& home = engine::Scenes().Persistent();
    home.Child("Bus").Add<core::MessageManager>();
    home.Child("Timer").Add<core::GlobalTimer>();
    auto& cloud = home.Add<online::FirebaseServiceController>(home.Add<FixedCloud>(tables), nullptr);
    home.Add<data::DataController>().hooks.tables = cloud;
  }
};

}  // namespace test
