// The objects that ads need from the launch on.
#pragma once

#include "engine/scene/object.h"
#include "platform/ad_mediation.h"
#include "platform/consent.h"
#include "platform/video.h"

namespace ads {

// The player's class and the AdsController, with a child for each provider.
engine::Template AdsTemplate(engine::Ref<platform::AdMediation> mediation, platform::VideoOpener openVideo);
// The privacy step, which runs when it starts. Build it after the ads.
engine::Template ConsentTemplate(engine::Ref<platform::Consent> consent);

}  // namespace ads
