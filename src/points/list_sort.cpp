/*
 * Sorts the data rows below the fixed rows by station name or by station number. Keys are taken
 * once per row, ExchangeSortOrder gives the new order as old row indices, and PermuteDataRows
 * moves whole rows into that order by swaps.
 */
#include "points/list_sort.h"

#include <cstdint>

#include "points/exchange_order.h"
#include "points/station_name.h"
#include "ui/gathered_cells.h"
#include "ui/text_grid.h"

namespace surva::points {

namespace {

struct NameKey {
  // Views into the gathered name cells, which live until the sort ends.
  text::u16view textPart;
  std::int32_t number = 0;
};

// Each name is split once, here, not at every comparison.
NameKey keyOf(text::u16view name) {
  const std::size_t length = StationTextLength(name);
  return {name.substr(0, length), StationNumberKey(name.substr(length))};
}

}  // namespace

void PermuteDataRows(ui::TextGrid& grid, const std::vector<std::size_t>& order) {
  ui::TextGrid::BatchUpdate batch(grid);
  const int first = grid.fixedRows();
  std::vector<bool> placed(order.size(), false);
  for (std::size_t start = 0; start < order.size(); ++start) {
    // Follows each cycle of the order: new position i takes old row order[i]. With [2,0,1], rows
    // A, B, C become C, A, B after two swaps.
    if (placed[start]) continue;
    std::size_t cur = start;
    while (order[cur] != start) {
      const std::size_t next = order[cur];
      grid.swapRows(first + static_cast<int>(cur), first + static_cast<int>(next));
      placed[cur] = true;
      cur = next;
    }
    placed[cur] = true;
  }
}

void SortByStationName(ui::TextGrid& grid, int col) {
  std::vector<NameKey> keys;
  keys.reserve(static_cast<std::size_t>(std::max(0, grid.dataRowCount())));
  const ui::GatheredCells names(grid, grid.fixedRows(), {col});
  for (std::size_t i = 0; i < names.rows(); ++i) keys.push_back(keyOf(names.at(i, 0)));
  const auto order = ExchangeSortOrder(keys, [](const NameKey& a, const NameKey& b) {
    // Names compare by their text part first, code unit by code unit, then by the number key.
    if (a.textPart != b.textPart) return a.textPart < b.textPart;
    return a.number < b.number;
  });
  PermuteDataRows(grid, order);
}

void SortByStationNumber(ui::TextGrid& grid, int col) {
  std::vector<std::int32_t> keys;
  keys.reserve(static_cast<std::size_t>(std::max(0, grid.dataRowCount())));
  text::u16 scratch;
  for (int r = grid.fixedRows(); r < grid.rowCount(); ++r) {
    const text::u16view name = grid.cellView(col, r, scratch);
    // Only the number after the text part is the key; the text part plays no role.
    keys.push_back(StationNumberKey(name.substr(StationTextLength(name))));
  }
  PermuteDataRows(grid, ExchangeSortOrder(keys, [](std::int32_t a, std::int32_t b) { return a < b; }));
}

}  // namespace surva::points
