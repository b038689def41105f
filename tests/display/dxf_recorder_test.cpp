// The recorder's entities: continuing lines gathered into one 3D polyline, polygons, widths and line
// types, symbols, and the nearest standard colour numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "core/prefs/Preferences.h"
#include "core/view/ViewRecord.h"
#include "display/CadData.h"
#include "display/CadTextOutput.h"
#include "display/DxfDrawing.h"
#include "display/DxfRecorder.h"
#include "display/DxfStrokes.h"
#include "display/FixedWidthFont.h"
#include "wingui/draw/GlyphBitmap.h"

namespace {

// Gives each test a fresh drawing under recording, with layer "lines" current. The screen
// transform is 10 pixels to a world unit with y running down, so sizes given in pixels come out
// divided by 10: 3 pixels are 0.3.
class DxfRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    maResetViewRecord();
    maSetScreenTransform(10.0, -10.0, 200.0, 100.0);
    dxNewCADData();
    dxBeginRecording(&dxGetCADData());
    dxSetCADLayerByName("lines");
  }
  void TearDown() override {
    dxEndRecording();
    dxSetCADData(nullptr);
    maResetViewRecord();
  }
  const dxDrawing& drawing() { return dxGetCADDataObject()->drawing; }
  std::vector<std::string> types() {
    std::vector<std::string> kinds;
    for (const dxEntity& e : drawing().entities()) kinds.push_back(e.type);
    return kinds;
  }
  // The vertices of every polyline, in order.
  std::vector<std::vector<Point3d>> polylines() {
    // Relies on the entities' order: a POLYLINE opens a new list and the VERTEX entities after it
    // fill it. A VERTEX with no POLYLINE before it would call back() on an empty vector, which is
    // undefined.
    std::vector<std::vector<Point3d>> lines;
    for (const dxEntity& e : drawing().entities()) {
      if (e.type == "POLYLINE") lines.emplace_back();
      if (e.type == "VERTEX") lines.back().push_back(dxGroupPoint(e.groups, 10));
    }
    return lines;
  }
  const dxEntity& first(const std::string& type) {
    for (const dxEntity& e : drawing().entities())
      if (e.type == type) return e;
    // ADD_FAILURE does not leave the function, so something must still be returned; being static,
    // the empty entity keeps the reference valid after the call.
    static const dxEntity none;
    ADD_FAILURE() << "no " << type;
    return none;
  }
};

TEST_F(DxfRecorderTest, ContinuingSegmentsAreOnePolylineAndAMoveStartsAnother) {
  const drColor red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  dxRecSetColor(&red);
  dxRecMoveTo(0, 0, 0);
  dxRecLineTo(1, 0, 0);
  // A colour change inside the strip keeps the polyline and its colour.
  dxRecSetColor(&blue);
  dxRecLineTo(1, 1, 0);
  dxRecLineTo(2, 1, 0);
  // The strip is held back while it grows and is written only by the next move or by dxRecEndLine,
  // so three segments have left no entity yet.
  EXPECT_TRUE(drawing().entities().empty());
  // This move writes out the first strip: (0,0), (1,0), (1,1), (2,1), four vertices for three
  // segments.
  dxRecMoveTo(5, 5, 0);
  // Nothing is pending after the write-out: a segment within the tolerances is no line.
  dxRecLineTo(6, 5, 0);
  dxRecEndLine();
  dxRecMoveTo(7, 7, 0);
  dxRecLineTo(7, 7, 0);
  dxRecEndLine();

  EXPECT_EQ(types(), (std::vector<std::string>{"POLYLINE", "VERTEX", "VERTEX", "VERTEX", "VERTEX", "SEQEND",
                                              "POLYLINE", "VERTEX", "VERTEX", "SEQEND"}));
  const std::vector<std::vector<Point3d>> lines = polylines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), 4u);
  EXPECT_DOUBLE_EQ(lines[0][3].x, 2.0);
  EXPECT_DOUBLE_EQ(lines[1][0].x, 5.0);
  const dxEntity& head = first("POLYLINE");
  // In DXF, 8 in group 70 marks a 3D polyline and 32 marks its vertices. Group 62 is the colour
  // number, 10 here because the strip began in red.
  EXPECT_EQ(*dxGroupValue(head.groups, 70), "8");
  EXPECT_EQ(*dxGroupValue(head.groups, 62), "10");
  EXPECT_EQ(head.layer, "lines");
  EXPECT_EQ(*dxGroupValue(first("VERTEX").groups, 70), "32");
  // The first strip fills indexes 0 to 5 (head, four vertices, SEQEND), so 6 is the second head.
  // That strip began after the change to blue and takes 170.
  EXPECT_EQ(*dxGroupValue(drawing().entities()[6].groups, 62), "170");
}

