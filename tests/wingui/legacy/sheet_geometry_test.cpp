/*
 * Checks the pixel arithmetic of a table: where cells, title, scroll bars and the in-place editor
 * lie, which cell a point hits, and how scrolling moves the first visible row and column. The
 * fixture couples a sheet with a geometry object that reads its size and sets its scroll bar
 * flags. Sizes go in first, then UpdateScrollBars decides on the bars, and the rectangles and
 * ranges are read after that. Rectangles are given as left, top, right, bottom.
 */
#include <gtest/gtest.h>

#include "wingui/legacy/LegacySheet.h"
#include "wingui/legacy/SheetGeometry.h"

namespace {

// 400 x 300 client: cells start right of the 50-pixel row labels and below the 20-pixel column
// labels, inside a 6-pixel border and a 3-pixel inset: left 59, top 29, right 391, bottom 291.
struct Fixture {
  // The order matters: whether a bar is needed follows from both the table size and the client
  // size, so UpdateScrollBars runs last.
  explicit Fixture(int columns, int rows) : geometry(sheet) {
    sheet.Resize(columns, rows, 50);
    geometry.SetClientSize(400, 300);
    geometry.UpdateScrollBars();
  }
  // Stays declared before geometry, because members are built in declaration order and geometry's
  // constructor takes the sheet.
  LegacySheet sheet;
  SheetGeometry geometry;
};

}  // namespace

TEST(SheetGeometry, SmallTableFitsWithoutScrollBars) {
  Fixture f(3, 4);
  EXPECT_EQ(f.sheet.flags() & (SHEET_VSCROLL | SHEET_HSCROLL), 0u);
  EXPECT_EQ(f.geometry.VerticalMaximum(), 0) << "rows that all fit give the range 0..0";
  const SheetVisibleRange v = f.geometry.Layout();
  EXPECT_EQ(v.area, (SheetRect{59, 29, 391, 291}));
  EXPECT_EQ(v.lastRow, 3);
  EXPECT_EQ(v.lastFullRow, 3);
  EXPECT_EQ(v.lastColumn, 2);
  // Row comes first, then column: left is 59 + 2 * 50 = 159 and top is 29 + 1 * 20 = 49.
  EXPECT_EQ(f.geometry.CellRect(1, 2), (SheetRect{159, 49, 209, 69}));
  EXPECT_EQ(f.geometry.EditorRect(1, 2), (SheetRect{168, 55, 207, 68}));
  EXPECT_EQ(f.geometry.VerticalBarRect(), SheetRect{});
}

// A cell owns its left and top edge but not its right and bottom one: x 108 is still column 0 and
// x 109 is column 1. Four rows end at 29 + 4 * 20 = 109, so y 110 hits nothing.
TEST(SheetGeometry, HitTestFindsTheVisibleCellUnderThePoint) {
  Fixture f(3, 4);
  struct Case {
    int x, y;
    bool hit;
    int row, column;
  } cases[] = {
      {59, 29, true, 0, 0},    {108, 48, true, 0, 0},  {109, 49, true, 1, 1},  {160, 50, true, 1, 2},
      {58, 50, false, 0, 0},   {60, 28, false, 0, 0},  {100, 110, false, 0, 0},  // below the last row
      {210, 50, false, 0, 0},  // right of the last column
  };
  for (const Case& c : cases) {
    int row = -1, column = -1;
    EXPECT_EQ(f.geometry.CellAtPoint(c.x, c.y, row, column), c.hit) << c.x << "," << c.y;
    if (c.hit) {
      EXPECT_EQ(std::pair(row, column), std::pair(c.row, c.column)) << c.x << "," << c.y;
    }
  }
}

