/*
 * Fills the TEXT list from the harvested texts and sorts it. FillTextList writes one row per text
 * with its insertion point. SortTextListByHeader sorts by the clicked header column through
 * SortGridRows, and TextListCellStyle aligns the number columns.
 */
#include "cad/text_list.h"

#include "points/exchange_order.h"
#include "points/list_sort.h"
#include "points/point_math.h"
#include "text/number.h"
#include "text/round_digits.h"

namespace surva::cad {

void FillTextList(const HarvestStore& store, bool ucs, int decimals, ui::TextGrid& list) {
  // The rows are made first, so a failure on the way leaves the list as it was.
  auto number = [decimals](double v) { return text::formatFixed(text::RoundDigits(v, decimals), decimals); };
  const UcsFrame& f = store.ucs;
  std::vector<std::vector<text::u16>> rows;
  rows.reserve(store.texts.size());
  for (const TTextBlk& t : store.texts) {
    const TAcadPoint p = ucs ? points::WorldToUcs(t.pt10, f.xDir, f.yDir, f.origin) : t.pt10;
    rows.push_back({t.str, number(p.x), number(p.y), number(p.z)});
  }
  ui::TextGrid::BatchUpdate batch(list);
  const text::u16 empty[4];
  // The old rows are blanked first; with no texts the list keeps its row count with every row
  // empty.
  for (int r = 1; r < list.rowCount(); ++r) list.setCells(0, r, empty);
  if (rows.empty()) return;
  list.setRowCount(static_cast<int>(rows.size()) + 1);
  list.setCurrent(list.col(), 1);
  for (int r = 1; r <= static_cast<int>(rows.size()); ++r) list.setCells(0, r, rows[r - 1]);
}

void SortGridRows(ui::TextGrid& grid, int c1, int c2, bool asNumbers, bool descending) {
  // Each key is the text of c1 followed by that of c2, and a negative column adds nothing. The
  // order found is then applied only to the rows below the fixed rows.
  std::vector<text::u16> keys;
  for (int r = grid.fixedRows(); r < grid.rowCount(); ++r) {
    text::u16 key;
    if (c1 >= 0) grid.appendCell(c1, r, key);
    if (c2 >= 0) grid.appendCell(c2, r, key);
    keys.push_back(std::move(key));
  }
  std::vector<std::size_t> order;
  if (asNumbers) {
    std::vector<double> numbers;
    numbers.reserve(keys.size());
    for (const auto& k : keys) numbers.push_back(text::parseNumber(k));
    order = descending ? points::ExchangeSortOrder(numbers, [](double a, double b) { return a > b; })
                       : points::ExchangeSortOrder(numbers, [](double a, double b) { return a < b; });
  } else {
    // u16string compares code unit by code unit, a prefix before the longer text.
    order = descending ? points::ExchangeSortOrder(keys, [](const text::u16& a, const text::u16& b) { return a > b; })
                       : points::ExchangeSortOrder(keys, [](const text::u16& a, const text::u16& b) { return a < b; });
  }
  points::PermuteDataRows(grid, order);
}

void SortTextListByHeader(ui::TextGrid& list, int col, int row) {
  if (row != 0) return;
  // Column 0 sorts as text ascending, 1 and 3 as numbers ascending, and 2 as numbers descending;
  // any other column sorts by column 3.
  switch (col) {
    case 0: SortGridRows(list, 0, -1, false, false); break;
    case 1: SortGridRows(list, 1, -1, true, false); break;
    case 2: SortGridRows(list, 2, -1, true, true); break;
    default: SortGridRows(list, 3, -1, true, false); break;
  }
}

void TextListCellStyle(int col, int row, ui::CellStyle& style) {
  // The header row and the text column keep the default style; X, Y and Z are right aligned, 4
  // units in from the edge.
  if (row == 0 || col == 0) return;
  style.align = ui::Align::Right;
  style.insetRight = 4;
  style.verticalCenter = true;
}

}  // namespace surva::cad
