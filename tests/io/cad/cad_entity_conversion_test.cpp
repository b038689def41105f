// The CAD drawing's entities as points and feature objects: curves 0.01 radian apart, bulges, faces,
// block inserts and arrays, polylines without their end, inserts that never end, and the report of
// what was skipped.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "CadFixture.h"
#include "io/datafiles/cad/CadEntityConversion.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"

namespace {

// One layer per case.
const char* const kCadEntityConversionEntityDrawing = R"(
doc = ezdxf.new('R2000')
msp = doc.modelspace()
for name in ('circle', 'arc', 'flipped', 'bulge', 'triangle', 'quad', 'insert', 'array'):
    doc.layers.add(name)
msp.add_circle((0, 0), 1, dxfattribs={'layer': 'circle'})
msp.add_arc((0, 0), 2, 350, 10, dxfattribs={'layer': 'arc'})
msp.add_arc((5, 0, 3), 1, 0, 90, dxfattribs={'layer': 'flipped', 'extrusion': (0, 0, -1)})
msp.add_lwpolyline([(0, 0, 0, 0, 1), (2, 0, 0, 0, 0)], format='xyseb', dxfattribs={'layer': 'bulge'})
msp.add_3dface([(0, 0, 1), (4, 0, 1), (0, 3, 1), (0, 3, 1)], dxfattribs={'layer': 'triangle'})
msp.add_3dface([(0, 0, 0), (4, 0, 0), (4, 3, 0), (0, 3, 0)], dxfattribs={'layer': 'quad'})
shifted = doc.blocks.new('SHIFTED', base_point=(10, 0, 0))
shifted.add_line((10, 0, 0), (12, 3, 0))
msp.add_blockref('SHIFTED', (10, 0, 0), dxfattribs={'layer': 'insert'})
tile = doc.blocks.new('TILE')
tile.add_line((0, 0), (1, 0))
msp.add_blockref('TILE', (100, 0), dxfattribs={'layer': 'array', 'row_count': 2, 'column_count': 3,
                 'row_spacing': 10, 'column_spacing': 5})
doc.saveas(folder + 'entities.dxf')
)";

// Works on a drawing written by ezdxf. Each helper converts one layer, so a test sees the points
// or arcs of its own entities alone.
class CadEntityConversionTest : public CadFixture {
 protected:
  // A skip or a failed assertion here leaves SetUp early, and GoogleTest then does not run the
  // test body, so the tests may count on an open drawing.
  void SetUp() override {
    CadFixture::SetUp();
    if (!ezdxfAvailable()) GTEST_SKIP() << "ezdxf (python3-ezdxf) is not installed";
    ASSERT_TRUE(runEzdxf(folder, kCadEntityConversionEntityDrawing));
    ASSERT_TRUE(dxOpenCADFile(inFolder(folder, "entities.dxf")));
  }
  // With a null coverage the conversion only collects points. What it skips is added to the
  // fixture's counts.
  std::vector<Point3d> layerPoints(const std::string& layer) {
    std::vector<Point3d> points;
    dxConversion conversion{dxGetCADDataObject()->drawing, nullptr, counts};
    dxiConvertLayer(points, layer, conversion);
    return points;
  }
  // The arcs the layer gives, each as its points.
  std::vector<std::vector<Point3d>> layerArcs(const std::string& layer) {
    // The points are copied out arc by arc before the coverage is deleted, so the result does not
    // depend on it.
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, nullptr, false, nullptr);
    dxConversion conversion{dxGetCADDataObject()->drawing, coverage, counts};
    dxiConvertLayerToCoverage(layer, false, conversion);
    std::vector<std::vector<Point3d>> arcs;
    for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next) arcs.push_back(feGetArcMpoints(arc));
    feDeleteCoverage(coverage, nullptr);
    return arcs;
  }
  // In [0, 2 pi).
  static double angleOf(const Point3d& p, const Point3d& centre) {
    // atan2 gives negative angles below the centre. Adding 2 pi lets a curve from pi to 2 pi rise
    // without a jump: the point (1, -1) seen from (1, 0) gives 3 pi / 2, not -pi / 2.
    const double a = std::atan2(p.y - centre.y, p.x - centre.x);
    return a < 0.0 ? a + 2 * std::numbers::pi : a;
  }
  dxUnconvertedCounts counts{};
};