TEST_F(DxfRecorderTest, PolygonsOfThreeOrFourCornersAreClosedPolylines) {
  const Point3d corners[5] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 2, 0}};
  dxRecPolygon(5, corners, nullptr);
  EXPECT_TRUE(drawing().entities().empty());
  dxRecPolygon(3, corners, nullptr);
  const drColor grey{128, 128, 128, 255};
  dxRecPolygon(4, corners, &grey);
  const std::vector<std::vector<Point3d>> lines = polylines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), 4u);
  // The triangle is written with a fourth vertex. Its y of 0 tells it from a repeat of the third
  // corner, which has y 1. The four-cornered polygon gets no extra vertex.
  EXPECT_DOUBLE_EQ(lines[0][3].y, 0.0);
  EXPECT_EQ(lines[1].size(), 4u);
  // 9 is the 3D polyline bit 8 plus the closed bit 1; each head that carries it adds one.
  int closed = 0;
  for (const dxEntity& e : drawing().entities())
    if (e.type == "POLYLINE") closed += *dxGroupValue(e.groups, 70) == "9";
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(*dxGroupValue(drawing().entities()[6].groups, 62), "252");
}

TEST_F(DxfRecorderTest, WidthsInPixelsBecomeWorldUnitsAndPatternOneIsDashed) {
  struct Case {
    int pattern, pixels;
    double width;
    bool dashed;
  };
  // At 10 pixels a unit, 3 pixels give 3 / 10 = 0.3, while widths of 0 and 1 pixel are both
  // written as 0.
  for (const Case& c : {Case{0, 1, 0.0, false}, Case{1, 3, 0.3, true}, Case{0, 0, 0.0, false}}) {
    dxRecSetLineAttributes(c.pattern, c.pixels);
    const Point3d a{0, 0, 0}, b{1, 0, 0};
    dxRecDrawLine(&a, &b);
    // One line is four entities: POLYLINE, two VERTEX, SEQEND. The drawing keeps the earlier
    // cases' lines, so the newest head and its first vertex are counted from the end. Groups 40
    // and 41 hold the start and end width; group 6, the line type, is present only in the dashed
    // case.
    const dxEntity& head = drawing().entities()[drawing().entities().size() - 4];
    const dxEntity& vertex = drawing().entities()[drawing().entities().size() - 3];
    EXPECT_DOUBLE_EQ(dxGroupReal(vertex.groups, 40, -1), c.width) << c.pixels;
    EXPECT_DOUBLE_EQ(dxGroupReal(vertex.groups, 41, -1), c.width) << c.pixels;
    EXPECT_EQ(dxGroupValue(head.groups, 6) != nullptr, c.dashed) << c.pattern;
  }
}

