// The objects that ads need in the first scene.
#pragma once

#include "engine/scene/object.h"
#include "platform/ad_mediation.h"
#include "platform/consent.h"

namespace ads {

// The player's class and the AdsController, with a child for each provider. It is to outlive the scene.
engine::Template AdsTemplate(engine::Ref<platform::AdMediation> mediation);
// The privacy step, which runs as the scene starts. Build it after the ads.
engine::Template ConsentTemplate(engine::Ref<platform::Consent> consent);

}  // namespace ads
