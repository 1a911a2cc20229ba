// A page of a story: a postcard with a picture above its text.
#pragma once

#include "tutorial/scripts/script.h"
#include "tutorial/steps/story_steps.h"

namespace tutorial {

// `parent` must fill the screen. Answers the reveal of the page's text.
shell::VertexRevealAnimation& BuildStoryPage(engine::Object& parent, const Page& page);
void AddSkipButton(engine::Object& parent, BtnSkipController& skip);

}  // namespace tutorial
