#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/view/DataExtents.h"
#include "display/RecordingBackEnd.h"
#include "display/contour/ContourChaining.h"
#include "display/contour/ContourLines.h"
#include "display/contour/ContourListOwners.h"
#include "display/contour/ContourOptionSlots.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/draw/DrawState.h"

namespace {

class ContourLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cnResetContourOptions();
    cnResetChaining();
    dpResetDrawCallbacks();
    dpResetDispAttState();
    drResetDrawState();
    recordedCalls().clear();
    dpSetDrawingCallbacks(&recordingCallbacks());
    SetDataExtents(0, 0, 0, 100, 100, 100);  // spline step 1
  }
  void TearDown() override {
    dpResetDrawCallbacks();
    cnResetContourOptions();
    cnResetChaining();
  }

  // Selects the TIN slot over data 0..16 with the slot's options as the test set them.
  static EContourOptions& select(double min = 0, double max = 16) {
    cnSetContourDataSource(0, [min, max](ContourDataInfo& info) {
      info = {"z", true, min, max, min, max, {}, {}};
      return true;
    });
    cnSelectContourOptions(0);
    return cnGetCurrentContourOptions();
  }

  static std::vector<std::string> callsStartingWith(const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& call : recordedCalls())
      if (call.rfind(prefix, 0) == 0) found.push_back(call);
    return found;
  }
};

// z = x over a 16 x 16 square in two triangles: contours 1..15 cross it at x = value.
ContourListPtr contouredPlane(const Point3d& offset = {}) {
  ContourListPtr list;
  EXPECT_TRUE(cnNewContourListRecord(list));
  const Point3d a{offset.x, offset.y, 0}, b{offset.x + 16, offset.y, 16}, c{offset.x + 16, offset.y + 16, 16},
      d{offset.x, offset.y + 16, 0};
  cnContourTriangle(list.get(), a, b, c, a.z, b.z, c.z);
  cnContourTriangle(list.get(), a, c, d, a.z, c.z, d.z);
  return list;
}