void expectNear(const Point3d& actual, const Point3d& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
  EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

TEST_F(CadEntityConversionTest, CurvesArePointsOneHundredthOfARadianApart) {
  const std::vector<Point3d> circle = layerPoints("circle");
  // 2 pi / 0.01 is 628.3, so steps 0 to 628 fit and give 629 points, the last at 6.28.
  ASSERT_EQ(circle.size(), 629u);
  expectNear(circle.front(), {1, 0, 0});
  expectNear(circle.back(), {std::cos(6.28), std::sin(6.28), 0});
  const std::vector<std::vector<Point3d>> circleArcs = layerArcs("circle");
  ASSERT_EQ(circleArcs.size(), 1u);
  EXPECT_EQ(circleArcs[0].size(), 629u);
  // The circle does not come back to its first point. The gap is 2 pi - 6.28, about 0.0032 at
  // radius 1, well over the 0.001 asked for.
  EXPECT_GT(std::hypot(circleArcs[0].front().x - circleArcs[0].back().x, circleArcs[0].front().y - circleArcs[0].back().y),
            1e-3);

  // 350 degrees to 10 degrees runs through 360.
  const std::vector<Point3d> arc = layerPoints("arc");
  // The end is written as 370 degrees so that it lies above the start. The 20 degrees are 0.349
  // radian, which gives 35 points, the last at start + 0.34. The end angle itself is not a point.
  const double start = 350.0 * std::numbers::pi / 180.0, end = 370.0 * std::numbers::pi / 180.0;
  ASSERT_EQ(arc.size(), static_cast<std::size_t>(std::ceil((end - start) / 0.01)));
  expectNear(arc.front(), {2 * std::cos(start), 2 * std::sin(start), 0});
  const double last = start + 0.01 * static_cast<double>(arc.size() - 1);
  EXPECT_LT(last, end);
  expectNear(arc.back(), {2 * std::cos(last), 2 * std::sin(last), 0});
  // 2 cos(10 degrees) is 1.97, so the arc stays right of 1.9. Taken the long way round, it would
  // reach x = -2.
  for (const Point3d& p : arc) EXPECT_GT(p.x, 1.9);

  // Seen from below (extrusion -z) the object x axis is the world's -x, and z is the world's -z.
  const std::vector<Point3d> flipped = layerPoints("flipped");
  // A quarter turn is 1.5708 radian, so 158 points. The centre (5, 0, 3) lands on (-5, 0, -3), and
  // the start at angle 0 lies one radius further out, at x = -6. Point 100 is at angle 1.00.
  ASSERT_EQ(flipped.size(), 158u);
  expectNear(flipped.front(), {-6, 0, -3});
  expectNear(flipped[100], {-5 - std::cos(1.0), std::sin(1.0), -3});
}

TEST_F(CadEntityConversionTest, ABulgeOfOneIsAHalfCircleFromPToQ) {
  const std::vector<Point3d> points = layerPoints("bulge");
  // A bulge is the tangent of a quarter of the arc's angle, so 1 means pi radian, or some 314
  // steps of 0.01.
  ASSERT_GT(points.size(), 300u);
  expectNear(points.front(), {0, 0, 0});
  expectNear(points.back(), {2, 0, 0});
  // Counter-clockwise from P at angle pi round the centre (1, 0): under the chord.
  const Point3d centre{1, 0, 0};
  // The first and last points are the polyline's own vertices and are checked above. Those between
  // must keep radius 1 and stay on or below the chord.
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    EXPECT_NEAR(std::hypot(points[i].x - 1, points[i].y), 1.0, 1e-9);
    EXPECT_LE(points[i].y, 1e-9);
  }
  // Starts at P's angle, so the first step is checked too. Q is left out, because pi is not a
  // whole number of steps and its angle may come out near 0 or near 2 pi.
  double previous = std::numbers::pi;
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    const double a = angleOf(points[i], centre);
    EXPECT_NEAR(a - previous, 0.01, 1e-9);
    previous = a;
  }
}

TEST_F(CadEntityConversionTest, FacesBecomeClosedArcsRoundTheirCorners) {
  struct Case {
    const char* layer;
    std::size_t arcPoints;
  };
  // The triangle repeats its third corner as its fourth. As points both faces keep all four
  // corners. As arcs the repeated corner is dropped and the first is added again to close the
  // ring: 3 + 1 = 4 points and 4 + 1 = 5.
  for (const Case& c : {Case{"triangle", 4}, Case{"quad", 5}}) {
    SCOPED_TRACE(c.layer);
    EXPECT_EQ(layerPoints(c.layer).size(), 4u);
    const std::vector<std::vector<Point3d>> arcs = layerArcs(c.layer);
    ASSERT_EQ(arcs.size(), 1u);
    ASSERT_EQ(arcs[0].size(), c.arcPoints);
    expectNear(arcs[0].back(), arcs[0].front());
  }
}

TEST_F(CadEntityConversionTest, InsertsPlaceTheBlockAndItsArrayCopies) {
  const std::vector<Point3d> line = layerPoints("insert");
  // The block's base point is taken off before the insertion point is added. Both are (10, 0, 0)
  // here, so the line's end stays at 12 - 10 + 10 = 12.
  ASSERT_EQ(line.size(), 2u);
  expectNear(line[0], {10, 0, 0});
  expectNear(line[1], {12, 3, 0});

  const std::vector<Point3d> copies = layerPoints("array");
  // Two rows of three columns, each copy with the two ends of its line.
  ASSERT_EQ(copies.size(), 12u);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) {
      // Columns run fastest, so row 1, column 2 starts at index 2 * (3 + 2) = 10 and its line goes
      // from (110, 10) to (111, 10).
      const std::size_t at = 2 * static_cast<std::size_t>(3 * r + c);
      expectNear(copies[at], {100.0 + 5 * c, 10.0 * r, 0});
      expectNear(copies[at + 1], {101.0 + 5 * c, 10.0 * r, 0});
    }
  EXPECT_EQ(layerArcs("array").size(), 6u);
}

