// The 2D grid's outline of its active part and its node markers, as their display lists draw them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GridFixture.h"
#include "base/geom/Point3d.h"
#include "display/DrawCallbacks.h"
#include "geom/grid/GridDisplayLists.h"

namespace {

std::vector<std::pair<Point3d, Point3d>> lines;
int points = 0;

class GridDrawing2DTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    recorder = dpWindowLayerCallbacks();
    recorder.moveTo = [](double x, double y, double z) { lines.emplace_back(Point3d{x, y, z}, Point3d{}); };
    recorder.drawTo = [](double x, double y, double z) { lines.back().second = {x, y, z}; };
    recorder.point = [](double, double, double, int) { ++points; };
    lines.clear();
    points = 0;
    gridcreaterec p;
    p.is2D = 1;
    p.lengthX = p.lengthY = 30.0;
    p.numCellsX = p.numCellsY = 3;
    ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
  }
  void TearDown() override {
    dpSetDrawingCallbacks(nullptr);
    GridFixture::TearDown();
  }
  // Runs the body of the named 2D list with the recorder installed.
  void draw(const std::string& name) {
    dpSetDrawingCallbacks(&recorder);
    for (const dpListBuild& b : gd2DGridListBuilds())
      if (b.name == name) b.body();
    dpSetDrawingCallbacks(nullptr);
  }
  dpDrawingCallbacks recorder;
};

double length(const std::pair<Point3d, Point3d>& l) {
  return std::hypot(l.second.x - l.first.x, l.second.y - l.first.y);
}

TEST_F(GridDrawing2DTest, BoundaryOutlinesTheActiveCells) {
  draw("2dGrid_Boundary");
  EXPECT_EQ(lines.size(), 12u) << "all active: the outer sides of the 3 x 3 cells";
  // Only the middle cell active: its four sides, each 10 long, round its centre (15, 15).
  for (int id = 1; id <= 9; ++id) ge2DGrid().SetCellActive(id, id == 5);
  lines.clear();
  draw("2dGrid_Boundary");
  ASSERT_EQ(lines.size(), 4u);
  for (const auto& l : lines) {
    EXPECT_DOUBLE_EQ(length(l), 10.0);
    const double midX = (l.first.x + l.second.x) / 2.0, midY = (l.first.y + l.second.y) / 2.0;
    EXPECT_DOUBLE_EQ(std::hypot(midX - 15.0, midY - 15.0), 5.0);
  }
}

TEST_F(GridDrawing2DTest, InactiveNodesAreMarkedOnlyWhileInactiveCellsAreShown) {
  ge2DGrid().nodes[0]->flags &= static_cast<unsigned char>(~GRID_NODE_ACTIVE);
  ge2DGrid().nodes[1]->flags &= static_cast<unsigned char>(~GRID_NODE_SHOWN);
  gd2DGridDisp.inactiveCell.SetOn(0);
  draw("2dGrid_Nodes");
  EXPECT_EQ(points, 14) << "16 nodes less the hidden one and the inactive one";
  gd2DGridDisp.inactiveCell.SetOn(1);
  points = 0;
  draw("2dGrid_Nodes");
  EXPECT_EQ(points, 15);
}

}  // namespace
