/*
 * Checks the arithmetic that places a picture on paper: margins, picture scale, drawing scale,
 * units, orientation, the page preview and the scale bar. The tests start from one layout on
 * letter paper with one-inch margins, change fields of the settings and call the function that
 * brings the dependent values up to date. Scales in X and Y are paper length per window pixel,
 * while the drawing scale is world units per paper length, so one falls as the other grows.
 */
#include <gtest/gtest.h>

#include <array>

#include "wingui/draw/Fonts.h"
#include "wingui/output/PrintLayout.h"
#include "wingui/output/ScaleBar.h"

namespace {

// A letter-size page at 600 dots per inch with quarter-inch unprintable margins.
drPrinterMetrics letterPrinter() { return {600, 8.5 * 600, 11.0 * 600, 150.0, 150.0}; }

// By default a 400 x 300 window shows 1000 world units across; the settings keep their initial
// one-inch margins.
drPrintSettings laidOut(int windowWidth = 400, int windowHeight = 300, double world = 1000.0) {
  drPrintSettings s;
  drPrintSettingsInit(&s);
  drComputePrintLayout(&s, letterPrinter(), windowWidth, windowHeight, world);
  return s;
}

TEST(PrintLayout, FitsThePictureWithinTheMargins) {
  const drPrintSettings s = laidOut();
  EXPECT_DOUBLE_EQ(s.paperWidth, 8.5);
  EXPECT_DOUBLE_EQ(s.paperHeight, 11.0);
  EXPECT_DOUBLE_EQ(s.scaleX, 6.5 / 400);  // width limits: 9 / 300 is larger
  EXPECT_DOUBLE_EQ(s.scaleY, s.scaleX);
  EXPECT_DOUBLE_EQ(s.scale, 1000.0 / 6.5);
  int w, h;
  drPrintedPictureSize(s, &w, &h);
  // In printer dots: 6.5 inches x 600 = 3900, and 300 pixels at the same scale give 4.875 inches x
  // 600 = 2925.
  EXPECT_EQ(w, 3900);
  EXPECT_EQ(h, 2925);
}

TEST(PrintLayout, KeepAspectTiesBothScalesToAnyMargin) {
  drPrintSettings s = laidOut();
  s.left = 2.0;
  drMarginsChanged(&s, 1000.0);
  // 8.5 - 2 - 1 leaves 5.5 inches across, still the tighter direction, so the height follows it.
  EXPECT_DOUBLE_EQ(s.scaleX, 5.5 / 400);
  EXPECT_DOUBLE_EQ(s.scaleY, 5.5 / 400);
  s.keepAspect = false;
  drMarginsChanged(&s, 1000.0);
  // With the aspect released, the height fills its own 11 - 1 - 1 = 9 inches.
  EXPECT_DOUBLE_EQ(s.scaleY, 9.0 / 300);
}

TEST(PrintLayout, UnitsRoundTrip) {
  drPrintSettings s = laidOut();
  const drPrintSettings before = s;
  drSetPrintUnits(&s, 1);
  EXPECT_DOUBLE_EQ(s.left, 2.54);
  // World units per centimetre are fewer than per inch, so this value is divided by 2.54 where
  // lengths are multiplied.
  EXPECT_NEAR(s.scale, before.scale / 2.54, 1e-9);
  EXPECT_EQ(drLengthText(s, s.paperWidth), "21.590 cm");
  // Laid out afresh in centimetres, the lengths are centimetres already: the scale is not divided again.
  drComputePrintLayout(&s, letterPrinter(), 400, 300, 1000.0);
  EXPECT_NEAR(s.scale, before.scale / 2.54, 1e-9);
  EXPECT_NEAR(s.scaleX, before.scaleX * 2.54, 1e-12);
  drSetPrintUnits(&s, 1);
  EXPECT_DOUBLE_EQ(s.left, 2.54) << "already centimetres";
  drSetPrintUnits(&s, 0);
  EXPECT_NEAR(s.left, before.left, 1e-12);
  EXPECT_NEAR(s.paperHeight, before.paperHeight, 1e-12);
  EXPECT_NEAR(s.scale, before.scale, 1e-9);
  EXPECT_EQ(drLengthText(s, 1.5), "1.500\"");
}

TEST(PrintLayout, TypedScaleIsKeptBetweenTheFittingScaleAndAHundredTimesIt) {
  // The offsets of 0.25 are 150 dots at 600 per inch. The left margin stays at 1, so 8.5 - 1 -
  // 0.25 = 7.25 inches are usable and the fitting scale is 1000 / 7.25, about 137.9.
  const double fitting = drFittingScale(laidOut(), 1000.0, 0.25, 0.25);
  const struct {
    double entry, expected;
  } cases[] = {{0.0, fitting}, {1e6, 100 * fitting}, {500.0, 500.0}};
  // Declared outside the loop because the checks after it read the layout left by the last case,
  // 500.
  drPrintSettings s;
  for (const auto& c : cases) {
    s = laidOut();  // applying a scale moves the right margin, which the fitting scale reads
    EXPECT_DOUBLE_EQ(drApplyDrawingScale(&s, c.entry, 1000.0, letterPrinter()), c.expected) << c.entry;
  }
  // 1000 world units at 500 per inch print 2 inches wide; the right margin takes the rest.
  EXPECT_DOUBLE_EQ(s.pictureWidth * s.scaleX, 2.0);
  EXPECT_DOUBLE_EQ(s.right, 8.5 - 1.0 - 2.0);
}

// A typed scale keeps the left and top margins and moves the right and bottom ones, at most as far
// as the printer's unprintable offsets: the picture never runs past the printable page, whatever
// the margins were.
TEST(PrintLayout, TypedScaleKeepsThePictureOnThePrintablePage) {
  const struct {
    double left, right, top, bottom;
  } cases[] = {{3.0, 0.5, 1.0, 1.0}, {0.5, 3.0, 1.0, 1.0}, {1.0, 1.0, 4.0, 0.5}, {2.0, 2.0, 1.0, 1.0}};
  for (const auto& c : cases) {
    for (double entry : {0.0, 500.0}) {
      drPrintSettings s = laidOut();
      s.left = c.left;
      s.right = c.right;
      s.top = c.top;
      s.bottom = c.bottom;
      // Refits the picture to the new margins first, so the typed scale starts from a consistent
      // layout.
      drMarginsChanged(&s, 1000.0);
      const double scale = drApplyDrawingScale(&s, entry, 1000.0, letterPrinter());
      SCOPED_TRACE(testing::Message() << "left " << c.left << " right " << c.right << " top " << c.top
                                      << " entry " << entry);
      EXPECT_DOUBLE_EQ(s.left, c.left);
      EXPECT_DOUBLE_EQ(s.top, c.top);
      // The small tolerance allows for rounding when the margin lands exactly on the offset.
      EXPECT_GE(s.right, 0.25 - 1e-12);
      EXPECT_GE(s.bottom, 0.25 - 1e-12);
      // Left margin, picture and right margin must fill the paper's width exactly, whichever scale
      // was typed.
      EXPECT_NEAR(s.left + s.pictureWidth * s.scaleX + s.right, 8.5, 1e-12);
      EXPECT_NEAR(s.pictureWidth * s.scaleX, 1000.0 / scale, 1e-12);
    }
  }
  // At the fitting scale the picture reaches the offset on one side: here the left margin of 3
  // inches leaves 5.25 inches across.
  drPrintSettings s = laidOut();
  s.left = 3.0;
  s.right = 0.5;
  drMarginsChanged(&s, 1000.0);
  EXPECT_DOUBLE_EQ(drApplyDrawingScale(&s, 0.0, 1000.0, letterPrinter()), 1000.0 / 5.25);
  EXPECT_DOUBLE_EQ(s.right, 0.25);
}

TEST(PrintLayout, PaperOrientationAndOversizedMargins) {
  drPrintSettings s = laidOut();
  s.landscape = true;
  // The orientation is already set when the paper is chosen, so the sides given as 8.5 x 11 are
  // stored exchanged.
  drSetPaper(&s, 8.5, 11.0);
  EXPECT_DOUBLE_EQ(s.paperWidth, 11.0);
  EXPECT_DOUBLE_EQ(s.paperHeight, 8.5);
  EXPECT_FALSE(drSetOrientation(&s, true)) << "a second Landscape changes nothing";
  EXPECT_TRUE(drSetOrientation(&s, false));
  EXPECT_DOUBLE_EQ(s.paperWidth, 8.5);

  // Together 12 inches on a page 11 high, which leaves no room: both fall back to the printer's
  // offset, while the left margin, which fits, stays.
  s.top = s.bottom = 6.0;
  drRefreshPaperLayout(&s, letterPrinter(), 1000.0);
  EXPECT_DOUBLE_EQ(s.top, 0.25);
  EXPECT_DOUBLE_EQ(s.bottom, 0.25);
  EXPECT_DOUBLE_EQ(s.left, 1.0);
}

// The low limit is the printer's offset for all four. Top and left may grow until both offsets
// remain, 11 - 0.5 = 10.5 for the top; bottom and right may take what the opposite margin leaves,
// 11 - 3 = 8 when the top is 3.
TEST(PrintLayout, MarginLimitsRunFromThePrintersOffsetToWhatThePaperLeaves) {
  struct Case {
    const char* name;
    int units;
    bool landscape;
    double top, left;
    std::array<drMarginRange, 4> expected;  // top, bottom, left, right
  };
  const double cm = 2.54;
  const Case cases[] = {
      {"inches", 0, false, 1.0, 1.0, {{{0.25, 10.5}, {0.25, 10.0}, {0.25, 8.0}, {0.25, 7.5}}}},
      {"wide top and left margins", 0, false, 3.0, 2.0, {{{0.25, 10.5}, {0.25, 8.0}, {0.25, 8.0}, {0.25, 6.5}}}},
      {"landscape", 0, true, 1.0, 1.0, {{{0.25, 8.0}, {0.25, 7.5}, {0.25, 10.5}, {0.25, 10.0}}}},
      {"centimetres", 1, false, 1.0 * cm, 1.0 * cm,
       {{{0.25 * cm, 10.5 * cm}, {0.25 * cm, 10.0 * cm}, {0.25 * cm, 8.0 * cm}, {0.25 * cm, 7.5 * cm}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    drPrintSettings s = laidOut();
    // Units and orientation come first, because changing units converts the margins; the case's
    // values are already in its own units.
    drSetPrintUnits(&s, c.units);
    drSetOrientation(&s, c.landscape);
    s.top = c.top;
    s.left = c.left;
    const std::array<drMarginRange, 4> limits = drMarginLimits(s, letterPrinter());
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(limits[i].low, c.expected[i].low, 1e-12) << "margin " << i;
      EXPECT_NEAR(limits[i].high, c.expected[i].high, 1e-12) << "margin " << i;
    }
  }
}

TEST(PrintLayout, PreviewCentresThePageOnTheSpareAxis) {
  drPrintSettings s = laidOut();
  const drPreviewLayout wide = drLayoutPreview(s, 203, 113);  // room 200 x 110: wider than the paper
  EXPECT_EQ(wide.page.height, 110);
  // The full height of 110 gives a width of 110 x 8.5 / 11 = 85.
  EXPECT_EQ(wide.page.width, 85);
  EXPECT_EQ(wide.page.x, 58);  // (200 - 85) / 2 rounded
  EXPECT_EQ(wide.page.y, 0);
  const drPreviewLayout tall = drLayoutPreview(s, 88, 303);
  EXPECT_EQ(tall.page.width, 85);
  EXPECT_EQ(tall.page.x, 0);
  // The paper is 110 high in a room of 300, so now the spare space is vertical.
  EXPECT_GT(tall.page.y, 0);
  // These margins are positions across the preview and not widths, so the picture begins at the
  // left one.
  EXPECT_LT(tall.marginLeft, tall.marginRight);
  EXPECT_EQ(tall.picture.x, tall.marginLeft);
}

TEST(ScaleBar, TextsByUnitsAndCoordinateSystem) {
  // Geographic scales get five decimals and deg in place of the job's own unit label; others get
  // three decimals, so 12.3456 prints as 12.346.
  const struct {
    bool centimetres, geographic;
    double value;
    const char* expected;
  } cases[] = {{false, false, 1000.0, "(1 inch = 1000.000 m)"},
               {true, false, 12.3456, "(1 cm = 12.346 m)"},
               {false, true, 0.5, "(1 inch = 0.50000 deg)"},
               {true, true, 0.25, "(1 cm = 0.25000 deg)"}};
  for (const auto& c : cases) {
    drScaleBarJob job;
    job.centimetres = c.centimetres;
    job.geographic = c.geographic;
    job.scaleValue = c.value;
    job.unitsLabel = "m";
    EXPECT_EQ(drScaleBarText(job), c.expected);
  }
}

TEST(ScaleBar, BoxesSitAtTheBottomCentreOfTheOutput) {
  drScaleBarJob job;
  job.pageWidth = 400;
  job.pageHeight = 300;
  job.pixelsPerInch = 600;
  job.outputScaleX = job.outputScaleY = 2.0;
  const drScaleBarLayout bar = drLayoutScaleBar(job);
  // Anchor (400, 599.8); one inch is 600 pixels: boxes 300 wide, 30 high.
  EXPECT_EQ(bar.boxes[0].x, -200);
  EXPECT_EQ(bar.boxes[1].x, 100);
  EXPECT_EQ(bar.boxes[0].width, 300);
  EXPECT_EQ(bar.boxes[0].height, 30);
  // The rows lie one box height of 30 apart, and filling boxes 0 and 3 but not 1 and 2 makes a
  // chequered bar.
  EXPECT_EQ(bar.boxes[2].y, 570);
  EXPECT_EQ(bar.boxes[0].y, 540);
  EXPECT_TRUE(bar.boxes[0].filled && bar.boxes[3].filled);
  EXPECT_FALSE(bar.boxes[1].filled || bar.boxes[2].filled);
  // The text starts 60 pixels, a tenth of an inch, right of the anchor.
  EXPECT_EQ(bar.textX, 460);
  EXPECT_EQ(bar.textY, 570);
}

}  // namespace