TEST_F(DxfRecorderTest, SymbolsAreOutlinesAtTheirKindsSize) {
  struct Case {
    int kind;
    std::vector<std::string> types;
  };
  const std::vector<Case> cases{
      {0, {"CIRCLE"}},
      {1, {"POLYLINE", "VERTEX", "VERTEX", "VERTEX", "VERTEX", "VERTEX", "VERTEX", "SEQEND"}},
      {3, {"POLYLINE", "VERTEX", "VERTEX", "VERTEX", "VERTEX", "VERTEX", "SEQEND"}},
      {4, {"POLYLINE", "VERTEX", "VERTEX", "SEQEND", "POLYLINE", "VERTEX", "VERTEX", "SEQEND"}},
      {11, {}},
  };
  for (const Case& c : cases) {
    dxGetCADData().entities().clear();
    // 20 pixels are 2 world units in this view.
    dxiRecordSymbol(10, 10, 1, c.kind, 20);
    dxRecEndLine();
    EXPECT_EQ(types(), c.types) << c.kind;
    // The circle's radius is 0.8 of the symbol's size: 0.8 * 2 = 1.6.
    if (c.kind == 0) { EXPECT_DOUBLE_EQ(dxGroupReal(first("CIRCLE").groups, 40), 1.6); }
    if (c.kind == 1) {
      const std::vector<Point3d> square = polylines()[0];
      // The tested corners lie 0.75 from the centre, at x 9.25 and y 10.75, which makes the side
      // 1.5; the width on the vertices is 2.25.
      EXPECT_DOUBLE_EQ(square[0].x, 10 - 0.75);
      EXPECT_DOUBLE_EQ(square[2].y, 10 + 0.75);
      EXPECT_DOUBLE_EQ(dxGroupReal(first("VERTEX").groups, 40), 1.5 * 1.5);
    }
  }
}

// A point keeps the shape it has on the screen (marker 1 round, every other marker square), or is
// a DXF point when the recorder records points.
TEST_F(DxfRecorderTest, PointMarkersKeepTheirScreenShape) {
  struct Case {
    bool pointsSetting;
    int marker;
    std::string type;
  };
  const std::vector<Case> cases{
      {false, 1, "CIRCLE"}, {false, 0, "POLYLINE"}, {false, 2, "POLYLINE"}, {true, 1, "POINT"}, {true, 0, "POINT"},
  };
  for (const Case& c : cases) {
    dxRegisterRecorder(c.pointsSetting);
    dxGetCADData().entities().clear();
    dpDxfPoint(10, 10, 1, c.marker);
    dxRecEndLine();
    ASSERT_FALSE(types().empty()) << c.marker;
    EXPECT_EQ(types().front(), c.type) << c.pointsSetting << " " << c.marker;
  }
  // The registration and the callbacks are not undone by TearDown, so they are put back here for
  // the tests that follow.
  dxRegisterRecorder(false);
  dpResetDrawCallbacks();
}

// A label converted to CAD is a text entity whose box, as the DXF reader lays it out from the
// baseline start, is centred on the label's point, in the colour in force and as tall in world units
// as it was on the screen: zooming in makes it smaller. The fixed font's box is 6 pixels a character
// by 12.
TEST_F(DxfRecorderTest, ATextIsCentredOnItsPointAndSizedAsOnTheScreen) {
  FixedWidthFont font;
  drSetGlyphRasterizer(&font);
  dxRegisterRecorder(false);
  dpSetDrawingTarget(true);
  const drColor red{255, 0, 0};
  dpSetColor(red);
  struct Case {
    std::optional<double> degrees;  // none: no angle given
    double pixelsPerUnit;
  };
  // At 10 pixels a unit "Well" is 4 * 6 / 10 = 2.4 wide and 1.2 high. Unturned, it must start at
  // (5 - 1.2, 3 - 0.6) = (3.8, 2.4); at 90 degrees it starts at (5.6, 1.8). At 20 pixels a unit
  // both sizes halve.
  const Case cases[] = {{std::nullopt, 10}, {0.0, 10}, {90.0, 10}, {30.0, 10}, {0.0, 20}, {-45.0, 20}};
  const Point3d at{5, 3, 0};
  maGetView().dip[kCurrentView] = 90.0;  // the plan view
  maUpdateViewMatrix();
  for (const Case& c : cases) {
    maSetScreenTransform(c.pixelsPerUnit, -c.pixelsPerUnit, 200.0, 100.0);
    dxGetCADData().entities().clear();
    // Without an angle the pointer is null, and the text is expected at 0 degrees.
    dpDrawTextRotated("Well", at, nullptr, c.degrees ? &*c.degrees : nullptr, 0, 0, 0);
    ASSERT_EQ(types(), std::vector<std::string>{"TEXT"}) << c.pixelsPerUnit;
    const dxEntity& text = drawing().entities().front();
    const double degrees = c.degrees.value_or(0.0), turn = degrees * std::numbers::pi / 180.0;
    EXPECT_NEAR(dxGroupReal(text.groups, 50, -1), degrees, 1e-9);
    const double height = dxGroupReal(text.groups, 40, -1), width = 24.0 / c.pixelsPerUnit;
    EXPECT_NEAR(height, 12.0 / c.pixelsPerUnit, 1e-12) << c.pixelsPerUnit;
    const Point3d start = dxGroupPoint(text.groups, 10);
    // From the baseline start, half the width along the turned baseline and half the height at
    // right angles to it lead to the box's centre.
    const double cx = start.x + width / 2 * std::cos(turn) - height / 2 * std::sin(turn);
    const double cy = start.y + width / 2 * std::sin(turn) + height / 2 * std::cos(turn);
    EXPECT_NEAR(cx, at.x, 1e-9) << degrees << " at " << c.pixelsPerUnit;
    EXPECT_NEAR(cy, at.y, 1e-9) << degrees << " at " << c.pixelsPerUnit;
    EXPECT_EQ(*dxGroupValue(text.groups, 1), "Well");
    EXPECT_EQ(dxGroupInteger(text.groups, 62, -1), dxiNearestColorNumber(red));
  }
  dpSetDrawingTarget(false);
  dpResetDrawCallbacks();
  // The font is a local object, so its address is taken back before the test returns.
  drSetGlyphRasterizer(nullptr);
}

