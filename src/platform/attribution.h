// The service that tells which campaign brought a player. It answers nothing.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

struct AttributionEvent {
  std::string token;
  std::vector<std::pair<std::string, std::string>> partnerParameters = {};
  double revenue = 0;
  std::string currency = {};  // empty when the event carries no revenue
};

class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void TrackEvent(const AttributionEvent& event) = 0;
};

}  // namespace platform