// Drawings no writer makes on purpose, built in memory.
class CadDamagedDrawingTest : public ::testing::Test {
 protected:
  // Puts the layer into the groups as code 8 as well as into the entity's own field, so both name
  // the layer that modelPoints asks for.
  static dxEntity entity(const std::string& type, dxGroups groups) {
    groups.insert(groups.begin(), {8, "0"});
    return {type, "0", std::move(groups), {}};
  }
  std::vector<Point3d> modelPoints() {
    std::vector<Point3d> points;
    dxConversion conversion{drawing, nullptr, counts};
    dxiConvertLayer(points, "0", conversion);
    return points;
  }
  dxDrawing drawing;
  dxUnconvertedCounts counts{};
};

TEST_F(CadDamagedDrawingTest, APolylineWithoutItsEndLeavesTheNextEntitiesAlone) {
  // No SEQEND follows the vertices. The polyline has to stop at the first entity that is not a
  // VERTEX.
  drawing.addEntity(entity("POLYLINE", {{70, "8"}}));
  for (const char* x : {"0", "1"}) drawing.addEntity(entity("VERTEX", {{10, x}, {20, "0"}, {30, "0"}}));
  drawing.addEntity(entity("LINE", {{10, "5"}, {20, "5"}, {30, "0"}, {11, "6"}, {21, "5"}, {31, "0"}}));
  drawing.addEntity(entity("POINT", {{10, "9"}, {20, "9"}, {30, "0"}}));
  const std::vector<Point3d> points = modelPoints();
  // Two vertices, two line ends and one point. A polyline that ran on to the end would swallow the
  // last three.
  ASSERT_EQ(points.size(), 5u);
  expectNear(points[2], {5, 5, 0});
  expectNear(points[4], {9, 9, 0});
}

TEST_F(CadDamagedDrawingTest, AnInsertOfItsOwnBlockStopsAndCountsAsUnknown) {
  // LOOP holds a line from x = 0 to 1 and then an insert of itself at x = 1, so each level is
  // shifted by one more: the first line ends at 1, the second at 2.
  drawing.sections().push_back({"BLOCKS",
                                {{"BLOCK", {{8, "0"}, {2, "LOOP"}, {10, "0"}, {20, "0"}, {30, "0"}}},
                                 {"LINE", {{8, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {11, "1"}, {21, "0"}, {31, "0"}}},
                                 {"INSERT", {{8, "0"}, {2, "LOOP"}, {10, "1"}, {20, "0"}, {30, "0"}}},
                                 {"ENDBLK", {{8, "0"}}}}});
  drawing.addEntity(entity("INSERT", {{2, "LOOP"}, {10, "0"}, {20, "0"}, {30, "0"}}));
  const std::vector<Point3d> points = modelPoints();
  // Each level allowed gives one line of two points. The line comes before the insert in the
  // block, so the deepest line is the last one and ends at x = kMaxBlockDepth.
  EXPECT_EQ(points.size(), 2u * kMaxBlockDepth);
  expectNear(points.back(), {kMaxBlockDepth, 0, 0});
  // Only the insert that would pass the depth limit is counted, and counted once.
  EXPECT_EQ(counts[static_cast<std::size_t>(dxUnconverted::Unknown)], 1);
}

TEST(CadUnconvertedReportTest, ListsEachSkippedKindWithItsPlural) {
  using enum dxUnconverted;
  struct Case {
    std::vector<std::pair<dxUnconverted, int>> counts;
    std::string lines;
  };
  // The lines follow a fixed order of kinds, not the order of the case: Unknown is given first in
  // the third one and reported last. No skipped entity means an empty report, without even the
  // heading.
  const std::vector<Case> cases{
      {{}, ""},
      {{{Spline, 1}, {Mtext, 2}}, "1 spline not converted.\n2 mtexts not converted.\n"},
      {{{Unknown, 3}, {Attdef, 1}, {Solid3d, 2}}, "1 attdef not converted.\n2 solid 3Ds not converted.\n3 unknown objects not converted.\n"},
      {{{Body, 1}, {Dimension, 4}}, "4 associative dimensions not converted.\n1 body not converted.\n"},
      {{{Body, 2}}, "2 bodies not converted.\n"},
  };
  for (const Case& c : cases) {
    // The braces set each count to 0, and a kind that stays at 0 gets no line.
    dxUnconvertedCounts counts{};
    for (const auto& [kind, n] : c.counts) counts[static_cast<std::size_t>(kind)] = n;
    const std::string expected =
        c.lines.empty() ? "" : "The following errors/warnings occurred while converting data:\n\n" + c.lines;
    EXPECT_EQ(dxiUnconvertedReport(counts), expected);
  }
}

}  // namespace
