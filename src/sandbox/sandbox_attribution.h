// Stands in for the attribution service: each event goes to the event log under its token.
#pragma once

#include "engine/scene/component.h"
#include "platform/attribution.h"

namespace sandbox {

class SandboxAttribution : public engine::Component, public platform::Attribution {
 public:
  void TrackEvent(const platform::AttributionEvent& event) override;
};

}  // namespace sandbox
