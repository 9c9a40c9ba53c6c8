// The plot, table and plot-range handlers reach the drawing code with the
// values of their controls and the button that raised them.
#include <gtest/gtest.h>

#include "main_form_fixture.h"
#include "points/working_array.h"
#include "sim/dump.h"

namespace surva::app {
namespace {

// Two data rows are set up, A-1 at (1,2,3) and A-2 at (4,5,6). Five option boxes are cleared,
// CheckBox22 is ticked and the layer is PT, so the drawn output depends only on the button
// pressed.
class PlotHandlersTest : public ::testing::Test, public testing::MainFormWithCadFixture {
 protected:
  PlotHandlersTest() {
    state.exchangeDxfPath = u"C:\\Surva\\surva.dxf";
    ui::TextGrid& g = form.StringGrid1.cells();
    g.setRowCount(3);
    const char16_t* rows[2][5] = {{u"A-1", u"1", u"2", u"3", u"1"}, {u"A-2", u"4", u"5", u"6", u"2"}};
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 5; ++c) g.setCell(c, r + 1, rows[r][c]);
    for (ui::CheckBox* c : {&form.CheckBox21, &form.CheckBox26, &form.CheckBox23, &form.CheckBox4, &form.CheckBox24})
      c->setChecked(false);
    form.CheckBox22.setChecked(true);
    form.Edit8.setText(u"PT");
  }
  // Dumps every entity in the drawing as one text line each.
  std::string drawn() { return sim::dumpEntities(cad->drawing()); }

};

TEST_F(PlotHandlersTest, EachPlotButtonTakesItsZ) {
  // Button2 plots every row with its own Z. Button13, with Edit31 set to "2", adds only PLOT No. 2
  // and gives it Z 0.
  form.Button2.click();
  EXPECT_EQ(drawn(), "POINT 2F0 layer=PT (1,2,3)\nPOINT 2F1 layer=PT (4,5,6)\n");
  form.Edit31.setText(u"2");
  form.Button13.click();
  EXPECT_EQ(cad->drawing().entities().size(), 3u);
  EXPECT_EQ(sim::dumpEntity(cad->drawing().entities().back()), "POINT 2F2 layer=PT (4,5,0)");
  // The plot leaves the working point array empty.
  EXPECT_TRUE(points::WorkingArray().empty());
}

TEST_F(PlotHandlersTest, EachTableButtonTakesItsOrderAndTheWindowComesBack) {
  // Each table button waits for one picked point to place the table, so a pick is queued before
  // each click.
  form.Edit15.setText(u"5");
  form.Edit16.setText(u"25");
  form.Edit17.setText(u"30");
  form.Edit20.setText(u"1");
  form.CheckBox8.setChecked(false);
  cad->user().push(sim::UserAction::pickPoint({0, 0, 0}));
  form.Button8.click();
  const auto& e = cad->drawing().entities();
  ASSERT_FALSE(e.empty());
  EXPECT_EQ(e.back().textString, u"4.0");  // the last cell of Y-X order is X
  EXPECT_EQ(form.windowState(), ui::WindowState::Normal);
  cad->user().push(sim::UserAction::pickPoint({0, 0, 0}));
  form.Button3.click();
  // Button3's last cell is A-2's Y (5.0), the reverse of Button8's order.
  EXPECT_EQ(e.back().textString, u"5.0");
}

TEST_F(PlotHandlersTest, ErrorsReachTheErrorReport) {
  // An Edit20 value that cannot be read as a number ends in exactly one error dialog, and that
  // dialog quotes the bad text.
  form.Edit20.setText(u"x");
  form.Button3.click();
  ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
  EXPECT_EQ(fakes.dialogs.shown[0].icon, platform::Icon::Error);
  EXPECT_NE(fakes.dialogs.shown[0].message.find(u"'x'"), text::u16::npos);
}

TEST_F(PlotHandlersTest, PlotNoCellsFollowTheExpression) {
  // With "2-", the PLOT No. cell of row 1 turns grey (128,128,128) while row 2's stays white.
  // Coordinate cells are right-aligned and names are left-aligned.
  form.Edit31.setText(u"2-");
  EXPECT_EQ(form.StringGrid1.cellStyle(4, 1).background, (ui::Color{128, 128, 128}));
  EXPECT_EQ(form.StringGrid1.cellStyle(4, 2).background, ui::colors::White);
  EXPECT_EQ(form.StringGrid1.cellStyle(1, 1).align, ui::Align::Right);
  EXPECT_EQ(form.StringGrid1.cellStyle(0, 1).align, ui::Align::Left);
}

}  // namespace
}  // namespace surva::app
