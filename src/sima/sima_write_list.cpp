#include "sima/sima_write_list.h"

#include "points/list_columns.h"
#include "points/station_name.h"
#include "sima/sima_record.h"
#include "text/decimal_shift.h"
#include "text/error.h"
#include "text/number.h"

namespace surva::sima {

namespace {

constexpr char16_t kRecordsStart[] = u"A00";

// Right-aligned with blanks to five characters; longer numbers as they are.
text::u16 pointNumber(long long r) {
  text::u16 digits = text::intToText(r);
  if (digits.size() < 5) digits.insert(0, 5 - digits.size(), u' ');
  return digits;
}

}  // namespace

text::u16 SimaWriteValue(text::u16view listText, bool thousandths) {
  if (!thousandths) return text::u16(listText);
  if (auto quick = text::plainFixedShifted(listText, -3, 3)) return *std::move(quick);
  return text::formatFixedShifted(text::parseNumber(listText), -3, 3);
}

bool BuildSimaWriteList(const ui::TextGrid& mainList, ui::TextGrid& writeList, const SimaWriteOptions& options) {
  using namespace points;
  if (mainList.cellEmpty(kXCol, 1) || mainList.cellEmpty(kYCol, 1) || mainList.cellEmpty(kZCol, 1))
    return false;

  // The start name is worked out first, so a bad one leaves the list as it was.
  StationNameParts start = SplitStationName(options.startName);
  long long first = 0;
  if (start.hasNumber) {
    auto n = text::tryParseInt(start.numberPart);
    if (!n) throw Failure(u"'" + start.numberPart + u"' は有効な整数値ではありません");
    first = *n;
  }

  ui::TextGrid::BatchUpdate batch(writeList);
  if (writeList.colCount() < static_cast<int>(kSimaUsedFields)) writeList.setColCount(kSimaUsedFields);
  // Built aside and put in as one change: the header row, the A00 row, the
  // records, the A99 row.
  const int cols = writeList.colCount();
  std::vector<ui::PackedRow> rows;
  rows.reserve(static_cast<std::size_t>(mainList.rowCount()) + 2);
  rows.push_back(writeList.packedRow(0));
  rows.push_back(writeList.packedRow(1).with(0, kRecordsStart, cols));
  text::u16 xs, ys, zs;
  for (int r = 1; r < mainList.rowCount(); ++r) {
    const text::u16view x = mainList.cellView(kXCol, r, xs);
    const text::u16view y = mainList.cellView(kYCol, r, ys);
    if (x.empty() || y.empty()) continue;
    // 64-bit, so that a start number near the 32-bit limit counts on
    // instead of turning negative.
    const text::u16 cells[] = {u"A01", pointNumber(r), start.textPart + text::intToText(first + r - 1),
                               SimaWriteValue(options.swapXY ? y : x, options.thousandths),
                               SimaWriteValue(options.swapXY ? x : y, options.thousandths),
                               SimaWriteValue(mainList.cellView(kZCol, r, zs), options.thousandths)};
    const text::u16view views[] = {cells[0], cells[1], cells[2], cells[3], cells[4], cells[5]};
    rows.emplace_back(views, cols);
  }
  const text::u16view end[] = {u"A99"};
  rows.emplace_back(end, cols);
  writeList.replaceRows(std::move(rows));
  return true;
}

bool HoldsSimaWriteList(const ui::TextGrid& writeList) { return writeList.cell(0, 1) == kRecordsStart; }

}  // namespace surva::sima
