// The MODAEM background mesh: point positions, isolated points, head ranges and contours.
#include <gtest/gtest.h>

#include "core/view/DataExtents.h"
#include "display/contour/ContourOptionSlots.h"
#include "map/display/MapDisplaySettings.h"
#include "models/modaem/AemBackgroundMesh.h"
#include "models/modaem/AemGlobal.h"

namespace {

// Drives the background mesh through its setters and checks what it reports: point positions, the
// active mask, the head range, contours and extents. A test lays out the grid first, then sets
// active flags and heads as flat lists in the same row-by-row order as the points. The last test
// works on the program's shared mesh and global options instead of the fixture's mesh, and so
// resets them itself.
class ModaemMesh : public ::testing::Test {
 protected:
  void TearDown() override {
    mesh.Clear();
    // The flag sits in the shared display record, not in the mesh; left at 1 it would give later
    // tests heads as z.
    feMapModaemBcDisplay().elementFlags[1] = 0;
  }
  void layout(int rows, int cols, double x0 = 0.0, double y0 = 0.0, double x1 = 20.0, double y1 = 10.0) {
    mesh.SetMinCorner({x0, y0, 5.0});
    mesh.SetMaxCorner({x1, y1, 5.0});
    mesh.SetNumRows(rows);
    mesh.SetNumCols(cols);
  }
  EAemBackgroundMesh mesh;
};

void expectPoint(const Point3d& p, double x, double y, double z) {
  EXPECT_EQ(p.x, x);
  EXPECT_EQ(p.y, y);
  EXPECT_EQ(p.z, z);
}

TEST_F(ModaemMesh, PointsRunRowByRowFromTheTopLeft) {
  // Five columns over 20 and three rows over 10 give a spacing of 5 both ways. Index 7 is row 1,
  // column 2 counted from 0, so x = 2 * 5 = 10 and y = 10 - 5 = 5.
  layout(3, 5);
  expectPoint(mesh.GetPoint(0), 0.0, 10.0, 0.0);
  expectPoint(mesh.GetPoint(14), 20.0, 0.0, 0.0);
  expectPoint(mesh.GetPoint(7), 10.0, 5.0, 0.0);
  // The two-argument form counts from 1, so row 2, column 5 is index 9. Places off the mesh give
  // the origin, as does index 15, one past the last.
  expectPoint(mesh.GetPoint(2, 5), 20.0, 5.0, 0.0);
  for (const auto& [row, col] : {std::pair{0, 1}, {4, 1}, {1, 0}, {1, 6}})
    expectPoint(mesh.GetPoint(row, col), 0, 0, 0);
  expectPoint(mesh.GetPoint(15), 0.0, 0.0, 0.0);
  // With "Map elevations" a point's z is its head, without it 0.
  mesh.SetHeads(std::vector<double>(15, 3.5));
  expectPoint(mesh.GetPoint(7), 10.0, 5.0, 0.0);
  feMapModaemBcDisplay().elementFlags[1] = 1;
  expectPoint(mesh.GetPoint(7), 10.0, 5.0, 3.5);
  // A mesh of one row or one column has no spacing along it.
  layout(1, 4);
  expectPoint(mesh.GetPoint(1, 1), 0.0, 10.0, 3.5);
  layout(3, 1);
  expectPoint(mesh.GetPoint(3, 1), 0.0, 0.0, 3.5);
}

// A point stays active if at least one cell it belongs to has all four corners active. The centre
// of a 3 by 3 mesh touches all four cells, so losing it clears everything; a lost corner breaks
// one cell, whose other points still belong to whole ones.
TEST_F(ModaemMesh, PointsWithoutAFullyActiveCellBecomeInactive) {
  struct Case {
    const char* name;
    int rows, cols;
    std::vector<bool> active, kept;
  };
  const bool o = true, x = false;
  const Case cases[] = {
      {"all nine", 3, 3, {o, o, o, o, o, o, o, o, o}, {o, o, o, o, o, o, o, o, o}},
      {"the centre out", 3, 3, {o, o, o, o, x, o, o, o, o}, {x, x, x, x, x, x, x, x, x}},
      {"a corner out", 3, 3, {x, o, o, o, o, o, o, o, o}, {x, o, o, o, o, o, o, o, o}},
      {"a lone row", 3, 3, {o, o, o, x, x, x, x, x, x}, {x, x, x, x, x, x, x, x, x}},
      {"nothing", 3, 3, {}, {}},
  };
  for (const Case& c : cases) {
    layout(c.rows, c.cols);
    mesh.SetActive(c.active);
    mesh.RemoveIsolatedPoints();
    EXPECT_EQ(mesh.GetActive(), c.kept) << c.name;
  }
}

TEST_F(ModaemMesh, TheHeadRangeCoversActivePointsAndContoursTheirCells) {
  double high = 0.0, low = 0.0;
  mesh.GetHeadRange(high, low);
  EXPECT_EQ(high, -999.0);
  EXPECT_EQ(low, -999.0);
  layout(2, 3);
  mesh.SetActive({true, true, false, true, true, false});
  mesh.SetHeads({1.0, 2.0, 50.0, 3.0, 4.0, -7.0});
  mesh.GetHeadRange(high, low);
  EXPECT_EQ(high, 4.0);
  EXPECT_EQ(low, 1.0);
  // With no active point the values come back reversed, high below low, unlike the -999 pair of
  // the mesh before any data.
  mesh.SetActive({false, false, false, false, false, false});
  mesh.GetHeadRange(high, low);
  EXPECT_EQ(high, -3.4028234663852886e38);
  EXPECT_EQ(low, 3.4028234663852886e38);

  EContourOptions& options = cnGetContourOptions(5);
  const EContourOptions kept = options;
  options.useSpecifiedRange = true;
  options.rangeMin = 0.0;
  options.rangeMax = 10.0;
  mesh.SetActive({true, true, false, true, true, false});
  EXPECT_FALSE(mesh.ContoursValid());
  mesh.ComputeContours();
  ASSERT_TRUE(mesh.GetContours());
  EXPECT_TRUE(mesh.ContoursValid());
  // Counted so that the limits on x can't pass on an empty result. Columns lie at x = 0, 10 and 20
  // and the third is inactive, which leaves one cell ending at 10.
  int segments = 0;
  for (const contourvalueentry& v : mesh.GetContours()->values)
    for (const contourlooprec& loop : v.loops) {
      segments += static_cast<int>(loop.segments.size() + loop.points.size());
      for (const Point3d& p : loop.points) EXPECT_LE(p.x, 10.0);  // only the active cell
      for (const contoursegmentrec& s : loop.segments) EXPECT_LE(std::max(s.start.x, s.end.x), 10.0);
    }
  EXPECT_GT(segments, 0);
  mesh.SetHeads({});
  EXPECT_FALSE(mesh.ContoursValid());
  options = kept;
}

TEST_F(ModaemMesh, TheExtentsTakeEveryMeshPointAndTheReferencePointWhileItIsShown) {
  EAemBackgroundMesh& program = aemGetBackgroundMesh();
  program.SetMinCorner({-10.0, -20.0, 0.0});
  program.SetMaxCorner({30.0, 40.0, 0.0});
  program.SetNumRows(3);
  program.SetNumCols(3);
  // Inactive points still count: the box must reach the mesh corners although no point is active.
  program.SetActive(std::vector<bool>(9, false));
  aemGetGlobal().refX = 100.0;
  aemGetGlobal().refHead = 7.0;
  const auto extents = [] {
    maExtentsBox world = maEmptyExtentsBox(), view = maEmptyExtentsBox();
    maExtentsScan scan(0, kExtentsAllParts, world, view);
    aemAddMeshToExtents(scan);
    return world;
  };
  EDispAttSymbol& reference = feMapModaemBcDisplay().symbols[MapModaemBcDisplay::kMapSymbols + 1];
  reference.SetOn(0);
  maExtentsBox box = extents();
  EXPECT_EQ(box.min.x, -10.0);
  EXPECT_EQ(box.max.y, 40.0);
  EXPECT_EQ(box.max.x, 30.0);
  reference.SetOn(1);
  box = extents();
  EXPECT_EQ(box.max.x, 100.0);
  EXPECT_EQ(box.max.z, 7.0);
  reference.SetOn(0);
  aemGetGlobal().SetDefaults();
  program.Clear();
  EXPECT_EQ(program.GetNumPoints(), 0);
}

}  // namespace