// The preferences' choice between points and shapes is what Convert to CAD records.
TEST_F(DxfRecorderTest, PointsAndSymbolsFollowTheCadPointPreference) {
  const int saved = prefsrec().images.cadPointDrawing;
  const struct {
    int pointDrawing;
    std::string marker, symbol;
  } cases[] = {{0, "POINT", "POINT"}, {1, "POLYLINE", "CIRCLE"}};
  for (const auto& c : cases) {
    prefsrec().images.cadPointDrawing = c.pointDrawing;
    // Carries the preference over to the recorder: 0 records marker and symbol as DXF points, 1
    // leaves marker 0 a polyline and symbol 0 a circle.
    dxFollowCadPointPreference();
    EXPECT_EQ(dxRecordsPoints(), c.pointDrawing == 0);
    dpSetDrawingTarget(true);
    dxGetCADData().entities().clear();
    dpDrawPoint(10, 10, 1, 0);
    dxRecEndLine();
    ASSERT_FALSE(types().empty()) << c.pointDrawing;
    EXPECT_EQ(types().front(), c.marker) << c.pointDrawing;
    dxGetCADData().entities().clear();
    dpDrawSymbol(10, 10, 1, 0, 20);
    dxRecEndLine();
    ASSERT_FALSE(types().empty()) << c.pointDrawing;
    EXPECT_EQ(types().front(), c.symbol) << c.pointDrawing;
    dpSetDrawingTarget(false);
  }
  prefsrec().images.cadPointDrawing = saved;
  dxRegisterRecorder(false);
  dpResetDrawCallbacks();
}

TEST(DxfColorNumberTest, ColoursGoToTheNearestStandardNumber) {
  struct Case {
    drColor color;
    int number;
  };
  // The near red (255, 0, 10) shares number 10 with pure red. Black goes to 7 and white to 255.
  const std::vector<Case> cases{
      {{255, 0, 10, 255}, 10}, {{255, 0, 0, 255}, 10},    {{128, 128, 128, 255}, 252}, {{0, 0, 0, 255}, 7},
      {{0, 0, 255, 255}, 170}, {{255, 255, 255, 255}, 255}, {{0, 128, 0, 255}, 94},    {{255, 200, 200, 255}, 11},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dxiNearestColorNumber(c.color), c.number)
        << int(c.color.red) << "," << int(c.color.green) << "," << int(c.color.blue);
}

TEST(DxfRecorderWithoutDrawingTest, RecordsNothing) {
  // There is no fixture here, so a drawing left by another test is dropped first. The recording
  // calls below must then do nothing, and must not create a drawing of their own.
  dxSetCADData(nullptr);
  dxEndRecording();
  dxRecMoveTo(0, 0, 0);
  dxRecLineTo(5, 5, 5);
  dxRecEndLine();
  dxiRecordSymbol(0, 0, 0, 0, 10);
  EXPECT_FALSE(dxHaveCADData());
}

}  // namespace
