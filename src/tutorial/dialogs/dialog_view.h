// How the dialogs look and where on the screen they stand.
#pragma once

#include "engine/scene/object.h"

namespace tutorial {

// Gives a scene one hidden dialog of each type.
void AddDialogs(engine::Object& scene);

// "Tap to continue", just below the dialog of that type. `parent` must fill the screen.
engine::Object& AddContinuePrompt(engine::Object& parent, int dialogType);

}  // namespace tutorial
