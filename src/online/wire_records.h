// What the game and its maker's servers say to each other. The field names are the JSON keys.
#pragma once

#include "data/records/pack.h"

namespace online {

// Who is speaking. The records below fill themselves in from these.
std::string ApplicationId();
std::string DeviceId();
int SystemCode();
std::string VersionText();

struct LoginInfo {
  std::string appId = ApplicationId();
  std::string deviceId = DeviceId();
  std::string os = std::to_string(SystemCode());
  std::string version = VersionText();
  std::string lang = "en";
  JSON_FIELDS(appId, deviceId, os, version, lang)
};

struct LoginResponse {
  std::string accessToken;
  JSON_FIELDS(accessToken)
};

struct GiftCodeRequest {
  std::string appId = ApplicationId();
  std::string deviceId = DeviceId();
  int os = SystemCode();
  std::string code;
  JSON_FIELDS(appId, deviceId, os, code)
};

// The code of an answer decides which of the two shapes below it has.
struct GiftCodeVerdict {
  static constexpr int kRefused = 1;

  int code = 0;
  JSON_FIELDS(code)
};

struct GiftCodeResponse : GiftCodeVerdict {
  std::string result;  // the reason, for the player
  JSON_FIELDS(code, result)
};

struct GiftCodeData {
  std::optional<data::Pack> gift;
  std::string message;
  JSON_FIELDS(gift, message)
};

struct GiftCodeSuccess : GiftCodeVerdict {
  GiftCodeData result;
  JSON_FIELDS(code, result)
};

struct DeviceInfoTracking {
  DeviceInfoTracking();

  std::string appId = ApplicationId();
  std::string deviceId = DeviceId();
  std::string os = std::to_string(SystemCode());
  std::string version = VersionText();
  std::string iapType = "0";
  std::string deviceName;
  std::string facebookId = "null";
  std::string firebaseId = "null";
  JSON_FIELDS(appId, deviceId, os, version, iapType, deviceName, facebookId, firebaseId)
};

// One entry of the event log. Its iapType is the player's class.
struct EventTracking : DeviceInfoTracking {
  EventTracking(std::string eventName, std::string eventValue);

  std::string name;
  std::string value;
  JSON_FIELDS(appId, deviceId, os, version, iapType, deviceName, facebookId, firebaseId, name, value)
};

struct TaskTracking : EventTracking {
  using EventTracking::EventTracking;
};

struct FirstChoiceTracking : EventTracking {
  using EventTracking::EventTracking;
};

struct InAppTracking : EventTracking {
  // The price counts only for the value "iapsuccess".
  InAppTracking(std::string productId, std::string eventValue, std::string price);

  std::string num = "0";
  std::string numstr;
  JSON_FIELDS(appId, deviceId, os, version, iapType, deviceName, facebookId, firebaseId, name, value, num, numstr)
};

}  // namespace online
