/*
 * Holds the text of every cell as one PackedRow per row, together with the current cell and an
 * inclusive selection rectangle. Mutating methods follow one order: aboutToChange lets a view
 * settle pending input, revision_ is bumped, the inverse step goes to the attached log while the
 * old data still exists, rows_ is changed, the cursor is clamped back inside, and changed()
 * reports it. Inside a BatchUpdate both callbacks are held back until the outermost batch closes.
 * Readers accept any index and get empty text outside the grid.
 */
#include "ui/text_grid.h"

#include <algorithm>

#include "ui/grid_edit_log.h"

namespace surva::ui {

namespace {
// Shared empty row that packedRow returns for any index outside the grid; it lives for the whole
// program, so the returned reference never dangles.
const PackedRow kBlankRow;
}

// Sizes are forced to at least one column and one row, so firstCursorRow is never negative: with
// rowCount 1 and fixedRows 1 it is min(1, 0) = 0. The reported cell starts equal to the current
// one, so no onCurrentChange is due at first.
TextGrid::TextGrid(int colCount, int rowCount, int fixedRows)
    : colCount_(std::max(1, colCount)), fixedRows_(std::max(0, fixedRows)) {
  rows_.resize(std::max(1, rowCount));
  col_ = 0;
  row_ = firstCursorRow();
  selection_ = {col_, row_, col_, row_};
  reportedCol_ = col_;
  reportedRow_ = row_;
}

void TextGrid::setRowCount(int rows) {
  rows = std::max(1, rows);
  // Shrinking goes through removeRows, which logs the dropped rows themselves so they can be put
  // back.
  if (rows < rowCount()) {
    removeRows(rows, rowCount() - rows);
    return;
  }
  aboutToChange();
  ++revision_;
  // The inverse of growing from 5 to 8 rows is removing 3 rows at index 5, logged before the
  // resize while rowCount() still reads 5.
  if (log_ && rows > rowCount()) log_->removeRows(rowCount(), rows - rowCount());
  rows_.resize(rows);
  clampCursor();
  changed();
}

void TextGrid::setColCount(int cols) {
  aboutToChange();
  ++revision_;
  cols = std::max(1, cols);
  // Both inverses are logged while colCount_ still holds the old count: growing is undone by
  // shrinking back to it, and shrinking saves each row's cells from the new count on.
  if (log_ && cols > colCount_) log_->shrinkColumns(colCount_);
  if (log_ && cols < colCount_) {
    std::vector<PackedRow> tails(rows_.size());
    for (std::size_t r = 0; r < rows_.size(); ++r) tails[r] = rows_[r].from(cols);
    log_->restoreColumns(colCount_, std::move(tails));
  }
  colCount_ = cols;
  // Blank rows stay blank; every other row is made to hold exactly the new count, so cells past it
  // are dropped.
  for (auto& r : rows_)
    if (!r.blank()) r = r.resized(colCount_);
  clampCursor();
  changed();
}

void TextGrid::restoreColumns(int count, std::vector<PackedRow> tails) {
  // The batch holds back the callbacks until all rows are joined. Only setColCount's step reaches
  // the log; the joined rows are written straight into rows_.
  BatchUpdate batch(*this);
  const int from = colCount_;
  setColCount(count);
  // Tails join at the old count `from`: tails dropped at 3 columns go back into columns 3 and 4
  // when growing to 5. A blank tail leaves its row as grown.
  for (std::size_t r = 0; r < tails.size() && r < rows_.size(); ++r)
    if (!tails[r].blank()) rows_[r] = rows_[r].joined(from, tails[r], colCount_);
}

PackedRow TextGrid::fitted(PackedRow row) const {
  // Rows of this grid hold exactly its column count, so equal rows are equal blocks.
  return row.blank() || row.cellCount() == colCount_ ? std::move(row) : row.resized(colCount_);
}

const PackedRow& TextGrid::packedRow(int row) const {
  if (row < 0 || row >= rowCount()) return kBlankRow;
  return rows_[row];
}

text::u16 TextGrid::cell(int col, int row) const {
  if (col < 0 || col >= colCount_) return {};
  return packedRow(row).text(col);
}

text::u16view TextGrid::cellView(int col, int row, text::u16& scratch) const {
  if (col < 0 || col >= colCount_) return {};
  return packedRow(row).view(col, scratch);
}

void TextGrid::appendCell(int col, int row, text::u16& out) const {
  if (col < 0 || col >= colCount_) return;
  packedRow(row).appendTo(col, out);
}

bool TextGrid::cellEmpty(int col, int row) const {
  return col < 0 || col >= colCount_ || packedRow(row).length(col) == 0;
}

void TextGrid::setCell(int col, int row, text::u16view value) {
  if (row < 0 || row >= rowCount() || col < 0 || col >= colCount_) return;
  aboutToChange();
  ++revision_;
  // Writing the same text again is no change to give back.
  if (!rows_[row].equals(col, value)) {
    // The log gets the cell's old text before it is overwritten.
    if (log_) log_->setCell(col, row, rows_[row].text(col));
    rows_[row].set(col, value, colCount_);
  }
  changed();
}

void TextGrid::setCells(int left, int row, std::span<const text::u16> values) {
  if (row < 0 || row >= rowCount() || left < 0 || left >= colCount_) return;
  aboutToChange();  // an open editor is saved into the row before the row is rebuilt
  setPackedRow(row, rows_[row].withCells(left, values, colCount_));
}

std::vector<text::u16> TextGrid::rowCells(int row) const { return packedRow(row).cells(colCount_); }

void TextGrid::setRowCells(int row, const std::vector<text::u16>& cells) {
  if (row < 0 || row >= rowCount()) return;
  setPackedRow(row, PackedRow(cells, colCount_));
}

void TextGrid::setPackedRow(int row, PackedRow cells) {
  if (row < 0 || row >= rowCount()) return;
  aboutToChange();
  ++revision_;
  cells = fitted(std::move(cells));
  // Compared after fitting, so both sides hold colCount_ cells; an identical row logs nothing and
  // is not rewritten.
  if (rows_[row] != cells) {
    if (log_) log_->setRow(row, std::move(rows_[row]));
    rows_[row] = std::move(cells);
  }
  changed();
}

void TextGrid::swapRows(int a, int b) {
  if (a < 0 || b < 0 || a >= rowCount() || b >= rowCount()) return;
  aboutToChange();
  ++revision_;
  if (log_ && a != b) log_->swapRows(a, b);
  std::swap(rows_[a], rows_[b]);
  changed();
}

void TextGrid::moveColumn(int from, int to) {
  // A move onto the same column returns before any callback.
  if (from < 0 || to < 0 || from >= colCount_ || to >= colCount_ || from == to) return;
  aboutToChange();
  ++revision_;
  // The inverse moves the column back from `to` to `from`.
  if (log_) log_->moveColumn(to, from);
  for (auto& r : rows_)
    if (!r.blank()) r = r.withColumnMoved(from, to);
  changed();
}

void TextGrid::insertRow(int at) { insertRows(at, std::vector<PackedRow>(1)); }

void TextGrid::deleteRow(int at) {
  // The last remaining row is never deleted.
  if (at < 0 || at >= rowCount() || rowCount() <= 1) return;
  removeRows(at, 1);
}

void TextGrid::insertRows(int at, std::vector<PackedRow> rows) {
  if (rows.empty()) return;
  aboutToChange();
  ++revision_;
  // An index past the end appends.
  at = std::clamp(at, 0, rowCount());
  for (auto& r : rows) r = fitted(std::move(r));
  if (log_) log_->removeRows(at, static_cast<int>(rows.size()));
  rows_.insert(rows_.begin() + at, std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
  clampCursor();
  changed();
}

void TextGrid::removeRows(int at, int count) {
  if (at < 0 || at >= rowCount()) return;
  // The count is cut so one row remains: with 5 rows, removeRows(0, 10) removes 4 and
  // removeRows(3, 10) removes 2.
  count = std::min(count, rowCount() - std::max(at, 1));
  if (count <= 0) return;
  aboutToChange();
  ++revision_;
  const auto first = rows_.begin() + at;
  // The removed rows are moved into the log before the erase, so an undo gets them back at the
  // same index.
  if (log_) log_->insertRows(at, {std::make_move_iterator(first), std::make_move_iterator(first + count)});
  rows_.erase(first, first + count);
  clampCursor();
  changed();
}

void TextGrid::replaceRows(std::vector<PackedRow> rows) {
  // An empty list becomes one blank row, keeping the one-row minimum.
  if (rows.empty()) rows.emplace_back();
  aboutToChange();
  ++revision_;
  for (auto& r : rows) r = fitted(std::move(r));
  if (log_) log_->replaceRows(std::move(rows_));
  rows_ = std::move(rows);
  clampCursor();
  changed();
}

void TextGrid::clearAll() {
  // Blank rows of the same count through replaceRows, so the clear is logged as one step.
  replaceRows(std::vector<PackedRow>(rows_.size()));
}

void TextGrid::setCurrent(int col, int row) {
  aboutToChange();
  col_ = std::clamp(col, 0, colCount_ - 1);
  row_ = std::clamp(row, firstCursorRow(), rowCount() - 1);
  selection_ = {col_, row_, col_, row_};
  changed();
}

void TextGrid::setSelection(GridRect rect) {
  aboutToChange();
  // Corners given in either order are sorted first: {3,4,1,2} becomes {1,2,3,4} before each edge
  // is clipped.
  if (rect.left > rect.right) std::swap(rect.left, rect.right);
  if (rect.top > rect.bottom) std::swap(rect.top, rect.bottom);
  rect.left = std::clamp(rect.left, 0, colCount_ - 1);
  rect.right = std::clamp(rect.right, 0, colCount_ - 1);
  rect.top = std::clamp(rect.top, firstCursorRow(), rowCount() - 1);
  rect.bottom = std::clamp(rect.bottom, firstCursorRow(), rowCount() - 1);
  selection_ = rect;
  changed();
}

void TextGrid::restoreCursor(const GridCursor& c) {
  aboutToChange();
  col_ = c.col;
  row_ = c.row;
  // A saved cursor may lie outside a grid that has since shrunk.
  selection_ = c.selection;
  clampCursor();
  // Marking the restored cell as already reported is what keeps changed() from calling
  // onCurrentChange.
  reportedCol_ = col_;
  reportedRow_ = row_;
  changed();
}

void TextGrid::clampCursor() {
  // Each selection edge is clipped on its own; the order of the edges is not touched.
  col_ = std::clamp(col_, 0, colCount_ - 1);
  row_ = std::clamp(row_, firstCursorRow(), rowCount() - 1);
  selection_.left = std::clamp(selection_.left, 0, colCount_ - 1);
  selection_.right = std::clamp(selection_.right, 0, colCount_ - 1);
  selection_.top = std::clamp(selection_.top, firstCursorRow(), rowCount() - 1);
  selection_.bottom = std::clamp(selection_.bottom, firstCursorRow(), rowCount() - 1);
}

void TextGrid::changed() {
  // Inside a batch nothing is reported; the outermost BatchUpdate calls changed() once as it
  // closes.
  if (batch_ != 0) return;
  if (onChange) onChange();
  if (col_ != reportedCol_ || row_ != reportedRow_) {
    // Recorded before the call, so a handler that moves the cell again is
    // told once more and not in a loop.
    reportedCol_ = col_;
    reportedRow_ = row_;
    if (onCurrentChange) onCurrentChange();
  }
}

}  // namespace surva::ui
