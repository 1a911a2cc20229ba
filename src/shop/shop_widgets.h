// The pieces that the shop's panels share, beyond the kit.
#pragma once

#include "shell/kit/countdown.h"
#include "shell/kit/popup.h"

namespace shop {

// A button that turns grey while it cannot be used.
class OfferButton : public engine::Component {
 public:
  explicit OfferButton(kit::Tone tone) : tone_(tone) {}

  void SetUsable(bool usable);

 private:
  kit::Tone tone_;
};

kit::Part<OfferButton> Greyable(engine::Object& button, kit::Tone tone);
// The look of a video button while its placement cools down.
kit::Part<kit::Countdown> WaitButton(engine::Object& parent, engine::Vec2 size);
// A red rosette for a discount; kit::LabelOf gives its text.
engine::Object& SaleBadge(engine::Object& parent, float diameter);
// Keeps the top bar bright above a pop-up's shade, for those that trade in its currencies. It still takes no taps.
void ShadeBelowTopBar(engine::Object& popup);

inline constexpr engine::Vec2 kOfferCardSize{320, 360};
inline constexpr engine::Vec2 kOfferButtonSize{270, 98};

// Shelves of three cards, as tall as they need to be.
engine::Object& CardGrid(engine::Object& parent, std::string name);

// One thing for sale: its name, its picture on a glow, a line below that, and a place for its buttons.
struct OfferCard {
  engine::Label& name;
  engine::Image& icon;
  engine::Object& note;
  engine::Object& buttons;
};
OfferCard MakeOfferCard(engine::Object& card, std::string_view nameKey, std::string_view picture);
// A card's line as a large amount, or as a count of what is left.
kit::Part<engine::Label> AmountNote(const OfferCard& card, std::string_view text);
kit::Part<engine::Label> StockNote(const OfferCard& card);
void AddInfoButton(engine::Object& card, kit::Action action);

}  // namespace shop
