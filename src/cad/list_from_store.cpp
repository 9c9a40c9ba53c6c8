/*
 * Builds the main list from a harvest store. FillListFromStore writes one row per harvested
 * vertex, point, circle and text through RowWriter, and converts each point into the UCS frame
 * when the options ask for it. NameRowsAfterNearestTexts then names the rows from the nearest
 * text, and PLOT No. is numbered last. StationSearchRange turns the typed range into a search
 * distance, scaled by the drawing's factor when asked.
 */
#include "cad/list_from_store.h"

#include "cad/cad_session.h"
#include "cad/dimscale_factor.h"
#include "cad/nearest_text_index.h"
#include "cad/target_check.h"
#include "points/list_columns.h"
#include "points/point_math.h"
#include "text/number.h"
#include "text/round_digits.h"

namespace surva::cad {

namespace {

// Both the rows and the text anchors pass through this, so the nearest-text search compares points
// in the frame the list shows.
TAcadPoint inFrame(const TAcadPoint& p, const ListingOptions& o, const UcsFrame& f) {
  return o.ucs ? points::WorldToUcs(p, f.xDir, f.yDir, f.origin) : p;
}

class RowWriter {
 public:
  RowWriter(ui::TextGrid& list, const ListingOptions& o, const UcsFrame& frame) : list_(list), o_(o), frame_(frame) {}
  // Row 0 is the header, so the nth point goes to row n; the grid grows by one row whenever it has
  // no row for it yet.
  void add(const text::u16& name, const TAcadPoint& world) {
    ++rows_;
    if (list_.rowCount() <= rows_) list_.setRowCount(rows_ + 1);
    const TAcadPoint p = inFrame(world, o_, frame_);
    static_assert(points::kXCol == points::kNameCol + 1 && points::kZCol == points::kNameCol + 3);
    const text::u16 cells[] = {name, number(p.x), number(p.y), number(p.z)};
    list_.setCells(points::kNameCol, rows_, cells);
  }
  int rows() const { return rows_; }

 private:
  // The value is rounded to o_.decimals places before it is formatted with that same count of
  // places.
  text::u16 number(double v) const { return text::formatFixed(text::RoundDigits(v, o_.decimals), o_.decimals); }
  ui::TextGrid& list_;
  const ListingOptions& o_;
  const UcsFrame& frame_;
  int rows_ = 0;
};

}  // namespace

double StationSearchRange(const platform::Services& services, text::u16view targetProgId, text::u16view rangeText,
                          bool useDimscale) {
  // With no valid target, or without dimscale, the typed range stands as it is: "2.5" gives 2.5.
  double factor = 1;
  if (CheckTargetProgID(*services.automation, *services.dialogs, targetProgId) && useDimscale) {
    const CadSession session = AttachCad(*services.automation, targetProgId);
    factor = DimscaleFactor(*session.document, true);
  }
  return text::parseNumber(rangeText) * factor;
}

void FillListFromStore(const HarvestStore& store, const ListingOptions& o, ui::TextGrid& list) {
  ui::TextGrid::BatchUpdate batch(list);
  // Every data row is blanked up to the PLOT No. column before the list is cut back to the header
  // and one row.
  const text::u16 empty[points::kPlotNoCol + 1];
  for (int r = 1; r < list.rowCount(); ++r) list.setCells(0, r, empty);
  list.setRowCount(2);

  RowWriter w(list, o, store.ucs);
  const text::u16 none;
  if (o.vertices)
    for (const TLwpEle& v : store.vertices) w.add(none, v.code10);
  if (o.points)
    for (const TPointEnt& p : store.points) w.add(none, p.pt);
  if (o.circles)
    for (const TCircleBlk& c : store.circles) w.add(none, c.center);
  if (o.texts)
    for (const TTextBlk& t : store.texts) w.add(t.str, TextAnchor(t));

  // With nothing harvested the list keeps one empty data row rather than none.
  if (w.rows() == 0) {
    list.setRowCount(2);
    for (int c = 0; c <= points::kZCol; ++c) list.setCell(c, 1, {});
  } else {
    list.setRowCount(w.rows() + 1);
  }
  // The cursor goes to the last row written, or to row 1 when nothing was written.
  list.setCurrent(list.col(), std::max(1, w.rows()));
  NameRowsAfterNearestTexts(store, o, list);
  for (int r = 1; r < list.rowCount(); ++r) list.setCell(points::kPlotNoCol, r, text::intToText(r));
}

void NameRowsAfterNearestTexts(const HarvestStore& store, const ListingOptions& o, ui::TextGrid& list) {
  if (!o.nameSearch || store.texts.empty() || list.rowCount() < 2) return;
  // A layer filter with an empty layer name filters nothing; layer names match without regard to
  // ASCII case.
  const bool byLayer = o.layerFilter && !o.layer.empty();
  const text::u16 layer = text::upperAscii(o.layer);
  // Texts that could ever name a row, in store order, so that of two at the
  // same distance the earlier still wins.
  std::vector<TAcadPoint> anchors;
  std::vector<const text::u16*> names;
  for (const TTextBlk& t : store.texts) {
    if (byLayer && text::upperAscii(t.layer) != layer) continue;
    if (t.str.find(u',') != text::u16::npos) continue;
    anchors.push_back(inFrame(TextAnchor(t), o, store.ucs));
    names.push_back(&t.str);
  }
  const NearestTextIndex index(anchors, o.range);
  ui::TextGrid::BatchUpdate batch(list);
  text::u16 xs, ys;
  for (int r = 1; r < list.rowCount(); ++r) {
    const text::u16view x = list.cellView(points::kXCol, r, xs);
    const text::u16view y = list.cellView(points::kYCol, r, ys);
    // Rows without both coordinates are skipped, and a row for which the index finds nothing (a
    // negative result) keeps the name it had.
    if (x.empty() || y.empty()) continue;
    const std::int64_t found = index.nearest({text::parseNumber(x), text::parseNumber(y), 0});
    if (found >= 0) list.setCell(points::kNameCol, r, *names[static_cast<std::size_t>(found)]);
  }
}

}  // namespace surva::cad
