// A cell of the merge board. Cells are numbered column by column.
#pragma once

#include <string>
#include <string_view>

#include "data/json.h"

namespace data {

inline constexpr int kBoardColumns = 9;
inline constexpr int kBoardRows = 7;
inline constexpr int kBoardCells = kBoardColumns * kBoardRows;

struct Point {
  int X = 0;  // column
  int Y = 0;  // row
  JSON_FIELDS(X, Y)

  constexpr Point() = default;
  constexpr Point(int x, int y) : X(x), Y(y) {}
  constexpr explicit Point(int index) : X(index / kBoardRows), Y(index % kBoardRows) {}
  // From a cell's name, such as "3_4".
  explicit Point(std::string_view name);

  constexpr int ToArrayIndex() const { return Y + X * kBoardRows; }
  constexpr bool OnBoard() const { return X >= 0 && X < kBoardColumns && Y >= 0 && Y < kBoardRows; }
  std::string ToString() const;

  bool operator==(const Point&) const = default;
};

inline constexpr Point kInventoryPoint{999, 999};

}  // namespace data
