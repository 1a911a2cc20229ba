// Where things go on the board, as plain geometry.
#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "data/records/ingame_item_data.h"

namespace board {

// One bit for each cell, by Point::ToArrayIndex.
using CellSet = std::bitset<data::kBoardCells>;

// The cells that no record claims, whatever views stand where.
CellSet FreeCells(const data::ItemList& records);

// The first free cell of the smallest ring around `centre` that has one. Each ring is walked from the cell at the
// centre's X + r, towards greater Y first. The centre itself is never the answer.
std::optional<data::Point> NearestFreeCell(const CellSet& free, data::Point centre);

// Both go column by column and leave out what lies off the board.
std::vector<data::Point> SurroundingCells(data::Point centre);
std::vector<data::Point> EdgeNeighbours(data::Point centre);

}  // namespace board
