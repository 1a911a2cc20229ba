/*
 * Turns an attribution event into one event log entry, with partner parameters first, and revenue
 * and currency added only when a currency is given.
 */
#include "sandbox/sandbox_attribution.h"

#include "sandbox/event_log.h"

namespace sandbox {

void SandboxAttribution::TrackEvent(const platform::AttributionEvent& event) {
  std::vector<platform::AnalyticsParameter> params;
  for (const auto& [name, value] : event.partnerParameters) params.push_back({name, value});
  if (!event.currency.empty()) params.insert(params.end(), {{"revenue", event.revenue}, {"currency", event.currency}});
  EventLog::Instance()->Write("attribution", event.token, params);
}

}  // namespace sandbox
