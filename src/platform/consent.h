// The service that knows whether the law wants a player asked about ads, and asks. Each request is answered once, on
// the main thread, on a later frame.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The native preference in which the service lists the ad partners that the player accepts.
inline constexpr std::string_view kConsentStringKey = "IABTCF_AddtlConsent";
// How the ad mediation appears in that list.
inline constexpr std::string_view kMediationPartnerId = "2878";

struct ConsentRequest {
  // Treats the listed devices as if they were somewhere else.
  struct Debug {
    enum class Geography { kUnchanged, kEuropeanEconomicArea };

    Geography geography = Geography::kUnchanged;
    std::vector<std::string> testDeviceIds;
  };

  bool underAgeOfConsent = false;
  std::optional<Debug> debug;
};

class Consent {
 public:
  // `failure` is empty when all went well.
  using Answer = std::function<void(const std::string& failure)>;

  virtual ~Consent() = default;

  virtual void UpdateInformation(const ConsentRequest& request, Answer answer) = 0;
  // Answers once the form is dismissed, or without showing it when none is required.
  virtual void LoadAndShowFormIfRequired(Answer answer) = 0;
  virtual bool IsFormShown() const = 0;
  virtual bool CanRequestAds() const = 0;
};

}  // namespace platform
