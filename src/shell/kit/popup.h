// The frame of a pop-up: a shade that blocks the screen, and a cream board in a wooden rim with a ribbon for its title.
#pragma once

#include "shell/kit/motion.h"
#include "shell/kit/widgets.h"

namespace kit {

struct Popup {
  Object& frame;
  // The cream inside of the frame, below the ribbon.
  Object& body;
  engine::Label& title;
  engine::Animator& animator;
};

struct PopupStyle {
  std::string_view titleKey;
  // Of the body, which is at most 860 x 1440 if the pop-up is to fit every screen.
  Vec2 size{800, 800};
  // The red cross, named `closeName`. A pop-up without this action has none.
  Action close = {};
  std::string closeName = "OnClickClose";
  Tone ribbon = Tone::kRed;  // or kViolet for an offer
};

// Turns `root`, an object being built from a template, into a pop-up. Close it with Dismiss.
Popup MakePopup(Object& root, PopupStyle style);

// Answers a column in the body, and makes the pop-up as tall as whatever the column shows.
Object& FitToColumn(const Popup& popup, float spacing);

// The shade alone, for pop-ups of another shape. Answers the object to build in, which springs open.
Object& MakeOverlay(Object& root);

// A ribbon with a title; LabelOf gives its text.
Object& Ribbon(Object& parent, std::string_view key, Tone tone = Tone::kRed, float width = 600);

}  // namespace kit
