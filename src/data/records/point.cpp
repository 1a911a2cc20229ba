/*
 * Splits a cell name at its first underscore into column and row, without testing that the cell
 * lies on the board.
 */
#include "data/records/point.h"

#include <fmt/core.h>

#include "data/records/key_value.h"

namespace data {

Point::Point(std::string_view name) {
  const size_t joint = name.find('_');
  X = ParseInt(name.substr(0, joint));
  Y = ParseInt(joint == name.npos ? "" : name.substr(joint + 1));
}

std::string Point::ToString() const { return fmt::format("Point({},{})", X, Y); }

}  // namespace data
