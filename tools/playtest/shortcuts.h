// Ways into the middle of the game, for scripts and tests that cannot play all the way there.
#pragma once

#include <string_view>

#include "playtest/driver.h"

namespace playtest {

// Changes the loaded record to that of a player who has just reached `level`: the earlier orders served, their
// furniture renovated and the tutorials seen. The boards and balances stay as they are. It takes effect at the next
// load.
void SkipToLevel(int level);
// Lays the boards, the queue and the inventory that playing up to `level` leaves: what the earlier levels paid on the
// boards, the last one's rewards in the queue, the first layouts cleared of what has been made since. The layout of a
// new game stays at level 1, and the harbour's until it has been played.
void StockBoards(int level);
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
