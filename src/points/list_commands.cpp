/*
 * Copy, paste, clear and sort commands on the point list. Each command that changes the grid holds
 * one BatchUpdate for its whole run and ends with RenumberPlotNo, which writes 1, 2, 3… into the
 * plot-number column of the data rows. Paste parses the clipboard before touching the grid.
 */
#include "points/list_commands.h"

#include <algorithm>

#include "platform/dialogs.h"
#include "points/list_columns.h"
#include "points/list_sort.h"

namespace surva::points {

// Shows the current row against the last row index: row 3 of an 11-row grid gives " 3 / 10".
text::u16 RowPanelText(const ui::TextGrid& grid) {
  // Appended piece by piece: "literal + temporary" trips a false -Wrestrict in GCC 12.
  text::u16 out = u" ";
  out += text::intToText(grid.row());
  out += u" / ";
  out += text::intToText(grid.rowCount() - 1);
  return out;
}

void RenumberPlotNo(ui::TextGrid& grid) {
  ui::TextGrid::BatchUpdate batch(grid);
  for (int r = 1; r < grid.rowCount(); ++r) grid.setCell(kPlotNoCol, r, text::intToText(r));
}

// Paste never starts inside the fixed heading rows.
int PasteTop(const ui::TextGrid& grid) { return std::max(grid.selection().top, grid.fixedRows()); }

bool GrowForPaste(ui::TextGrid& grid, std::size_t lines) {
  // Rows needed count from the larger of the current row and the paste top: from row 5 with 3
  // lines, a 7-row grid grows to 8.
  const long long from = std::max(grid.row(), PasteTop(grid));
  const long long needed = from + static_cast<long long>(lines);
  // Growing to the row count it already has is no growth.
  if (lines == 0 || needed <= grid.rowCount()) return false;
  grid.setRowCount(static_cast<int>(needed));
  return true;
}

void ClearRect(ui::TextGrid& grid, const ui::GridRect& rect) {
  ui::TextGrid::BatchUpdate batch(grid);
  // One empty text per column of the rectangle; a reversed rectangle gives none.
  const std::vector<text::u16> empty(static_cast<std::size_t>(std::max(0, rect.right - rect.left + 1)));
  for (int r = std::max(rect.top, grid.fixedRows()); r <= rect.bottom; ++r) grid.setCells(rect.left, r, empty);
}

void WriteLines(ui::TextGrid& grid, const ClipboardLines& lines, int left, int top) {
  ui::TextGrid::BatchUpdate batch(grid);
  for (std::size_t l = 0; l < lines.size(); ++l) grid.setCells(left, top + static_cast<int>(l), lines[l]);
}

void CopySelection(const ui::TextGrid& grid, platform::Clipboard& clipboard) {
  clipboard.setText(GridClipboardText(grid, grid.selection()));
}

void CopyAll(const ui::TextGrid& grid, platform::Clipboard& clipboard) {
  if (grid.rowCount() < 2) {
    clipboard.setText(u"");
    return;
  }
  clipboard.setText(GridClipboardText(grid, {kNameCol, 1, kYCol, grid.rowCount() - 1}));
}

void PasteAtCurrentCell(ui::TextGrid& grid, platform::Clipboard& clipboard, const RowPanelSink& rowPanel) {
  // Read first: a clipboard that cannot be opened ends the command here.
  const ClipboardLines lines = ParseClipboardText(clipboard.getText());
  ui::TextGrid::BatchUpdate batch(grid);
  const bool grew = GrowForPaste(grid, lines.size());
  WriteLines(grid, lines, grid.selection().left, PasteTop(grid));
  // The row panel hears only when the grid grew and a sink is set.
  if (grew && rowPanel) rowPanel(RowPanelText(grid));
  RenumberPlotNo(grid);
}

void PasteAtFirstCell(ui::TextGrid& grid, platform::Clipboard& clipboard) {
  const ClipboardLines lines = ParseClipboardText(clipboard.getText());
  ui::TextGrid::BatchUpdate batch(grid);
  // Row 0 stays the heading, so 3 lines need 4 rows; the grid only grows here, and rows below the
  // pasted ones keep their text.
  const auto needed = static_cast<long long>(lines.size()) + 1;
  if (needed > grid.rowCount()) grid.setRowCount(static_cast<int>(needed));
  WriteLines(grid, lines, 0, 1);
  RenumberPlotNo(grid);
}

void ClearSelection(ui::TextGrid& grid) {
  ui::TextGrid::BatchUpdate batch(grid);
  ClearRect(grid, grid.selection());
  RenumberPlotNo(grid);
}

void ClearAllData(ui::TextGrid& grid) {
  ui::TextGrid::BatchUpdate batch(grid);
  const text::u16 empty[kPointCols];
  // Every data row is emptied before the cut to two rows, leaving the heading and one empty data
  // row.
  for (int r = 1; r < grid.rowCount(); ++r) grid.setCells(0, r, empty);
  grid.setRowCount(2);
  RenumberPlotNo(grid);
}

void SortListByStationName(ui::TextGrid& grid) {
  ui::TextGrid::BatchUpdate batch(grid);
  SortByStationName(grid, kNameCol);
  RenumberPlotNo(grid);
}

void SortListByStationNumber(ui::TextGrid& grid) {
  ui::TextGrid::BatchUpdate batch(grid);
  SortByStationNumber(grid, kNameCol);
  RenumberPlotNo(grid);
}

}  // namespace surva::points
