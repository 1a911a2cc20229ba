/*
 * Answers questions about cells without touching views or keeping state. FreeCells turns the
 * records into a set of bits, which NearestFreeCell then searches ring by ring; the two neighbour
 * functions depend on the centre alone.
 */
#include "board/rules/cell_search.h"

#include <algorithm>

namespace board {

using data::Point;

CellSet FreeCells(const data::ItemList& records) {
  CellSet free;
  free.set();
  for (const data::ItemPtr& record : records) {
    // Items off the board have no bit to clear.
    if (record->Point.OnBoard()) free.reset(record->Point.ToArrayIndex());
  }
  return free;
}

std::optional<Point> NearestFreeCell(const CellSet& free, Point centre) {
  struct Leg {
    int dx, dy, radii;
  };
  // The legs add up to 8 * radius steps, exactly one ring. For radius 1 the lap visits (1,0),
  // (1,1), (0,1), (-1,1), (-1,0), (-1,-1), (0,-1) and (1,-1), relative to the centre.
  constexpr Leg kLap[] = {{0, 1, 1}, {-1, 0, 2}, {0, -1, 2}, {1, 0, 2}, {0, 1, 1}};

  // From a centre on the board, no cell is farther away than the longer side less one.
  for (int radius = 1; radius < std::max(data::kBoardColumns, data::kBoardRows); ++radius) {
    Point cell{centre.X + radius, centre.Y};
    for (const Leg& leg : kLap) {
      for (int step = 0; step < leg.radii * radius; ++step) {
        if (cell.OnBoard() && free[cell.ToArrayIndex()]) return cell;
        cell = {cell.X + leg.dx, cell.Y + leg.dy};
      }
    }
  }
  return std::nullopt;
}

std::vector<Point> SurroundingCells(Point centre) {
  std::vector<Point> cells;
  for (int x = centre.X - 1; x <= centre.X + 1; ++x) {
    for (int y = centre.Y - 1; y <= centre.Y + 1; ++y) {
      if (const Point cell{x, y}; cell != centre && cell.OnBoard()) cells.push_back(cell);
    }
  }
  return cells;
}

std::vector<Point> EdgeNeighbours(Point centre) {
  std::vector<Point> cells = SurroundingCells(centre);
  std::erase_if(cells, [=](Point cell) { return cell.X != centre.X && cell.Y != centre.Y; });
  return cells;
}

}  // namespace board
