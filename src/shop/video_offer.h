// What the shop's rewarded videos have in common.
#pragma once

#include "shell/kit/countdown.h"

namespace shop {

// Between the end of a cool-down and looking at the offer again.
inline constexpr double kCooldownSlackSeconds = 1.25;

// Tells analytics that the offer is on show.
void ReportOffer(std::string_view adsName);
// A cool-down as its label shows it: a second short, so that the last one reads as zero.
std::string CooldownText(double secondsLeft);
// Counts the placement's cool-down in real time, and then says whether the day's views are used up or no video is
// ready. `over` runs on a later frame, `slack` seconds after its end.
void CountCooldown(kit::Countdown& countdown, engine::Component& owner, std::string adsName, double slack,
                   std::function<void()> over);

}  // namespace shop
