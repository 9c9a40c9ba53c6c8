/*
 * Reads a point file into rows of name, X, Y, Z, and builds a file's lines and bytes from the
 * list. Reading picks a separator, lets PointFileRecords split records, and keeps the mapped
 * fields of each record from the start row on, stopping at the first one without X or Y by
 * throwing Enough. PointFileUnsavable tells whether the list would read back; PointFileLines and
 * EncodePointFile give the bytes to write.
 */
#include "sheet/point_file.h"

#include <algorithm>
#include <new>

#include "sheet/point_file_fields.h"
#include "text/error.h"

namespace surva::sheet {

namespace {

using text::u16;

// Thrown to end a read early; each reader here catches and drops it.
struct Enough {};  // reading has what it needs

// Whether a ".txt" file holds a TAB, and whether it holds a comma.
struct SeparatorScan : platform::TextLineSink {
  bool tab = false, comma = false;
  void text(text::u16view piece) override {
    // The first TAB ends the scan; a comma is only noted.
    if (piece.find(u'\t') != text::u16view::npos) {
      tab = true;
      throw Enough{};
    }
    if (piece.find(u',') != text::u16view::npos) comma = true;
  }
  void lineEnd() override {}
};

char16_t separatorOf(platform::FileSystem& fs, const text::AnsiCodec& codec, text::u16view path) {
  // The file is read only when a TAB in it would change the separator the path gives; otherwise no
  // byte is read.
  if (pointFileSeparator(path, true, true) != pointFileSeparator(path, false, true)) {
    SeparatorScan scan;
    try {
      platform::readTextLines(fs, codec, path, scan);
    } catch (const Enough&) {
    }
    return pointFileSeparator(path, scan.tab, scan.comma);
  }
  return pointFileSeparator(path, false, false);
}

// Where `s` holds a character the decoder could not read, or half of a
// UTF-16 pair: no encoding can save it again, so the file would not read
// back as it was. npos when nowhere.
std::size_t firstUnreadable(text::u16view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char16_t c = s[i];
    // U+FFFD and a low surrogate without a high one before it are unreadable.
    if (c == u'\uFFFD' || (c >= 0xDC00 && c <= 0xDFFF)) return i;
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 1 == s.size() || s[i + 1] < 0xDC00 || s[i + 1] > 0xDFFF) return i;
      ++i;
    }
  }
  return text::u16view::npos;
}
bool unreadable(text::u16view s) { return firstUnreadable(s) != text::u16view::npos; }

u16 lineText(std::size_t line) { return text::intToText(static_cast<long long>(line)) + u" 行目"; }

const u16 kFieldCaptions[] = {u"測点名", u"X座標", u"Y座標", u"Z座標"};

// The last data row that holds anything in the four point columns; below
// the data rows when none does.
int lastWrittenRow(const ui::TextGrid& list) {
  int last = list.rowCount() - 1;
  auto emptyRow = [&](int r) {
    for (int c = 0; c < 4; ++c)
      if (!list.cellEmpty(c, r)) return false;
    return true;
  };
  while (last >= list.fixedRows() && emptyRow(last)) --last;
  return last;
}

}  // namespace

std::vector<PointRow> ReadPointFile(platform::FileSystem& fs, const text::AnsiCodec& codec, text::u16view path,
                                    const SheetColumns& columns) {
  std::vector<PointRow> rows;
  try {
    const char16_t separator = separatorOf(fs, codec, path);
    std::int32_t row = 0;
    PointFileRecords records(separator, [&](const std::vector<u16>& fields, std::size_t line) {
      // Records are counted from 1, so start row 3 skips the first two.
      if (++row < columns.startRow) return;
      PointRow point;
      for (int i = 0; i < 4; ++i) {
        const std::int32_t col = columns.fields[i];
        // Field numbers are 1-based; 0 or a number past the record's last field leaves the text
        // empty.
        if (col > 0 && static_cast<std::size_t>(col) <= fields.size()) point[i] = fields[col - 1];
        if (unreadable(point[i]))
          throw PointFileError{line, lineText(line) + u"に読めない文字があります．文字コードを確かめてください．"};
      }
      // The record without X or Y is not kept, and reading stops there.
      if (point[kXField].empty() || point[kYField].empty()) throw Enough{};
      rows.push_back(std::move(point));
    });
    try {
      platform::readTextLines(fs, codec, path, records);
      records.finish();
    } catch (const Enough&) {
    }
  } catch (const PointFileError& e) {
    throw Failure(platform::readFailureMessage(path, e.reason));
  } catch (const std::bad_alloc&) {
    // The rows read so far are released before the failure is thrown.
    rows = {};
    throw Failure(platform::readFailureMessage(path, u"メモリが足りません．"));
  }
  return rows;
}

