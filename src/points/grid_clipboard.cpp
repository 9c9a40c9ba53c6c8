/*
 * Turns an inclusive rectangle of grid cells into TAB-separated text with CR LF after every row,
 * the last included, and parses such text back into lines of fields; a final line break adds no
 * empty line.
 */
#include "points/grid_clipboard.h"

namespace surva::points {

text::u16 GridClipboardText(const ui::TextGrid& grid, const ui::GridRect& rect) {
  text::u16 out;
  for (int r = rect.top; r <= rect.bottom; ++r) {
    for (int c = rect.left; c <= rect.right; ++c) {
      if (c > rect.left) out += u'\t';
      grid.appendCell(c, r, out);
    }
    out += u"\r\n";
  }
  return out;
}

namespace {

// A line without a TAB is one field; "a\t" gives "a" and an empty field.
std::vector<text::u16> splitFields(text::u16view line) {
  std::vector<text::u16> fields;
  std::size_t from = 0;
  for (;;) {
    const std::size_t tab = line.find(u'\t', from);
    if (tab == text::u16view::npos) break;
    fields.emplace_back(line.substr(from, tab - from));
    from = tab + 1;
  }
  fields.emplace_back(line.substr(from));
  return fields;
}

}  // namespace

ClipboardLines ParseClipboardText(text::u16view text) {
  ClipboardLines lines;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find_first_of(u"\r\n", from);
    if (end == text::u16view::npos) {
      lines.push_back(splitFields(text.substr(from)));
      break;
    }
    lines.push_back(splitFields(text.substr(from, end - from)));
    from = end + 1;
    // A lone CR or LF also ends a line, so "a\r\rb" gives "a", an empty line and "b".
    if (text[end] == u'\r' && from < text.size() && text[from] == u'\n') ++from;
  }
  return lines;
}

}  // namespace surva::points