TEST(SheetGeometry, LargeTableScrollsAndMakesCellsVisible) {
  Fixture f(20, 20);
  ASSERT_EQ(f.sheet.flags() & (SHEET_VSCROLL | SHEET_HSCROLL), unsigned(SHEET_VSCROLL | SHEET_HSCROLL));
  // With both bars the cells take 317 x 247 pixels: 12 whole rows and a part, 6 whole columns.
  const SheetVisibleRange v = f.geometry.Layout();
  EXPECT_EQ(v.lastRow, 12);
  EXPECT_EQ(v.lastFullRow, 11);
  EXPECT_EQ(v.lastFullColumn, 5);
  // The maximum is the first row that still fills the view: 20 rows less 12 whole ones is 8, and
  // likewise 20 - 6 = 14 columns.
  EXPECT_EQ(f.geometry.VerticalMaximum(), 8);
  EXPECT_EQ(f.geometry.HorizontalMaximum(), 14);
  EXPECT_EQ(f.geometry.VerticalBarRect(), (SheetRect{379, 26, 394, 279}));
  EXPECT_EQ(f.geometry.HorizontalBarRect(), (SheetRect{56, 279, 379, 294}));

  EXPECT_FALSE(f.geometry.IsCellVisible(19, 0, true));
  // Scrolls just far enough: row 19 becomes the last of 12 whole rows, so the first is 8, and
  // column 7 the last of 6, so the first is 2.
  EXPECT_TRUE(f.geometry.MakeCellVisible(19, 7));
  EXPECT_EQ(f.geometry.VerticalPosition(), 8);
  EXPECT_EQ(f.geometry.HorizontalPosition(), 2);
  EXPECT_TRUE(f.geometry.IsCellVisible(19, 7, false));
  EXPECT_TRUE(f.geometry.MakeCellVisible(3, 0));
  EXPECT_EQ(f.geometry.VerticalPosition(), 3) << "a row above the view becomes the first";

  struct Step {
    SheetScrollCode code;
    int position, expected;
  } steps[] = {{SCROLL_PAGE_DOWN, 0, 8}, {SCROLL_LINE_UP, 0, 7}, {SCROLL_PAGE_UP, 0, 0},
               {SCROLL_LINE_UP, 0, 0},   {SCROLL_TRACK, 5, 5},   {SCROLL_POSITION, 40, 8}};
  // Each step starts where the one before ended, beginning at row 3. Targets are kept within 0..8,
  // and Scroll returns true even when a line up at 0 moves nothing.
  for (const Step& s : steps) {
    EXPECT_TRUE(f.geometry.Scroll(true, s.code, s.position));
    EXPECT_EQ(f.geometry.VerticalPosition(), s.expected) << int(s.code);
  }
  EXPECT_EQ(f.geometry.CellRect(8, 0).top, 29) << "the first visible row starts the area";
}

TEST(SheetGeometry, TitleBandPushesHeadersCellsAndTheVerticalBarDown) {
  struct Case {
    int titleHeight;
    SheetRect title, area;
    int lastFullRow, vBarTop;
  } cases[] = {
      {0, SheetRect{}, SheetRect{59, 29, 376, 276}, 11, 26},
      {24, SheetRect{6, 6, 394, 30}, SheetRect{59, 53, 376, 276}, 10, 50},
      {-5, SheetRect{}, SheetRect{59, 29, 376, 276}, 11, 26},  // no band for a negative height
  };
  for (const Case& c : cases) {
    Fixture f(20, 20);
    f.sheet.SetTitle("Heads", c.titleHeight);
    // A band of 24 leaves 276 - 53 = 223 pixels, or 11 whole rows instead of 12, so the bars are
    // worked out again after the title is set.
    f.geometry.UpdateScrollBars();
    const SheetVisibleRange v = f.geometry.Layout();
    EXPECT_EQ(f.geometry.TitleRect(), c.title) << c.titleHeight;
    EXPECT_EQ(v.area, c.area) << c.titleHeight;
    EXPECT_EQ(v.lastFullRow, c.lastFullRow) << c.titleHeight;
    EXPECT_EQ(f.geometry.VerticalBarRect().top, c.vBarTop) << c.titleHeight;
    EXPECT_EQ(f.geometry.CellRect(0, 0).top, c.area.top) << c.titleHeight;
  }
}
