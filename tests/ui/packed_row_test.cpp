// The packed list rows against plain strings: every text survives every
// change a command can make, and undoing them all gives the list back.
#include <gtest/gtest.h>

#include <random>

#include "ui/grid_edit_log.h"
#include "ui/text_grid.h"

namespace surva::ui {
namespace {

using Model = std::vector<std::vector<text::u16>>;

Model contents(const TextGrid& g) {
  Model m;
  for (int r = 0; r < g.rowCount(); ++r) m.push_back(g.rowCells(r));
  return m;
}

TEST(PackedRows, EveryTextSurvivesEveryChangeAndUndo) {
  // Empty, ASCII, Latin-1 (one byte), kana and a surrogate pair (two bytes),
  // a NUL, and a cell past what two-byte cell ends can hold.
  const text::u16 pool[] = {u"", u"A-12", u"-12345.678", u"caf\u00E9\u00FF", u"測点１", u"\U0001F4CD",
                            text::u16(u"P\0Q", 3), text::u16(70000, u'9')};
  std::mt19937 rng(5);
  auto any = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  TextGrid g(5, 6);
  Model want(6, std::vector<text::u16>(5));
  const Model start = contents(g);
  GridEditLog log;
  g.setEditLog(&log);
  for (int step = 0; step < 3000; ++step) {
    const int rows = g.rowCount(), cols = g.colCount();
    switch (any(6)) {
      case 0: {
        const int c = any(cols), r = any(rows);
        const text::u16& t = pool[any(8)];
        g.setCell(c, r, t);
        want[r][c] = t;
        break;
      }
      case 1: {
        const int a = any(rows), b = any(rows);
        g.swapRows(a, b);
        std::swap(want[a], want[b]);
        break;
      }
      case 2: {
        const int from = any(cols), to = any(cols);
        g.moveColumn(from, to);
        for (auto& row : want) {
          text::u16 t = row[from];
          row.erase(row.begin() + from);
          row.insert(row.begin() + to, t);
        }
        break;
      }
      case 3: {
        const int n = 1 + any(7);
        g.setColCount(n);
        for (auto& row : want) row.resize(n);
        break;
      }
      case 4: {
        const int at = any(rows + 1);
        g.insertRow(at);
        want.insert(want.begin() + at, std::vector<text::u16>(cols));
        break;
      }
      case 5:
        if (rows > 1) {
          const int at = any(rows);
          g.deleteRow(at);
          want.erase(want.begin() + at);
        }
        break;
    }
    ASSERT_EQ(contents(g), want) << "step " << step;
  }
  g.setEditLog(nullptr);
  log.undo(g);
  EXPECT_EQ(contents(g), start);
}

}  // namespace
}  // namespace surva::ui
