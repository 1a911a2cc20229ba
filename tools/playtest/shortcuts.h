// Ways into the middle of the game, for scripts and tests that cannot play all the way there.
#pragma once

#include <string_view>

#include "playtest/driver.h"

namespace playtest {

// Changes the loaded record to that of a player who has just reached `level`: the earlier orders served, their
// furniture renovated and the tutorials seen. The boards and balances stay as they are. It takes effect at the next
// load.
void SkipToLevel(int level);
// Records every tutorial as seen, except the two of the harbour.
void SkipTutorials();
// Until the next launch, neither the shop nor any pack opens by itself.
void SilenceOffers();

// Lays a JSON object over the loaded record, field by field.
void PatchRecord(std::string_view json);

// Runs frames until the record has been loaded.
void AwaitRecord(Driver& driver);
// Runs frames until a change of scene has ended in that scene; "" is any playable one.
void AwaitScene(Driver& driver, std::string_view name = "");

}  // namespace playtest
