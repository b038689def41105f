/*
 * Tests how contour fills are drawn through a colour ramp texture. A request gives band values and
 * ranges; when some bands are too thin for the texture, the fill is split into passes that store
 * polygons until cnDrawColorFill, and otherwise each polygon is drawn at once. The fixture catches
 * the polygons that reach the drawing table, and tests read the ramp texels directly. The last
 * tests cover fills with specified colours, which work through a palette that has to give way to
 * the user's own afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "core/prefs/Preferences.h"
#include "display/ColorFill.h"
#include "display/ColorRampSettings.h"
#include "display/FillPalette.h"
#include "display/Palettes.h"
#include "display/RecordingBackEnd.h"
#include "display/contour/ContourOptions.h"
#include "wingui/draw/Colors.h"

namespace {

// Every value polygon drawn: its corner values.
std::vector<std::vector<double>>& drawnPolygons() {
  static std::vector<std::vector<double>> polygons;
  return polygons;
}

// Each corner is four doubles with the value last, so a triangle's values are at 3, 7 and 11. Only
// the polygon callback is replaced; the others still record text.
dpDrawingCallbacks capturingCallbacks() {
  dpDrawingCallbacks table = recordingCallbacks();
  table.valuePolygon = [](int n, const double* corners, const Point3d*, int, const drColor*, int, int) {
    std::vector<double> values;
    for (int i = 0; i < n; ++i) values.push_back(corners[4 * i + 3]);
    drawnPolygons().push_back(values);
  };
  return table;
}

// The shape never changes, as the tests look only at values. The final true asks for a fill, false
// for lines.
void addTriangle(double v1, double v2, double v3) {
  cnContourFillOrLineTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, v1, v2, v3, true);
}

// Uses one range for both the fill and the colours, with transparency and cutting left at their
// defaults.
cnFillRequest request(std::vector<double> values, double low, double high) {
  cnFillRequest r;
  r.values = std::move(values);
  r.rangeLow = r.colorLow = low;
  r.rangeHigh = r.colorHigh = high;
  return r;
}

class ColorFillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drResetColors();
    paExchangeColorRampSettings(2);
    dpSetColorRamp(0);
    prefsrec().general.filledContourTolerance = 0.01;
    // Kept in a member because the drawing layer is given its address, which must stay valid until
    // TearDown passes null.
    table_ = capturingCallbacks();
    dpSetDrawingCallbacks(&table_);
    drawnPolygons().clear();
  }
  void TearDown() override {
    cnFreeColorFill();
    dpSetDrawingCallbacks(nullptr);
    drResetColors();
  }
  dpDrawingCallbacks table_{};
};

TEST_F(ColorFillTest, ThinIntervalsGetPassesOfTheirOwn) {
  struct Case {
    const char* what;
    std::vector<double> values;
    int texels;
    std::vector<double> boundaries;
  } cases[] = {
      {"thin intervals near 0", {0, 0.001, 0.002, 100}, 1024, {0, 0.002, 100}},
      {"1..10 on 0..11, large texture", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 16384, {}},
      {"thin intervals in the middle", {0, 50, 50.001, 50.002, 100}, 1024, {0, 50, 50.002, 100}},
      {"one value", {5}, 1024, {}},
  };
  // On 0..100 an interval of 0.001 covers about a hundredth of one of the 1024 texels. A pass of
  // its own over 0..0.002 gives each of the two thin intervals half the texture, and the rest goes
  // into a second pass. On 0..11 with 16384 texels each interval gets about 1489, so no split is
  // needed, which the empty result stands for. A single value has no interval at all.
  for (const Case& c : cases)
    EXPECT_EQ(cnGroupFillBands(c.values, c.texels, 0.01), c.boundaries) << c.what;
}

TEST_F(ColorFillTest, BandValuesAreSortedUniqueWithTheRangeEnds) {
  // The repeated 2 is dropped, and the high end 3, already among the values, appears once.
  EXPECT_EQ(cnGetFillBandValues({3, 1, 2, 2}, 0, 3), (std::vector<double>{0, 1, 2, 3}));
}

TEST_F(ColorFillTest, PolygonsAreStoredInEveryBandTheyReach) {
  // With the range ends added, the values are 0, 0.001, 0.002 and 100, which split at 0.002 into
  // two bands.
  cnBeginColorFill(request({0.001, 0.002}, 0, 100), 1024);
  ASSERT_EQ(cnGetFillBands().size(), 2u);
  addTriangle(0, 0.001, 0.0015);  // first band only
  addTriangle(0.001, 50, 60);     // both
  addTriangle(70, 80, 100);       // last band only
  EXPECT_TRUE(drawnPolygons().empty()) << "passes draw nothing before cnDrawColorFill";
  // Polygons are stored once and bands refer to them by index, so the middle triangle, number 1,
  // is in both lists.
  EXPECT_EQ(cnGetFillBands()[0].polygons, (std::vector<int>{0, 1}));
  EXPECT_EQ(cnGetFillBands()[1].polygons, (std::vector<int>{1, 2}));

  cnDrawColorFill();
  // Two polygons in each of two bands: the shared triangle is drawn twice, once per pass.
  EXPECT_EQ(drawnPolygons().size(), 4u);
  // The last pass's texture is cut below, so the first band's colours do not spill into it.
  EXPECT_EQ(drGetColorRampTable().front().alpha, 255);
  EXPECT_NE(drGetColorRampTable().back().alpha, 255);
  // The valid band indices are 0 and 1, so 2 is the first one out of range.
  EXPECT_THROW(cnDrawFillBand(2), std::out_of_range);
}

TEST_F(ColorFillTest, SinglePassDrawsEachPolygonAtOnceAndStoresNothing) {
  cnBeginColorFill(request({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, 11), 4096);
  // No bands means one pass is enough: the 11 intervals get about 372 texels each.
  EXPECT_TRUE(cnGetFillBands().empty());
  addTriangle(1, 5, 9);
  EXPECT_EQ(drawnPolygons().size(), 1u);
  EXPECT_TRUE(cnGetFillPolygons().empty());
  const std::vector<drColor>& texels = drGetColorRampTable();
  ASSERT_EQ(texels.size(), 4096u);
  EXPECT_EQ(texels.front().blue, 255);  // hue ramp: blue at the low end
  EXPECT_EQ(texels.back().red, 255);
}

TEST_F(ColorFillTest, NoFillWithoutTwoBandValues) {
  // Both range ends are 5, which leaves one band value and no interval to fill; triangles added
  // afterwards are ignored.
  cnBeginColorFill(request({}, 5, 5), 1024);
  EXPECT_FALSE(cnIsColorFillPrepared());
  addTriangle(5, 5, 5);
  EXPECT_TRUE(drawnPolygons().empty());
}

TEST_F(ColorFillTest, TransparencyGoesIntoTheFourthByte) {
  cnFillRequest r = request({2, 4, 6}, 0, 8);
  r.transparency = 0.5;
  r.cutAtRange = true;
  cnBeginColorFill(r, 1024);
  const std::vector<drColor>& texels = drGetColorRampTable();
  ASSERT_EQ(texels.size(), 1024u);
  // The fourth byte counts transparency, from 0 for opaque to 255 for invisible. Half of 255 is
  // 127.5, cut to 127.
  EXPECT_EQ(texels[1].alpha, 127);
  EXPECT_EQ(texels[1022].alpha, 127);
  // The two end texels hold the fill beyond the range and carry 128, one more than the texels
  // within it.
  EXPECT_EQ(texels.front().alpha, 128) << "fills below the range";
  EXPECT_EQ(texels.back().alpha, 128) << "fills above the range";
}

TEST_F(ColorFillTest, FillBelowOffCutsTheFillAtTheRangeStart) {
  cnFillRequest r = request({4, 6}, 2, 8);
  r.cutAtRange = true;
  r.fillBelow = false;
  cnBeginColorFill(r, 1024);
  const std::vector<drColor>& texels = drGetColorRampTable();
  ASSERT_EQ(texels.size(), 1024u);
  // The lowest texel is fully transparent, which hides values below 2, while the highest stays
  // opaque because filling above is still on.
  EXPECT_EQ(texels.front().alpha, 255);
  EXPECT_EQ(texels.back().alpha, 0);
  drColor last;
  drRampColor(1.0, &last);
  EXPECT_EQ(texels.back().red, last.red);
  // The texture range is widened below by a little more than one texel.
  double low, high;
  drGetColorRampRange(&low, &high);
  // The range 2..8 spans 1023 steps between 1024 texels, so one step is about 0.00587 and the low
  // end moves to about 1.99408. The high end isn't cut and stays at 8.
  EXPECT_NEAR(low, 2 - 1.01 * 6.0 / 1023, 1e-12);
  EXPECT_EQ(high, 8);
}

TEST_F(ColorFillTest, MeshElementsAreSplitAroundTheirCentre) {
  cnBeginColorFill(request({2, 4, 6, 8}, 0, 10), 4096);
  const Point3d quad[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const double values[4] = {0, 0, 10, 10};
  cnContourMeshElement(4, quad, values, nullptr, true);
  ASSERT_EQ(drawnPolygons().size(), 4u);
  // Each side forms a triangle with the centre as its third corner. With no centre value given,
  // the mean is used: (0 + 0 + 10 + 10) / 4 = 5.
  for (const auto& triangle : drawnPolygons()) EXPECT_EQ(triangle[2], 5.0);

  drawnPolygons().clear();
  const double centre = 7.0;
  cnContourMeshElement(4, quad, values, &centre, true);
  // A centre value that is passed in takes the place of the mean, so the first side gives 0, 0, 7.
  EXPECT_EQ(drawnPolygons()[0], (std::vector<double>{0, 0, 7}));
}

TEST_F(ColorFillTest, LinePassGoesToTheLineContourer) {
  static int contoured = 0;
  // The counter is static so that the captureless lambda can reach it, and it is reset because a
  // static keeps its value if the test is repeated.
  contoured = 0;
  cnSetTriangleLineContourer([](const Point3d*, const double*) { ++contoured; });
  // Corners and midside nodes alternate around the outline, so the element has six sides and
  // splits into six triangles.
  const Point3d sixNodes[6] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}, {0, 2, 0}, {0, 1, 0}};
  const double values[6] = {1, 2, 3, 4, 5, 6};
  cnContourMeshElement(6, sixNodes, values, nullptr, false);
  // Unset before the checks, so the contourer does not stay registered for later tests.
  cnSetTriangleLineContourer(nullptr);
  EXPECT_EQ(contoured, 6);
  EXPECT_TRUE(drawnPolygons().empty());
}

TEST_F(ColorFillTest, SpecifiedValuesFillBetweenTheirEnds) {
  EContourOptions options;
  options.intervalOption = kContourBySpecified;
  options.specifiedValues = {2, 4, 6};
  options.fillBelow = false;
  options.transparency = 0.25;
  const cnFillRequest r = cnGetFillRequest(options);
  EXPECT_EQ(r.values, (std::vector<double>{2, 4, 6}));
  // The fill range runs from the first to the last specified value, and the fill is cut there
  // because data may lie outside it.
  EXPECT_EQ(r.rangeLow, 2);
  EXPECT_EQ(r.colorHigh, 6);
  EXPECT_TRUE(r.cutAtRange);
  EXPECT_FALSE(r.fillBelow);
  EXPECT_EQ(r.transparency, 0.25);
  options.intervalOption = kContourByCount;
  options.dataMin = 0;
  options.dataMax = 16;
  options.ComputeValues(false);
  EXPECT_FALSE(cnGetFillRequest(options).cutAtRange) << "the data's range is filled whole";
}

TEST_F(ColorFillTest, SpecifiedColoursFillThroughAPaletteOfTheirOwn) {
  paDeleteAllPalettes();
  paInstallPaletteSource();
  EContourOptions options;
  options.method = kContourColorFill;
  options.intervalOption = kContourBySpecified;
  options.specifyColors = true;
  options.specifiedValues = {0, 10, 20};
  // Red is in the low byte. Three values bound two intervals, so two colours are enough.
  options.specifiedColors = {0x0000FF, 0x00FF00};  // red, green; the last value's colour is not used
  // Run twice for the same slot, so that a second palette would show up in the count.
  for (int pass = 0; pass < 2; ++pass) cnUpdateFillPalette(options, 0);
  ASSERT_EQ(paGetPaletteCount(), 1) << "the palette of the slot is replaced";
  const paletterec* palette = paGetCurrentPalette();
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(palette->name, "TIN Specified contour colors");
  // The palette's values are the midpoints of the intervals: (0 + 10) / 2 = 5 and (10 + 20) / 2 =
  // 15.
  EXPECT_EQ(palette->values, (std::vector<double>{5, 15}));
  EXPECT_EQ(palette->minimum, 0);
  EXPECT_EQ(palette->maximum, 20);
  drColor c;
  // On 0..20 the fraction 0.1 is the value 2, below the midpoint 5, so it is red; 0.9 is 18, above
  // 15, so it is green.
  drRampColor(0.1, &c);
  EXPECT_EQ(c.red, 255) << "values up to the first midpoint take the first colour";
  drRampColor(0.9, &c);
  EXPECT_EQ(c.green, 255);

  // With a method other than colour fill the specified colours no longer apply, and the ramp
  // starts with blue again.
  options.method = kContourLinear;
  cnUpdateFillPalette(options, 0);
  drRampColor(0.0, &c);
  EXPECT_EQ(c.blue, 255) << "back to the hue ramp of the settings";
  paDeleteAllPalettes();
}

// With the colour options on a palette of the user's, an object with specified fill colours must
// not leave its palette in the place of the user's for the objects drawn after it.
TEST_F(ColorFillTest, TheUsersPaletteComesBackAfterSpecifiedColours) {
  paDeleteAllPalettes();
  paInstallPaletteSource();
  auto blue = std::make_unique<paletterec>();
  blue->name = "Mine";
  // Blue at both ends, so a ramp colour with red in it can only come from the specified colours.
  blue->colors = {drColor{0, 0, 255, 0}, drColor{0, 0, 255, 0}};
  blue->values = {0.0, 1.0};
  paletterec* mine = paAddPalette(std::move(blue));
  paSetCurrentPalette(mine);
  paGetColorRampSettings().method = kRampPalette;

  EContourOptions specified;
  specified.method = kContourColorFill;
  specified.intervalOption = kContourBySpecified;
  specified.specifyColors = true;
  specified.specifiedValues = {0, 10, 20};
  specified.specifiedColors = {0x0000FF, 0x00FF00};
  EContourOptions plain;
  plain.method = kContourColorFill;

  // Each step depends on the one before it: the specified colours take over, the plain object must
  // bring "Mine" back, and the second round shows that this works more than once. The slots
  // differ, so the user's palette has to return even when another slot took its place.
  struct Step {
    const char* what;
    const EContourOptions* options;
    int slot;
    const char* current;
    int red, blue;  // of the ramp at 0.1
  } steps[] = {
      {"the 2D grid's specified colours", &specified, 2, "2D Grid Specified contour colors", 255, 0},
      {"then a TIN without them", &plain, 0, "Mine", 0, 255},
      {"the 2D grid again", &specified, 2, "2D Grid Specified contour colors", 255, 0},
      {"the TIN again", &plain, 0, "Mine", 0, 255},
  };
  for (const Step& s : steps) {
    cnUpdateFillPalette(*s.options, s.slot);
    ASSERT_NE(paGetCurrentPalette(), nullptr) << s.what;
    EXPECT_EQ(paGetCurrentPalette()->name, s.current) << s.what;
    drColor c;
    drRampColor(0.1, &c);
    EXPECT_EQ(c.red, s.red) << s.what;
    EXPECT_EQ(c.blue, s.blue) << s.what;
  }
  // One is "Mine" and the other belongs to slot 2, though that slot was filled twice.
  EXPECT_EQ(paGetPaletteCount(), 2) << "the slot's palette is replaced, not added again";

  // A palette the user makes current meanwhile is the one that comes back.
  cnUpdateFillPalette(specified, 2);
  paSetCurrentPalette(mine);
  cnUpdateFillPalette(plain, 0);
  EXPECT_EQ(paGetCurrentPalette(), mine);
  paDeleteAllPalettes();
}

}  // namespace
