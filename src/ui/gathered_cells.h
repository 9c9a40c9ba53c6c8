#pragma once
// Some columns of a run of rows copied into one buffer, for commands that
// compare many cells (sorts, the repeated-rows tidy): views stay valid
// while the grid changes, and no cell needs a string of its own.
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "text/u16.h"
#include "ui/text_grid.h"

namespace surva::ui {

class GatheredCells {
 public:
  // Columns `cols` of the rows from `firstRow` to the last.
  GatheredCells(const TextGrid& grid, int firstRow, std::initializer_list<int> cols);
  std::size_t rows() const { return ends_.size() / perRow_; }
  // Cell `k` (an index into `cols`) of row `i` (counted from `firstRow`).
  text::u16view at(std::size_t i, std::size_t k) const {
    const std::size_t n = i * perRow_ + k;
    const std::size_t begin = n == 0 ? 0 : ends_[n - 1];
    return text::u16view(chars_).substr(begin, ends_[n] - begin);
  }

 private:
  std::size_t perRow_;
  text::u16 chars_;
  std::vector<std::size_t> ends_;
};

}  // namespace surva::ui
