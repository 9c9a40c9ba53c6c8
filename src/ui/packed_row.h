#pragma once
// The cells of one list row in one heap block: a small header, where each
// cell ends, then the characters, one byte each when every character of the
// row is below U+0100 (station names and numbers nearly always are), two
// otherwise. A row of empty cells holds no block. Lists run to a million
// rows: one block per row instead of a string per cell keeps them at a
// fraction of the memory, and a sort moves a row by moving one pointer.
#include <cstddef>
#include <cstdint>
#include <cstring>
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
  int cellCount() const {
    if (!block_) return 0;
    std::uint16_t n;
    std::memcpy(&n, block_.get(), 2);
    return n;
  }
  // Reading a cell the row does not hold gives the empty text.
  std::size_t length(int c) const { return chars(c).n; }
  text::u16 text(int c) const;
  void appendTo(int c, text::u16& out) const;
  // Cell `c` as a view: into the row when it is kept in two bytes a
  // character, else widened into `scratch` (valid until scratch changes).
  text::u16view view(int c, text::u16& scratch) const;
  bool equals(int c, text::u16view t) const;
  // Cells compared and hashed by their characters, however each row keeps
  // them: equal texts give equal hashes.
  bool sameText(int c, const PackedRow& other, int otherCol) const;
  std::size_t hashText(int c) const;
  std::vector<text::u16> cells(int count) const;

  // Copies with one cell replaced, with `count` cells, or with the cells
  // from `first` on only (the others dropped).
  PackedRow with(int c, text::u16view value, int count) const;
  // Sets cell `c`, within the block's spare room when the row still fits
  // (a short number in an empty cell, one replaced by another): renumbering
  // a list then needs no new blocks.
  void set(int c, text::u16view value, int count);
  // With cells `first` onwards replaced by `values` (those past `count` dropped).
  PackedRow withCells(int first, std::span<const text::u16> values, int count) const;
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
  // Block layout: cell count (2 bytes), flags (1), spare room after the
  // row's bytes (1), then the end of each cell in characters (2 bytes each,
  // or 4 when the row holds more than 65,535 characters), then the
  // characters.
  static constexpr unsigned char kWide = 1;
  static constexpr unsigned char kBigEnds = 2;
  static constexpr std::size_t kHeader = 4;

  struct Layout {
    std::size_t total = 0;  // characters
    bool wide = false;
    bool big = false;
    std::size_t charsAt = 0;
    std::size_t size = 0;  // bytes in use
  };
  template <class CellAt>
  static Layout measure(int count, CellAt cellAt);
  template <class CellAt>
  static void write(const Layout& l, int count, CellAt cellAt, unsigned char* block, std::size_t capacity);
  static std::size_t capacityFor(std::size_t size);
  template <class CellAt>
  static PackedRow build(int count, CellAt cellAt);
  template <class Texts>
  static Chars textAt(const Texts& cells, int c);
  // Cells `first` onwards replaced by `values`, the others kept.
  template <class Texts>
  PackedRow replaced(int first, const Texts& values, int count) const;
  // Inline: every read of a cell comes here.
  Chars chars(int c) const {
    const int n = cellCount();
    if (c < 0 || c >= n) return {};
    const unsigned char* b = block_.get();
    const bool wide = (b[2] & kWide) != 0;
    const bool big = (b[2] & kBigEnds) != 0;
    auto endOf = [&](int i) -> std::size_t {
      if (big) {
        std::uint32_t e;
        std::memcpy(&e, b + kHeader + 4 * static_cast<std::size_t>(i), 4);
        return e;
      }
      std::uint16_t e;
      std::memcpy(&e, b + kHeader + 2 * static_cast<std::size_t>(i), 2);
      return e;
    };
    const std::size_t begin = c == 0 ? 0 : endOf(c - 1);
    const std::size_t charsAt = kHeader + (big ? 4 : 2) * static_cast<std::size_t>(n);
    return {b + charsAt + begin * (wide ? 2 : 1), endOf(c) - begin, wide};
  }
  std::size_t blockSize() const;

  std::unique_ptr<unsigned char[]> block_;
};

}  // namespace surva::ui
