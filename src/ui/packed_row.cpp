/*
 * Packs a row's cells into one byte block and reads them back in place. Building goes through
 * build(), where measure() sizes the block from a per-cell callback, capacityFor() rounds the
 * allocation and write() lays down the header, cumulative ends and characters. Every read goes
 * through chars(). Only set() rewrites an existing block, guided by the spare count kept in byte
 * 3.
 */
#include "ui/packed_row.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>

namespace surva::ui {

namespace {

// ORs every unit together, so the result is below 0x100 only when each unit is: 0x41 | 0xE9 stays
// narrow, while adding 0x20AC gives 0x20ED.
bool fitsNarrow(text::u16view t) {
  char16_t all = 0;  // no early exit: the loop vectorises
  for (char16_t ch : t) all |= ch;
  return all < 0x100;
}

}  // namespace

// Only wide sources are scanned, and only until one fails to fit a byte. Example: narrow cells
// "ab", "", "c" give total 3, two-byte ends, charsAt 4 + 2·3 = 10 and size 13.
template <class CellAt>
PackedRow::Layout PackedRow::measure(int count, CellAt cellAt) {
  Layout l;
  for (int c = 0; c < count; ++c) {
    const Chars ch = cellAt(c);
    l.total += ch.n;
    if (ch.wide && !l.wide) l.wide = !fitsNarrow({static_cast<const char16_t*>(ch.p), ch.n});
  }
  l.big = l.total > 0xFFFF;
  l.charsAt = kHeader + (l.big ? 4 : 2) * static_cast<std::size_t>(count);
  l.size = l.charsAt + l.total * (l.wide ? 2 : 1);
  return l;
}

// Ends are running totals in characters, so the cells above store ends 2, 2, 3, and a cell starts
// at the previous end.
template <class CellAt>
void PackedRow::write(const Layout& l, int count, CellAt cellAt, unsigned char* b, std::size_t capacity) {
  const auto cols = static_cast<std::uint16_t>(count);
  std::memcpy(b, &cols, 2);
  b[2] = static_cast<unsigned char>((l.wide ? kWide : 0) | (l.big ? kBigEnds : 0));
  // Byte 3 is the unused room after the row, capped at 255; set() adds it to blockSize() to learn
  // how far the row may grow in place.
  b[3] = static_cast<unsigned char>(std::min<std::size_t>(capacity - l.size, 255));
  std::size_t end = 0;
  for (int c = 0; c < count; ++c) {
    const Chars ch = cellAt(c);
    unsigned char* out = b + l.charsAt + end * (l.wide ? 2 : 1);
    if (ch.n == 0) {
      // an empty cell: nothing to copy (its pointer may be null)
    } else if (ch.wide == l.wide) {
      std::memcpy(out, ch.p, ch.n * (l.wide ? 2 : 1));
    } else if (l.wide) {  // narrow source into a wide row
      text::widenBytes(static_cast<const unsigned char*>(ch.p), ch.n, reinterpret_cast<char16_t*>(out));
    } else {  // wide source whose characters all fit in a byte
      text::narrowUnits(static_cast<const char16_t*>(ch.p), ch.n, out);
    }
    end += ch.n;
    if (l.big) {
      const auto e = static_cast<std::uint32_t>(end);
      std::memcpy(b + kHeader + 4 * static_cast<std::size_t>(c), &e, 4);
    } else {
      const auto e = static_cast<std::uint16_t>(end);
      std::memcpy(b + kHeader + 2 * static_cast<std::size_t>(c), &e, 2);
    }
  }
}

// The heap hands out blocks in steps of 16 bytes less its 8-byte header:
// asking for all of it costs nothing and lets a cell grow in place.
std::size_t PackedRow::capacityFor(std::size_t size) { return ((size + 8 + 15) & ~std::size_t(15)) - 8; }

template <class CellAt>
PackedRow PackedRow::build(int count, CellAt cellAt) {
  // A negative count becomes zero. A row of only empty cells holds no block, whatever the count,
  // so its cellCount() is 0; operator== relies on this single form.
  count = std::max(0, count);
  const Layout l = measure(count, cellAt);
  PackedRow row;
  if (l.total == 0) return row;
  const std::size_t capacity = capacityFor(l.size);
  row.block_.reset(new unsigned char[capacity]);
  write(l, count, cellAt, row.block_.get(), capacity);
  return row;
}

// Cell `c` of `cells` (texts or views), empty past their end.
template <class Texts>
PackedRow::Chars PackedRow::textAt(const Texts& cells, int c) {
  // An index past the container yields an empty cell, which fills missing cells. Texts are always
  // marked wide.
  if (c < 0 || static_cast<std::size_t>(c) >= std::size(cells)) return {};
  return {std::data(cells)[c].data(), std::data(cells)[c].size(), true};
}

PackedRow::PackedRow(std::span<const text::u16view> cells, int count)
    : PackedRow(build(count, [&](int c) { return textAt(cells, c); })) {}

PackedRow::PackedRow(const std::vector<text::u16>& cells, int count)
    : PackedRow(build(count, [&](int c) { return textAt(cells, c); })) {}

PackedRow::PackedRow(const PackedRow& other) {
  if (!other.block_) return;
  // Only the used bytes are copied into a block sized for them, so byte 3 is recomputed for this
  // allocation.
  const std::size_t size = other.blockSize(), capacity = capacityFor(size);
  block_.reset(new unsigned char[capacity]);
  std::memcpy(block_.get(), other.block_.get(), size);
  block_[3] = static_cast<unsigned char>(std::min<std::size_t>(capacity - size, 255));
}

PackedRow& PackedRow::operator=(const PackedRow& other) {
  // Builds a copy and then move-assigns it, so the old block is released only once the copy
  // exists.
  if (this != &other) *this = PackedRow(other);
  return *this;
}

std::size_t PackedRow::blockSize() const {
  if (!block_) return 0;
  // A block holds at least one character, so at least one cell.
  const Chars last = chars(cellCount() - 1);
  // The end of the last cell's characters, measured from the block start, gives the bytes in use.
  return static_cast<std::size_t>(static_cast<const unsigned char*>(last.p) - block_.get()) +
         last.n * (last.wide ? 2 : 1);
}

void PackedRow::appendTo(int c, text::u16& out) const {
  const Chars ch = chars(c);
  if (ch.n == 0) return;
  if (ch.wide) {
    out.append(static_cast<const char16_t*>(ch.p), ch.n);
    return;
  }
  const std::size_t at = out.size();
  out.resize(at + ch.n);
  text::widenBytes(static_cast<const unsigned char*>(ch.p), ch.n, out.data() + at);
}

text::u16 PackedRow::text(int c) const {
  text::u16 out;
  appendTo(c, out);
  return out;
}

text::u16view PackedRow::view(int c, text::u16& scratch) const {
  const Chars ch = chars(c);
  // Wide and empty cells need no copy: the view points into the block and lasts only while the
  // block does.
  if (ch.wide || ch.n == 0) return {static_cast<const char16_t*>(ch.p), ch.n};
  scratch.resize(ch.n);
  text::widenBytes(static_cast<const unsigned char*>(ch.p), ch.n, scratch.data());
  return scratch;
}

bool PackedRow::equals(int c, text::u16view t) const {
  const Chars ch = chars(c);
  if (ch.n != t.size()) return false;
  if (ch.wide) return text::u16view(static_cast<const char16_t*>(ch.p), ch.n) == t;
  // Bytes are compared with code units by value, so any unit of `t` above 0xFF makes the cell
  // unequal.
  const auto* in = static_cast<const unsigned char*>(ch.p);
  for (std::size_t i = 0; i < ch.n; ++i)
    if (in[i] != t[i]) return false;
  return true;
}

bool PackedRow::sameText(int c, const PackedRow& other, int otherCol) const {
  const Chars a = chars(c), b = other.chars(otherCol);
  if (a.n != b.n) return false;
  if (a.n == 0) return true;
  if (a.wide == b.wide) return std::memcmp(a.p, b.p, a.n * (a.wide ? 2 : 1)) == 0;
  // With mixed widths, the narrow side's bytes are compared one by one with the wide side's units.
  const auto* n = static_cast<const unsigned char*>(a.wide ? b.p : a.p);
  const auto* w = static_cast<const char16_t*>(a.wide ? a.p : b.p);
  for (std::size_t i = 0; i < a.n; ++i)
    if (n[i] != w[i]) return false;
  return true;
}

std::size_t PackedRow::hashText(int c) const {
  const Chars ch = chars(c);
  if (ch.wide) return std::hash<text::u16view>{}({static_cast<const char16_t*>(ch.p), ch.n});
  // Narrow cells are hashed as widened text so equal texts hash alike in either width; up to 64
  // characters are widened on the stack.
  char16_t buf[64];
  if (ch.n <= std::size(buf)) {
    text::widenBytes(static_cast<const unsigned char*>(ch.p), ch.n, buf);
    return std::hash<text::u16view>{}({buf, ch.n});
  }
  return std::hash<text::u16view>{}(text(c));
}

std::vector<text::u16> PackedRow::cells(int count) const {
  std::vector<text::u16> out(static_cast<std::size_t>(std::max(0, count)));
  for (int c = 0; c < count; ++c) appendTo(c, out[c]);
  return out;
}

template <class Texts>
PackedRow PackedRow::replaced(int first, const Texts& values, int count) const {
  return build(count, [&](int i) {
    // Positions first to first+size-1 take `values`, the rest keep their own cells: first 2 with
    // two values over four cells replaces cells 2 and 3.
    const int k = i - first;
    return k >= 0 && k < static_cast<int>(std::size(values)) ? textAt(values, k) : chars(i);
  });
}

PackedRow PackedRow::with(int c, text::u16view value, int count) const {
  return replaced(c, std::span<const text::u16view>(&value, 1), count);
}

PackedRow PackedRow::withCells(int first, std::span<const text::u16> values, int count) const {
  return replaced(first, values, count);
}

void PackedRow::set(int c, text::u16view value, int count) {
  auto cellAt = [&](int i) { return i == c ? textAt(std::span<const text::u16view>(&value, 1), 0) : chars(i); };
  const Layout l = measure(count, cellAt);
  // In the block's spare room when the row still fits, built aside first
  // (the cells are read from the block being replaced); else a new block.
  unsigned char aside[256];
  // The capacity is the used bytes plus the recorded spare room; a blank row has none and always
  // rebuilds.
  const std::size_t capacity = block_ ? blockSize() + block_[3] : 0;
  // write() stores capacity less the new size in byte 3, so later calls still know the extent.
  // Example: used 13, spare 11; a size of 20 fits and leaves 4.
  if (count == cellCount() && l.total > 0 && l.size <= capacity && l.size <= sizeof aside) {
    write(l, count, cellAt, aside, capacity);
    std::memcpy(block_.get(), aside, l.size);
    return;
  }
  *this = with(c, value, count);
}

PackedRow PackedRow::resized(int count) const {
  return build(count, [&](int i) { return chars(i); });
}

PackedRow PackedRow::from(int first) const {
  return build(std::max(0, cellCount() - first), [&](int i) { return chars(first + i); });
}

PackedRow PackedRow::withColumnMoved(int from, int to) const {
  const int n = cellCount();
  if (n == 0) return {};
  // With from 1 and to 3 over A B C D, positions 1 and 2 take C and D, and position 3 takes B: A C
  // D B.
  return build(n, [&](int i) {
    // Position i of the result takes the cell that lands there.
    if (i == to) return chars(from);
    if (from < to && i >= from && i < to) return chars(i + 1);
    if (to < from && i > to && i <= from) return chars(i - 1);
    return chars(i);
  });
}

PackedRow PackedRow::joined(int first, const PackedRow& tail, int count) const {
  return build(count, [&](int i) { return i < first ? chars(i) : tail.chars(i - first); });
}

std::size_t PackedRow::heapBytes() const { return block_ ? blockSize() + block_[3] : 0; }

bool PackedRow::operator==(const PackedRow& other) const {
  // Rows are built one way only (narrow whenever they can be, blank when
  // empty), so equal cells mean equal blocks.
  // The spare room (byte 3) is no part of the row.
  const std::size_t size = blockSize();
  if (size != other.blockSize()) return false;
  if (size == 0) return true;
  // Compares the count and flags, then the ends and characters from byte 4 on.
  return std::memcmp(block_.get(), other.block_.get(), 3) == 0 &&
         std::memcmp(block_.get() + 4, other.block_.get() + 4, size - 4) == 0;
}

}  // namespace surva::ui
