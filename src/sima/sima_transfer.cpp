/*
 * Fills the SIMA list with the point records of a read and derives the main point list from it.
 * LoadSimaRecords puts the records under the SIMA list's header in one batch and ends that batch.
 * It then calls TransferSimaList, which rebuilds every data row of the main list from the SIMA
 * rows: station name, X, Y and Z, optionally swapped and scaled by 1000, plus a plot number. Both
 * lists keep row 0 as their header, and a read without records leaves each list with one empty
 * data row.
 */
#include "sima/sima_transfer.h"

#include "points/list_columns.h"
#include "points/list_commands.h"
#include "sima/sima_record.h"
#include "text/decimal_shift.h"
#include "text/number.h"

namespace surva::sima {

namespace {

// Keeps the header row and puts `rows` below it, in one change.
void replaceDataRows(ui::TextGrid& grid, std::vector<ui::PackedRow> rows) {
  rows.insert(rows.begin(), grid.packedRow(0));
  grid.replaceRows(std::move(rows));
}

// The list of a read without point records: one empty row.
void leaveOneEmptyRow(ui::TextGrid& grid) {
  // Row 1 is kept but emptied, so its code cell is empty, and TransferSimaList reads that as a
  // list without records.
  grid.setRowCount(2);
  grid.setRowCells(1, {});
}

// "×1000" into a string the caller reuses.
void timesThousandInto(text::u16view fileText, text::u16& out) {
  // Plain decimal text is shifted on its typed digits, so "12.3455" gives "12345.5". Any other
  // text is read as a double, and text that is no number reads as 0 and gives "0".
  if (!text::plainDecimalShifted(fileText, 3, out)) out = text::formatGeneralShifted(text::parseNumber(fileText), 3);
}

}  // namespace

text::u16 SimaTransferValue(text::u16view fileText, bool times1000) {
  if (!times1000) return text::u16(fileText);
  text::u16 out;
  timesThousandInto(fileText, out);
  return out;
}

void LoadSimaRecords(std::vector<SimaRecord> records, ui::TextGrid& simaList, ui::TextGrid& mainList,
                     const SimaTransferOptions& options) {
  {
    ui::TextGrid::BatchUpdate batch(simaList);
    if (records.empty())
      leaveOneEmptyRow(simaList);
    else
      replaceDataRows(simaList, std::move(records));
  }
  TransferSimaList(simaList, mainList, options);
}

void TransferSimaList(const ui::TextGrid& simaList, ui::TextGrid& mainList, const SimaTransferOptions& options) {
  ui::TextGrid::BatchUpdate batch(mainList);
  // Every point record has its code; the one row of a read without records has none.
  if (simaList.cellEmpty(0, 1)) {
    leaveOneEmptyRow(mainList);
    points::RenumberPlotNo(mainList);
    return;
  }
  // With swapXY the main list's X takes SIMA field 4 and its Y takes field 3.
  const int xField = options.swapXY ? kSimaYField : kSimaXField;
  const int yField = options.swapXY ? kSimaXField : kSimaYField;
  std::vector<ui::PackedRow> rows;
  rows.reserve(static_cast<std::size_t>(simaList.rowCount()));
  text::u16 name, scratch, x, y, z, no;
  for (int r = 1; r < simaList.rowCount(); ++r) {
    const ui::PackedRow& record = simaList.packedRow(r);
    // Cells not set below stay empty views, so every other column of the row is empty.
    text::u16view cells[points::kMainListCols];
    cells[points::kNameCol] = record.view(kSimaNameField, name);
    if (options.times1000) {
      timesThousandInto(record.view(xField, scratch), x);
      timesThousandInto(record.view(yField, scratch), y);
      timesThousandInto(record.view(kSimaZField, scratch), z);
      cells[points::kXCol] = x;
      cells[points::kYCol] = y;
      cells[points::kZCol] = z;
    } else {
      cells[points::kXCol] = record.view(xField, x);
      cells[points::kYCol] = record.view(yField, y);
      cells[points::kZCol] = record.view(kSimaZField, z);
    }
    no = text::intToText(r);
    cells[points::kPlotNoCol] = no;
    rows.emplace_back(cells, mainList.colCount());
  }
  replaceDataRows(mainList, std::move(rows));
}

}  // namespace surva::sima
