/*
 * Copies chosen columns of each row from firstRow onward into one buffer and records where each
 * cell ends, so at() slices a view between consecutive ends.
 */
#include "ui/gathered_cells.h"

#include <algorithm>

namespace surva::ui {

GatheredCells::GatheredCells(const TextGrid& grid, int firstRow, std::initializer_list<int> cols)
    : perRow_(std::max<std::size_t>(1, cols.size())) {
  const int first = std::max(0, firstRow);
  const std::size_t rows = static_cast<std::size_t>(std::max(0, grid.rowCount() - first));
  ends_.reserve(rows * perRow_);
  for (int r = first; r < grid.rowCount(); ++r) {
    for (int c : cols) {
      grid.appendCell(c, r, chars_);
      ends_.push_back(chars_.size());
    }
    // With no columns, one end per row still keeps rows() equal to the row count.
    if (cols.size() == 0) ends_.push_back(chars_.size());
  }
}

}  // namespace surva::ui
