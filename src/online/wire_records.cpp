/*
 * Supplies the identity values that the records use as member defaults, and the constructors that
 * fill in device model, player class and price.
 */
#include "online/wire_records.h"

#include "ads/player_classify_controller.h"
#include "engine/services.h"
#include "engine/settings.h"

namespace online {

std::string ApplicationId() { return engine::Settings().Text("backendAppId"); }
std::string DeviceId() { return engine::Platform().device.UniqueIdentifier(); }
int SystemCode() { return engine::Platform().device.IsAndroid() ? 1 : 2; }
std::string VersionText() { return std::string(engine::AppVersion()); }

DeviceInfoTracking::DeviceInfoTracking() : deviceName(engine::Platform().device.Model()) {}

EventTracking::EventTracking(std::string eventName, std::string eventValue)
    : name(std::move(eventName)), value(std::move(eventValue)) {
  // Replaces the "0" that the base record starts with.
  iapType = std::to_string(ads::PlayerClass().GetPlayerClassifyLevel());
}

// The base is built first, so the test reads the member value; the parameter has been moved from
// by then.
InAppTracking::InAppTracking(std::string productId, std::string eventValue, std::string price)
    : EventTracking(std::move(productId), std::move(eventValue)),
      numstr(value == "iapsuccess" ? std::move(price) : "0") {}

}  // namespace online