TEST_F(ContourLinesTest, TrianglesAddTheirSegmentsAtEachContourValue) {
  select();
  ContourListPtr list = contouredPlane();
  ASSERT_EQ(15, list->count());
  for (const contourvalueentry& entry : list->values) {
    ASSERT_EQ(1u, entry.loops.size());
    ASSERT_EQ(2u, entry.loops[0].segments.size()) << entry.value;
    for (const contoursegmentrec& s : entry.loops[0].segments) {
      EXPECT_NEAR(entry.value, s.start.x, 1e-9);
      EXPECT_NEAR(entry.value, s.end.x, 1e-9);
    }
  }
  cnContourTriangle(nullptr, {}, {}, {}, 0, 1, 2);  // no list: nothing happens

  // A flat triangle gives nothing, even on a contour value; a triangle above every value neither.
  ContourListPtr flat;
  ASSERT_TRUE(cnNewContourListRecord(flat));
  cnContourTriangle(flat.get(), {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 5, 5, 5 + 1e-9);
  cnContourTriangleFloat(flat.get(), {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 20, 21, 22);
  // Two corners under value 5 by less than the tolerance give their edge; value 4 crosses inside, and
  // value 3 only touches the third corner.
  cnContourTriangleFloat(flat.get(), {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 5 - 1e-6f, 5 - 1e-6f, 3);
  for (const contourvalueentry& entry : flat->values) {
    const std::size_t segments = entry.loops.empty() ? 0u : entry.loops[0].segments.size();
    EXPECT_EQ(entry.value == 4 || entry.value == 5 ? 1u : 0u, segments) << entry.value;
  }
  const contoursegmentrec& edge = flat->values[4].loops[0].segments[0];
  EXPECT_EQ(0.0, edge.start.x);
  EXPECT_EQ(1.0, edge.end.x);
}

// A range no contour value comes near lets its triangles be skipped; one touching a value within the
// tolerance, crossing one, or holding an unknown value does not. Values that all lie clear inside one
// gap between two contour values make such a range; a range below or above every value may still
// reach one through its margin, so those outer gaps never count as clear.
TEST_F(ContourLinesTest, RangesBetweenContourValuesAreKnownToGiveNothing) {
  select();
  ContourListPtr list;
  ASSERT_TRUE(cnNewContourListRecord(list));
  ContourValueGaps gaps(*list);
  const double tol = static_cast<float>(cnGetValueTolerance());
  struct Case {
    const char* name;
    std::vector<double> values;
    bool mayCross;
    bool inOneClearGap;
  } cases[] = {
      {"between two values", {4.2, 4.5, 4.9}, false, true},
      {"below every value", {-3, -2}, false, false},
      {"above every value", {20, 30}, false, false},
      {"crossing a value", {4.5, 5.5}, true, false},
      {"touching a value", {5.0 + tol / 2, 5.5}, true, false},
      {"just under a value", {4.5, 5.0 - tol / 2}, true, false},
      {"an unknown value", {4.2, std::nan(""), 4.3}, true, false},
      {"far below, the margin reaching a value", {-1e9, 0.5}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cnValuesMayCrossContours(list.get(), c.values.data(), int(c.values.size())), c.mayCross);
    const int gap = gaps.clearGap(c.values.front());
    const bool oneGap = gap >= 0 && std::all_of(c.values.begin(), c.values.end(),
                                                [&](double v) { return gaps.clearGap(v) == gap; });
    EXPECT_EQ(c.inOneClearGap, oneGap);
    if (c.mayCross) continue;
    // What cnContourTriangle makes of such a range: nothing.
    cnContourTriangle(list.get(), {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, c.values.front(), c.values[c.values.size() / 2],
                      c.values.back());
    for (const contourvalueentry& entry : list->values) EXPECT_TRUE(entry.loops.empty()) << entry.value;
  }
  EXPECT_FALSE(cnValuesMayCrossContours(nullptr, cases[3].values.data(), 2));
}

TEST_F(ContourLinesTest, StraightDrawingBoldEveryThirdAndRampColours) {
  EContourOptions& o = select();
  o.boldContours = true;
  o.boldEvery = 3;
  o.lineAttributes.width = 2;
  ContourListPtr list = contouredPlane();
  recordedCalls().clear();
  cnDrawContourLines(list.get(), nullptr);
  EXPECT_FALSE(list->sorted) << "straight lines without labels need no chaining";
  const std::vector<std::string> styles = callsStartingWith("line-style");
  ASSERT_EQ(16u, styles.size());  // the attribute, then one per value
  for (int i = 0; i < 15; ++i) EXPECT_EQ((i + 1) % 3 == 0 ? "line-style 0 4" : "line-style 0 2", styles[i + 1]);
  const std::vector<std::string> fractions = callsStartingWith("fraction");
  ASSERT_EQ(15u, fractions.size());
  EXPECT_EQ("fraction 0.0625", fractions[0]);
  EXPECT_EQ(30u, callsStartingWith("move").size()) << "each raw segment on its own";
}

TEST_F(ContourLinesTest, SpecifiedColoursRunOutIntoBlack) {
  cnGetContourOptions(0).intervalOption = kContourBySpecified;
  cnGetContourOptions(0).specifiedValues = {4, 8, 12};
  cnGetContourOptions(0).specifiedColors = {0x0000FF};
  cnGetContourOptions(0).specifyColors = true;
  select();
  ContourListPtr list = contouredPlane();
  recordedCalls().clear();
  cnDrawContourLines(list.get(), nullptr);
  const std::vector<std::string> colours = callsStartingWith("color");
  ASSERT_EQ(4u, colours.size());  // the attribute's, then one per value
  EXPECT_EQ("color 255,0,0", colours[1]);
  EXPECT_EQ("color 0,0,0", colours[2]);
  EXPECT_EQ("color 0,0,0", colours[3]);
  EXPECT_TRUE(callsStartingWith("fraction").empty());
}

class CollectingLabels : public ContourLabelSink {
 public:
  bool empty() const override { return lines.empty(); }
  void labelLine(const contourlooprec& line, double value) override { lines.push_back({value, line.length}); }
  std::vector<std::pair<double, double>> lines;
};

TEST_F(ContourLinesTest, LabelsEveryNthValueOnChainedLinesWithTheTensionPutBack) {
  cnGetLabelOptions().attributes.SetOn(1);
  cnGetLabelOptions().autospace = false;
  struct Case {
    int every;
    bool escape;
    std::vector<double> labelled;
  } cases[] = {{3, false, {3, 6, 9, 12, 15}}, {0, false, {}}, {1, true, {1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.every);
    RecordingUserInterface ui;
    ui.escapeHeld = c.escape;
    EContourOptions& o = select();
    o.labelEvery = c.every;
    o.splineTension = 0.3;
    ContourListPtr list = contouredPlane();
    CollectingLabels labels;
    recordedCalls().clear();
    cnDrawContourLines(list.get(), &labels);
    EXPECT_TRUE(list->sorted);
    std::vector<double> labelled;
    for (const auto& [value, length] : labels.lines) {
      labelled.push_back(value);
      EXPECT_DOUBLE_EQ(16.0, length) << "the line's length is known when it is labelled";
    }
    EXPECT_EQ(c.labelled, labelled);
    EXPECT_EQ(0.3, cnGetCurrentContourOptions().splineTension);
    // Straight chords: every piece of the split spans lies on x = value.
    for (const std::string& call : callsStartingWith("draw")) {
      const double x = std::stod(call.substr(5));
      EXPECT_NEAR(std::round(x), x, 1e-9) << call;
    }
  }
}

Point3d calledPoint(const std::string& call) {
  Point3d p;
  std::sscanf(call.c_str(), "%*s %lf %lf %lf", &p.x, &p.y, &p.z);
  return p;
}

TEST_F(ContourLinesTest, SplineSpans) {
  EContourOptions& o = select();
  o.splineTension = 0.0;
  cnUpdateSplineStep();
  // Shorter than the spline step (1): one straight piece.
  cniDrawSplineSpan({0, 0, 0}, {5, 5, 0}, {0.5, 0, 0}, {5, -5, 0});
  EXPECT_EQ((std::vector<std::string>{"move 0 0 0", "draw 0.5 0 0"}), recordedCalls());
  recordedCalls().clear();
  // Ten pieces of the Hermite curve, ending on the span's end.
  cniDrawSplineSpan({0, 0, 0}, {0, 4, 0}, {4, 0, 0}, {0, -4, 0});
  const std::vector<std::string> draws = callsStartingWith("draw");
  ASSERT_EQ(10u, draws.size());
  EXPECT_EQ(10u, callsStartingWith("move").size());
  const Point3d last = calledPoint(draws.back()), middle = calledPoint(draws[4]);
  EXPECT_NEAR(4, last.x, 1e-9);
  EXPECT_NEAR(0, last.y, 1e-9);
  EXPECT_NEAR(2, middle.x, 1e-9);
  EXPECT_NEAR(1, middle.y, 1e-9) << "the midpoint bulges by an eighth of the tangents' difference";
}

TEST_F(ContourLinesTest, AClosedLineHasOneTangentAtBothEnds) {
  EContourOptions& o = select();
  o.useSplines = true;
  contourvalueentry entry{5.0, {}};
  const Point3d square[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  for (int i = 0; i < 4; ++i) {
    const Point3d& a = square[i];
    const Point3d& b = square[(i + 1) % 4];
    cnAddContourSegment(a.x, a.y, a.z, b.x, b.y, b.z, entry);
  }
  cnSortContourSegments(entry.loops, false, nullptr, 0, 1);
  ASSERT_TRUE(entry.loops[0].closed);
  cniDrawSmoothContourValue(entry, false, nullptr);
  const std::vector<std::string>& calls = recordedCalls();
  ASSERT_EQ(80u, calls.size());
  // The pieces leaving and reaching the start turn away from the common tangent by equal angles, so
  // their mean direction is the tangent's: along the chord from the point before the start to the
  // point after it.
  const Point3d start = calledPoint(calls[0]), afterStart = calledPoint(calls[1]);
  const Point3d beforeEnd = calledPoint(calls[calls.size() - 2]), end = calledPoint(calls.back());
  const std::vector<Point3d>& p = entry.loops[0].points;
  const double tangent = std::atan2(p[1].y - p[p.size() - 2].y, p[1].x - p[p.size() - 2].x);
  const double leaving = std::atan2(afterStart.y - start.y, afterStart.x - start.x);
  const double reaching = std::atan2(end.y - beforeEnd.y, end.x - beforeEnd.x);
  EXPECT_NEAR(tangent, (leaving + reaching) / 2, 1e-9);
  EXPECT_GT(std::fabs(leaving - reaching), 0.1) << "a curve, not a chord";
}

TEST_F(ContourLinesTest, PlaneContoursLieOnTheirValues) {
  // z = x over 0..100 in a fan of triangles: every chained line of value v lies on x = v.
  select(0, 100);
  ContourListPtr list;
  ASSERT_TRUE(cnNewContourListRecord(list));
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j) {
      const Point3d a{10.0 * i, 10.0 * j, 10.0 * i}, b{a.x + 10, a.y, a.x + 10}, c{a.x + 10, a.y + 10, a.x + 10},
          d{a.x, a.y + 10, a.x};
      cnContourTriangle(list.get(), a, b, c, a.z, b.z, c.z);
      cnContourTriangle(list.get(), a, c, d, a.z, c.z, d.z);
    }
  EXPECT_GT(cnSortContourListRecord(*list, 1e-6, nullptr), 0);
  ASSERT_EQ(15, list->count());
  for (int k = 0; k < 15; ++k) {
    const contourvalueentry& entry = list->values[k];
    EXPECT_DOUBLE_EQ(6.25 * (k + 1), entry.value);
    ASSERT_EQ(1u, entry.loops.size()) << entry.value;
    for (const Point3d& p : entry.loops[0].points) EXPECT_NEAR(entry.value, p.x, 1e-9);
    EXPECT_NEAR(100.0, std::fabs(entry.loops[0].points.front().y - entry.loops[0].points.back().y), 1e-9);
  }
}

TEST(ContourListOwners, FreeingReachesTheRegisteredKinds) {
  std::string freed;
  cnSetContourListFreer(ContourListOwner::Tins, [&] { freed += "T"; });
  cnSetContourListFreer(ContourListOwner::Grid2D, [&] { freed += "G"; });
  cnSetContourListFreer(ContourListOwner::CrossSections, [&] { freed += "X"; });
  cnFreeAllTinContourLists();
  cnFreeAllXSectContourLists();
  cnFreeAllContourLists();
  EXPECT_EQ("TXTGX", freed);
  cnResetContourListFreers();
  cnFreeAllContourLists();
  EXPECT_EQ("TXTGX", freed);
}

TEST(ContourListOwners, LabelFreeingAndRebuildMarksReachTheirOwnRoutines) {
  std::string done;
  cnSetContourOwnerAction(ContourListOwner::Tins, ContourOwnerAction::FreeLabels, [&] { done += "t"; });
  cnSetContourOwnerAction(ContourListOwner::Tins, ContourOwnerAction::MarkForRebuild, [&] { done += "m"; });
  cnSetContourOwnerAction(ContourListOwner::CrossSections, ContourOwnerAction::FreeLabels, [&] { done += "x"; });
  cnFreeAllContourLists();
  EXPECT_EQ(done, "") << "freeing the lists leaves the labels";
  cnFreeAllContourLabels();
  cnFreeAllXSectContourLabels();
  cnMarkContoursForRebuild();
  EXPECT_EQ(done, "txxm");
  cnResetContourListFreers();
}

}  // namespace
