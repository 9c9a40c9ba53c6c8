#pragma once
// The cells of one list row in one heap block: a small header, where each
// cell ends, then the characters, one byte each when every character of the
// row is below U+0100 (station names and numbers nearly always are), two
// otherwise. A row of empty cells holds no block. Lists run to a million
// rows: one block per row instead of a string per cell keeps them at a
// fraction of the memory, and a sort moves a row by moving one pointer.
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "text/u16.h"

namespace surva::ui {

class PackedRow {
 public:
  PackedRow() = default;
  // A row of `count` cells from `cells`; missing cells are empty, extra ones
  // are dropped.
  PackedRow(std::span<const text::u16view> cells, int count);
  PackedRow(const std::vector<text::u16>& cells, int count);
  PackedRow(const PackedRow& other);
  PackedRow& operator=(const PackedRow& other);
  PackedRow(PackedRow&&) noexcept = default;
  PackedRow& operator=(PackedRow&&) noexcept = default;

  // Every cell empty (no block is held).
  bool blank() const { return !block_; }
  // Cells held: none for a blank row.
  int cellCount() const;
  // Reading a cell the row does not hold gives the empty text.
  std::size_t length(int c) const;
  text::u16 text(int c) const;
  void appendTo(int c, text::u16& out) const;
  // Cell `c` as a view: into the row when it is kept in two bytes a
  // character, else widened into `scratch` (valid until scratch changes).
  text::u16view view(int c, text::u16& scratch) const;
  bool equals(int c, text::u16view t) const;
  std::vector<text::u16> cells(int count) const;

  // Copies with one cell replaced, with `count` cells, or with the cells
  // from `first` on only (the others dropped).
  PackedRow with(int c, text::u16view value, int count) const;
  PackedRow resized(int count) const;
  PackedRow from(int first) const;
  // The cell at `from` moved to `to`, the cells between shifting over.
  PackedRow withColumnMoved(int from, int to) const;
  // With `tail`'s cells put at `first` onwards (the rest kept).
  PackedRow joined(int first, const PackedRow& tail, int count) const;

  std::size_t heapBytes() const;
  bool operator==(const PackedRow& other) const;

 private:
  struct Chars {
    const void* p = nullptr;
    std::size_t n = 0;
    bool wide = false;
  };
  template <class CellAt>
  static PackedRow build(int count, CellAt cellAt);
  Chars chars(int c) const;
  std::size_t blockSize() const;

  std::unique_ptr<unsigned char[]> block_;
};

}  // namespace surva::ui
