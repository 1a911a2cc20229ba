// The one way from the text of a save, a backup or a cloud copy to a record.
#pragma once

#include "data/records/game_data.h"

namespace data {

// Throws when the text is damaged. That includes one that is still JSON but holds what play would trip over at every
// launch, such as a count that is no number, or a value that the game never writes (a balance below zero, a status
// with no picture, a level past the end): taken for sound, it would also replace the backup.
GameData ReadRecord(std::string_view json);

// Views are found by their item's InstanceID, so an item that shares one with an item before it gets a new one.
void KeepInstanceIdsApart(GameData& record);

}  // namespace data
