// Contours of the 2D grid: the cell gradients from the cells around, and the tracing over the cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "GridFixture.h"
#include "ProgressCounter.h"
#include "base/Messages.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/view/ViewTransform.h"
#include "display/ColorFill.h"
#include "display/ContourLabels.h"
#include "display/RecordingBackEnd.h"
#include "display/contour/ContourList.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/ContourOptions.h"
#include "geom/grid/CellGradientFit.h"
#include "geom/grid/Grid2DContours.h"
#include "geom/grid/GridBoundaryContours.h"
#include "geom/grid/GridContourBuffers.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridZoneLists.h"
#include "platform/UserInterface.h"

namespace {

struct GradientCase {
  const char* name;
  double value;
  std::vector<cellneighbour> around;
  double gu, gv;
};

TEST(CellGradientFit, GradientFromTheCellsAround) {
  const GradientCase cases[] = {
      {"no neighbour", 5.0, {}, 1e-20, 1e-20},
      {"one neighbour of equal value", 5.0, {{10.0, 0.0, 5.0, 100.0}}, 0.0, 0.0},
      {"one neighbour above", 5.0, {{10.0, 0.0, 7.0, 100.0}}, 0.2, 0.0},
      {"two neighbours on a plane", 1.0, {{10.0, 0.0, 3.0, 100.0}, {0.0, 10.0, 4.0, 100.0}}, 0.2, 0.3},
      {"all on one line", 1.0, {{10.0, 0.0, 2.0, 100.0}, {20.0, 0.0, 3.0, 400.0}, {-10.0, 0.0, 0.0, 100.0}}, 0.0, 0.0},
      {"eight around a plane",
       0.0,
       {{10, 0, 10, 100},
        {-10, 0, -10, 100},
        {0, 10, 20, 100},
        {0, -10, -20, 100},
        {10, 10, 30, 200},
        {-10, -10, -30, 200},
        {20, 0, 20, 400},
        {0, 20, 40, 400}},
       1.0,
       2.0},
  };
  for (const GradientCase& c : cases) {
    double gu = -1.0, gv = -1.0;
    gdiFitCellGradient(c.value, c.around, gu, gv);
    EXPECT_NEAR(gu, c.gu, 1e-12) << c.name;
    EXPECT_NEAR(gv, c.gv, 1e-12) << c.name;
  }
}

class Grid2DContoursTest : public GridFixture {
 protected:
  bool traceShowedProgress(int ni, int nj) {
    build2D(ni, nj);
    ShownCounter bar;
    utSetProgressWindow(&bar);
    bool abort = false;
    gdiTrace2DGridContours(&abort);
    utSetProgressWindow(nullptr);
    daDelete2DGridData();
    return bar.shown > 0;
  }
};

TEST_F(Grid2DContoursTest, ProgressIsShownPastTwoThousandCells) {
  EXPECT_FALSE(traceShowedProgress(40, 50));
  EXPECT_TRUE(traceShowedProgress(41, 50));
}

TEST_F(Grid2DContoursTest, ALoneActiveCellGetsTheTinyGradientAndNeighboursAPlane) {
  build2D(3, 3);
  // Values on the plane 0.1 x + 0.2 y through the cell centroids.
  std::vector<float> values;
  for (int id = 1; id <= 9; ++id) {
    Point3d c;
    geGet2DCellCentroid(&c, id);
    values.push_back(static_cast<float>(0.1 * c.x + 0.2 * c.y));
  }
  gdiCompute2DCellGradients(values.data(), 0);
  const grid2dcontourbuffers& b = gd2DGridContourBuffers;
  ASSERT_EQ(b.gradientU.size(), 9u);
  for (int id = 0; id < 9; ++id) {
    EXPECT_NEAR(b.gradientU[id], 0.1, 1e-5) << id;
    EXPECT_NEAR(b.gradientV[id], 0.2, 1e-5) << id;
  }
  EXPECT_EQ(ge2DGrid().layerContoursBuilt, 1);
  daDelete2DGridData();
  build2D(1, 1);
  const float one = 4.0f;
  gdiCompute2DCellGradients(&one, 0);
  EXPECT_FLOAT_EQ(gd2DGridContourBuffers.gradientU[0], 1e-20f);
  EXPECT_FLOAT_EQ(gd2DGridContourBuffers.gradientV[0], 1e-20f);
}

// Node values on a plane make every cell's triangles exact, so each traced point lies on its level's
// line and each level's segments add up to that line's length across the grid: a corner located
// at another node than its value's, or cells overlapping or left out, show. The grid is wider one
// way than the other, so a wrong node column shows too.
TEST_F(Grid2DContoursTest, TracedPointsLieOnTheLevelLinesOfPlanarNodeValues) {
  build2D(3, 5);
  gridrec& g = ge2DGrid();
  const auto plane = [](const Point3d& p) { return p.x + 2.0 * p.y; };
  for (size_t id = 1; id <= g.nodes.size(); ++id) {
    Point3d q;
    geGet2DNodeLocation(&q, static_cast<int>(id));
    g.nodes[id - 1]->setScalar(static_cast<float>(plane(q)));
  }
  cnResetContourOptions();
  cnSetContourDataSource(2, [](ContourDataInfo& info) {
    info = {"z", true, 0, 130, 0, 130, {}, {}};
    return true;
  });
  cnGetContourOptions(2).numContours = 6;
  cnSelectContourOptions(2);
  ASSERT_TRUE(cnNewContourListRecord(g.contourList));
  bool abort = false;
  gdiTrace2DGridContours(&abort);
  ASSERT_FALSE(g.contourList->values.empty());
  for (const contourvalueentry& level : g.contourList->values) {
    double length = 0.0;
    for (const contourlooprec& loop : level.loops)
      for (const contoursegmentrec& segment : loop.segments) {
        EXPECT_NEAR(plane(segment.start), level.value, 1e-4) << level.value;
        EXPECT_NEAR(plane(segment.end), level.value, 1e-4) << level.value;
        length += std::hypot(segment.end.x - segment.start.x, segment.end.y - segment.start.y);
      }
    // x + 2 y = level across [0, 30] x [0, 50]: x from max(0, level - 100) to min(30, level).
    const double along = std::max(0.0, std::min(30.0, level.value) - std::max(0.0, level.value - 100.0));
    EXPECT_NEAR(length, along * std::sqrt(1.25), 1e-4) << level.value;
  }
  cnFreeContourListRecord(g.contourList);
  cnResetContourOptions();
  daDelete2DGridData();
}

// Cells whose four node values lie clear of every contour value are skipped before their
// triangles are made: the traced list must be the one that contouring every cell gives, segment for
// segment. Node values on a value, a few float steps off it (inside and past the rounding room),
// between values, beyond the first and the last (also far, where the room grows) and unknown; runs
// of equal values give cells with a whole edge on a contour value.
TEST_F(Grid2DContoursTest, SkippedCellsAreThoseNoContourValueCrosses) {
  build2D(40, 30);
  gridrec& g = ge2DGrid();
  cnResetContourOptions();
  cnSetContourDataSource(2, [](ContourDataInfo& info) {
    info = {"z", true, 0, 1, 0, 1, {}, {}};
    return true;
  });
  cnGetContourOptions(2).numContours = 3;
  cnSelectContourOptions(2);
  ASSERT_TRUE(cnNewContourListRecord(g.contourList));
  std::vector<float> table = {-1e9f, -0.5f, std::nanf(""), 2.0f, 1e9f};
  const auto step = [](float v, int steps) {
    for (int k = 0; k < std::abs(steps); ++k) v = std::nextafter(v, steps > 0 ? 2.0f : -2.0f);
    return v;
  };
  double previous = -1.0;
  for (const contourvalueentry& level : g.contourList->values) {
    table.push_back(static_cast<float>((previous + level.value) / 2));
    const float v = static_cast<float>(level.value);
    for (int steps : {-20, -8, -1, 0, 0, 1, 8, 20}) table.push_back(step(v, steps));
    previous = level.value;
  }
  for (gridnoderec* node : g.nodes) {
    const GridIndices at = geGetNodeIndices(g, *node);
    node->setScalar(table[static_cast<size_t>(at.i + at.j / 3) % table.size()]);
  }
  bool abort = false;
  gdiTrace2DGridContours(&abort);
  ContourListPtr traced = std::move(g.contourList);
  ASSERT_TRUE(cnNewContourListRecord(g.contourList));
  int ni = 0, nj = 0;
  const int cells = geGet2DGridDimensions(&ni, &nj);
  for (int id = 1; id <= cells; ++id) gdiContour2DGridCell(g.cells[id - 1], nullptr, ni, nj, 0.0f, 1.0f);
  size_t segments = 0;
  ASSERT_EQ(traced->values.size(), g.contourList->values.size());
  for (size_t v = 0; v < traced->values.size(); ++v) {
    const auto& got = traced->values[v].loops;
    const auto& want = g.contourList->values[v].loops;
    ASSERT_EQ(got.size(), want.size()) << v;
    if (want.empty()) continue;
    ASSERT_EQ(got[0].segments.size(), want[0].segments.size()) << v;
    // Bit for bit: an unknown value's triangles give segments of unknown coordinates on both sides.
    EXPECT_EQ(0, std::memcmp(got[0].segments.data(), want[0].segments.data(),
                             want[0].segments.size() * sizeof(contoursegmentrec)))
        << v;
    segments += want[0].segments.size();
  }
  EXPECT_GT(segments, 0u);
  cnFreeContourListRecord(g.contourList);
  cnResetContourOptions();
  daDelete2DGridData();
}


// With labels shown, the first drawing of the line contours of the 2D grid and of the 3D grid's
// faces puts labels on the grid's label list, which the label step of the scene then draws.
TEST_F(Grid2DContoursTest, ShownLabelsAreMadeAlongTheLinesWhenTheyAreFirstDrawn) {
  struct Case {
    const char* drawing;
    int slot;
    std::function<gridrec&()> build;
    std::function<void()> draw;
  };
  const Case cases[] = {
      {"2D grid line contours", 2,
       [] {
         build2D(3, 5);
         return std::ref(ge2DGrid());
       },
       [] {
         bool abort = false;
         gdDisplay2DGridLinearContours(&abort);
         EXPECT_FALSE(abort);
       }},
      {"3D grid face contours", 4,
       [] {
         build3D(3, 3, 3);
         ge3DGrid().gridType = kMeshCentred;
         EXPECT_TRUE(gdBuildAllGridBoundaryTrilists());
         return std::ref(ge3DGrid());
       },
       [] {
         unsigned char abort = 0;
         gdDraw3DGridBoundaryContours(&abort);
         EXPECT_FALSE(abort);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawing);
    gridrec& g = c.build();
    for (gridnoderec* node : g.nodes) node->setScalar(static_cast<float>(node->id()));
    cnResetContourOptions();
    const float top = static_cast<float>(g.nodes.size());
    cnSetContourDataSource(c.slot, [top](ContourDataInfo& info) {
      info = {"id", true, 0, top, 0, top, {}, {}};
      return true;
    });
    cnGetContourOptions(c.slot).numContours = 6;
    cnSelectContourOptions(c.slot);
    for (const bool shown : {false, true}) {
      cnGetLabelOptions().attributes.SetOn(shown);
      c.draw();
      EXPECT_EQ(g.contourLabels != nullptr, shown);
      cnFreeContourListRecord(g.contourList);
      cnFreeLinkedList(g.contourLabels);
    }
    cnGetLabelOptions().attributes.SetOn(false);
    cnResetContourOptions();
  }
  daDelete2DGridData();
  daDelete3DGridData(0);
}

}  // namespace

namespace {

std::vector<double>& paintedDepths() {
  static std::vector<double> depths;
  return depths;
}

}  // namespace

// The faces of the 3D grid are filled from the back whether the lines are drawn over the fill or
// not, so that translucent bands look the same with either fill method.
TEST_F(Grid2DContoursTest, TheGridsFacesAreFilledFromTheBackWithOrWithoutLines) {
  build3D(3, 3, 3);
  ge3DGrid().gridType = kMeshCentred;
  ASSERT_TRUE(gdBuildAllGridBoundaryTrilists());
  gridrec& g = ge3DGrid();
  for (gridnoderec* node : g.nodes) node->setScalar(static_cast<float>(node->id()));
  dpDrawingCallbacks noting = recordingCallbacks();
  noting.valuePolygon = [](int n, const double* corners, const Point3d*, int, const drColor*, int, int) {
    Point3d centroid;
    for (int i = 0; i < n; ++i)
      centroid = {centroid.x + corners[4 * i] / n, centroid.y + corners[4 * i + 1] / n,
                  centroid.z + corners[4 * i + 2] / n};
    paintedDepths().push_back(maWorldToViewCopy(centroid, true).z);
  };
  dpSetDrawingCallbacks(&noting);
  cnFillRequest request;
  request.values = {10.0, 30.0, 50.0};
  request.rangeHigh = request.colorHigh = static_cast<double>(g.nodes.size());
  for (const int method : {kContourColorFill, kContourLinearAndFill}) {
    SCOPED_TRACE(method);
    cnGetContourOptions(4).method = method;
    cnSelectContourOptions(4);
    paintedDepths().clear();
    cnBeginColorFill(request, 1024);
    ASSERT_TRUE(cnIsColorFillPrepared());
    unsigned char abort = 0;
    gdDisp3DgridBoundaryContours(&abort);
    cnFreeColorFill();
    EXPECT_GT(paintedDepths().size(), 1u);
    EXPECT_TRUE(std::is_sorted(paintedDepths().begin(), paintedDepths().end()));
  }
  dpSetDrawingCallbacks(nullptr);
  cnResetContourOptions();
}