void LoadPointRows(const std::vector<PointRow>& rows, ui::TextGrid& list) {
  ui::TextGrid::BatchUpdate batch(list);
  // Cutting to the fixed rows first drops every old data row before the new count is set.
  list.setRowCount(list.fixedRows());
  list.setRowCount(list.fixedRows() + static_cast<int>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) list.setCells(0, list.fixedRows() + static_cast<int>(i), rows[i]);
}

u16 PointFileUnsavable(const ui::TextGrid& list, const SheetColumns& columns) {
  const int last = lastWrittenRow(list);
  u16 scratch;
  for (int r = list.fixedRows(); r <= last; ++r) {
    std::size_t chars = 0;
    for (int i = 0; i < 4; ++i) {
      if (columns.fields[i] <= 0) continue;
      const text::u16view cell = list.cellView(i, r, scratch);
      chars += cell.size();
      // The earlier of an unreadable character and a NUL; npos when neither.
      std::size_t at = std::min(firstUnreadable(cell), cell.find(u'\0'));
      if (at != text::u16view::npos)
        return text::intToText(r) + u" 行 " + kFieldCaptions[i] + u" の文字 (" + text::codePointText(cell[at]) +
               u") は点ファイルから読み戻せないため保存できません．";
    }
    // Only mapped cells count, separators not; the message names the grid row.
    if (chars > kMaxPointRecordChars) return text::intToText(r) + u" 行が長すぎるため点ファイルに保存できません．";
  }
  return {};
}

int PointFileReadStop(const ui::TextGrid& list) {
  const int last = lastWrittenRow(list);
  for (int r = list.fixedRows(); r <= last; ++r)
    if (list.cellEmpty(kXField, r) || list.cellEmpty(kYField, r)) return r;
  return 0;
}

std::vector<u16> PointFileLines(const ui::TextGrid& list, const SheetColumns& columns, char16_t separator) {
  const int last = lastWrittenRow(list);
  std::vector<u16> lines;
  if (last < list.fixedRows()) return lines;

  std::int32_t width = 0;
  // The widest mapped column sets the field count: columns 1, 3, 4 and 0 give four fields, the
  // second one empty.
  for (std::int32_t col : columns.fields) width = std::max(width, col);
  auto record = [&](auto cellText) {
    std::vector<u16> fields(static_cast<std::size_t>(width));
    for (int i = 0; i < 4; ++i)
      if (columns.fields[i] > 0) fields[columns.fields[i] - 1] = cellText(i);
    u16 line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) line += separator;
      line += pointFileField(fields[i], separator);
    }
    return line;
  };
  // Start row 3 gives one empty line, then the caption line, then the data; start row 1 gives only
  // data.
  for (std::int32_t r = 1; r + 1 < columns.startRow; ++r) lines.emplace_back();
  if (columns.startRow > 1) lines.push_back(record([](int i) { return kFieldCaptions[i]; }));
  // Empty rows between written ones are written too, as empty fields.
  for (int r = list.fixedRows(); r <= last; ++r) lines.push_back(record([&](int i) { return list.cell(i, r); }));
  return lines;
}

PointFileBytes EncodePointFile(const std::vector<u16>& lines, const text::AnsiCodec& codec) {
  platform::EncodedText ansi = platform::encodeText(lines, platform::TextEncoding::Ansi, codec);
  // The code page is kept when it holds every text; otherwise the lines are encoded again as UTF-8
  // with a byte-order mark.
  if (ansi.complete) return {std::move(ansi.bytes), false};
  return {platform::encodeText(lines, platform::TextEncoding::Utf8Bom, codec).bytes, true};
}

}  // namespace surva::sheet
