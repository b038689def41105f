// The 2D grid's faces, outline of its active part, node markers and triad, as their display lists
// draw them, and the rubber-band figures of the grid-node drag.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GridFixture.h"
#include "base/geom/Point3d.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/view/ViewRecord.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "display/ColorFill.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/ContourOptions.h"
#include "geom/grid/GridDisplayLists.h"
#include "geom/grid/GridDrawing2D.h"
#include "geom/grid/GridNodeDragFeedback.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridSortOrders.h"
#include "geom/grid/GridTriads.h"

namespace {

std::vector<std::pair<Point3d, Point3d>> lines;
std::vector<drColor> lineColours;  // the colour each line was begun in
std::vector<std::vector<Point3d>> strokes;  // each moveTo begins one, each drawTo extends it
int points = 0;
struct Face {
  drColor colour;
  std::vector<double> values;
};
std::vector<Face> faces;
drColor currentColour;
std::vector<std::pair<std::string, Point3d>> texts;

class GridDrawing2DTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    recorder = dpWindowLayerCallbacks();
    recorder.moveTo = [](double x, double y, double z) {
      lines.emplace_back(Point3d{x, y, z}, Point3d{});
      lineColours.push_back(currentColour);
      strokes.push_back({{x, y, z}});
    };
    recorder.drawTo = [](double x, double y, double z) {
      lines.back().second = {x, y, z};
      strokes.back().push_back({x, y, z});
    };
    recorder.point = [](double, double, double, int) { ++points; };
    recorder.setColor = [](const drColor* c) { currentColour = *c; };
    recorder.valuePolygon = [](int n, const double* corners, const Point3d*, int, const drColor*, int, int) {
      Face f{currentColour, {}};
      for (int c = 0; c < n; ++c) f.values.push_back(corners[4 * c + 3]);
      faces.push_back(f);
    };
    recorder.text = [](const char* text, const Point3d* at, const drColor*, const double*, FontHandle, int, int) {
      texts.emplace_back(text, *at);
    };
    clearRecords();
    build2D(3, 3);
  }
  void TearDown() override {
    dpSetDrawingCallbacks(nullptr);
    maResetViewRecord();
    GridFixture::TearDown();
  }
  static void clearRecords() {
    lines.clear(), lineColours.clear(), strokes.clear(), faces.clear(), texts.clear();
    points = 0;
  }
  // Runs the body of the named 2D list with the recorder installed.
  void draw(const std::string& name) {
    dpSetDrawingCallbacks(&recorder);
    for (const dpListBuild& b : gd2DGridListBuilds())
      if (b.name == name) b.body();
    dpSetDrawingCallbacks(nullptr);
  }
  // Runs the drawing with the recorder installed.
  void record(const std::function<void()>& drawing) {
    clearRecords();
    dpSetDrawingCallbacks(&recorder);
    drawing();
    dpSetDrawingCallbacks(nullptr);
  }
  dpDrawingCallbacks recorder;
};

bool near(const Point3d& a, const Point3d& b) {
  return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9 && std::fabs(a.z - b.z) < 1e-9;
}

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

// The 3 x 3 cells' edges, zone by zone: a side is drawn once for every zone that has a visible cell
// on it, whichever of its cells comes first. The middle cell is cell 5, the corner cell 1.
TEST_F(GridDrawing2DTest, CellEdgesAreDrawnOncePerZoneOfTheirVisibleCells) {
  const drColor inactiveColour{1, 2, 3, 0};
  struct Case {
    const char* what;
    std::function<void(gridrec&)> change;
    std::size_t lines, twice, inInactiveColour;
  };
  const Case cases[] = {
      {"one zone", [](gridrec&) {}, 24, 0, 0},
      {"the middle cell of another material", [](gridrec& g) { g.cells[4]->material = 2; }, 28, 4, 0},
      {"the middle cell inactive, shown", [](gridrec& g) { g.SetCellActive(5, false); }, 28, 4, 4},
      {"the middle cell inactive, not shown",
       [](gridrec& g) {
         g.SetCellActive(5, false);
         gd2DGridDisp.inactiveCell.SetOn(0);
       },
       24, 0, 0},
      {"the corner cell hidden",
       [](gridrec& g) { g.cells[0]->gridFlags &= static_cast<unsigned char>(~GRID_CELL_VISIBLE); }, 22, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    daDelete2DGridData();
    build2D(3, 3);
    gd2DGridDisp.inactiveCell.SetOn(1);
    gd2DGridDisp.inactiveCell.SetColor(inactiveColour);
    c.change(ge2DGrid());
    ge2DGrid().boundaryListsCurrent = 0;
    clearRecords();
    draw("2dGrid_Cells");
    EXPECT_EQ(lines.size(), c.lines);
    std::map<std::array<double, 4>, int> times;
    for (const auto& l : lines) {
      EXPECT_DOUBLE_EQ(length(l), 10.0);
      const bool forward = l.first.x < l.second.x || (l.first.x == l.second.x && l.first.y < l.second.y);
      const Point3d& a = forward ? l.first : l.second;
      const Point3d& b = forward ? l.second : l.first;
      ++times[{a.x, a.y, b.x, b.y}];
    }
    std::size_t twice = 0;
    for (const auto& [side, n] : times) twice += n == 2 ? 1 : 0;
    EXPECT_EQ(twice, c.twice);
    EXPECT_EQ(times.size(), c.lines - c.twice) << "no side more than twice";
    std::size_t inactive = 0;
    for (const drColor& colour : lineColours)
      if (colour.red == 1 && colour.green == 2 && colour.blue == 3) ++inactive;
    EXPECT_EQ(inactive, c.inInactiveColour);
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

TEST_F(GridDrawing2DTest, FacesTakeTheMaterialColourAndInactiveOnesOnlyWhileShown) {
  gridrec& g = ge2DGrid();
  for (gridnoderec* n : g.nodes) n->setScalar(static_cast<float>(n->id()));
  g.SetCellActive(5, false);
  g.cells[0]->gridFlags &= static_cast<unsigned char>(~GRID_CELL_VISIBLE);
  const materialrec* material = mlGetMaterialById(g.cells[1]->material);
  const drColor expected = material ? material->color : drColor{};
  gd2DGridDisp.inactiveCell.SetOn(0);
  draw("2dGrid_Faces");
  ASSERT_EQ(faces.size(), 7u) << "nine cells less the hidden one and the inactive one";
  EXPECT_EQ(faces[0].colour.red, expected.red);
  EXPECT_EQ(faces[0].colour.blue, expected.blue);
  // Each corner carries its node's value: the corner ids of the second cell.
  int ids[4];
  geGet2DCellNodeIds(2, ids);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(faces[0].values[c], static_cast<double>(ids[c]));

  gd2DGridDisp.inactiveCell.SetOn(1);
  gd2DGridDisp.inactiveCell.SetColor({1, 2, 3, 0});
  clearRecords();
  draw("2dGrid_Faces");
  ASSERT_EQ(faces.size(), 8u);
  const Face& inactive = faces[3];  // cell 5, after cells 2, 3 and 4
  EXPECT_EQ((std::array{inactive.colour.red, inactive.colour.green, inactive.colour.blue}),
            (std::array<unsigned char, 3>{1, 2, 3}));
  const Face& next = faces[4];  // the material's colour is given again after the inactive face
  EXPECT_EQ((std::array{next.colour.red, next.colour.green, next.colour.blue}),
            (std::array{expected.red, expected.green, expected.blue}));
}

// Under a colour fill the active faces go into the fill, which draws them in its passes when the
// contour values need more than one; the filled list draws no face without a fill.
TEST_F(GridDrawing2DTest, FilledContoursPaintTheActiveFacesThroughTheFill) {
  gridrec& g = ge2DGrid();
  for (gridnoderec* n : g.nodes) n->setScalar(static_cast<float>(n->id()));
  g.SetCellActive(5, false);
  gd2DGridDisp.inactiveCell.SetOn(1);
  cnFillRequest thin;
  thin.values = {0.001, 0.002};
  thin.rangeHigh = thin.colorHigh = 16.0;
  cnBeginColorFill(thin, 1024);
  ASSERT_EQ(cnGetFillBands().size(), 2u);
  bool abort = false;
  record([&abort] { gdDrawAll2DCellFaces(&abort); });
  EXPECT_TRUE(faces.empty()) << "the passes draw the faces";
  EXPECT_EQ(cnGetFillPolygons().size(), 8u) << "nine cells less the inactive one";
  record(cnDrawColorFill);
  EXPECT_EQ(faces.size(), 8u);
  cnFreeColorFill();

  // Without a data range there is no fill to paint the faces with.
  gd2DGridDisp.displayContours.SetOn(1);
  cnGetContourOptions(2).method = kContourColorFill;
  record([] { dpDisplay2DGridTranslucentLists(1); });
  EXPECT_TRUE(faces.empty());
  cnResetContourOptions();
  gd2DGridDisp.SetDefaults();
}

// The 2D grid numbers i along decreasing y and j along x: its "I" arrow points down the y axis.
// The arrows are 50 pixels long at any scale.
TEST_F(GridDrawing2DTest, TriadArrowsFollowTheIndexDirectionsAtAFixedScreenLength) {
  gd2DGridDisp.triadSize = 50;
  for (double pixelsPerUnit : {2.0, 4.0}) {
    maGetView().screenScaleX = pixelsPerUnit;
    record(gdDraw2DGridTriad);
    const double length = 50.0 / pixelsPerUnit;
    ASSERT_EQ(strokes.size(), 6u) << "a shaft and two head strokes per arrow";
    EXPECT_TRUE(near(strokes[0].back(), {0.0, -length, 0.0})) << "I";
    EXPECT_TRUE(near(strokes[3].back(), {length, 0.0, 0.0})) << "J";
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].first, "I");
    EXPECT_TRUE(near(texts[0].second, {0.0, -1.3 * length, 0.0}));
    EXPECT_TRUE(near(texts[1].second, {1.3 * length, 0.0, 0.0}));
  }
}

TEST_F(GridDrawing2DTest, DragFeedbackOf2DNodeRunsToTheSidesOfTheGrid) {
  // Edge code 0: to every side but the face the node lies on (1, the bottom).
  record([] { gdDrag2DGridNodeFeedback(10.0, 20.0, 5.0, 0, 1); });
  std::vector<Point3d> ends;
  for (const auto& s : strokes) {
    ASSERT_EQ(s.size(), 2u);
    EXPECT_TRUE(near(s[0], {10.0, 20.0, 5.0}));
    ends.push_back(s[1]);
  }
  ASSERT_EQ(ends.size(), 3u);
  EXPECT_TRUE(near(ends[0], {0.0, 20.0, 5.0}));   // left
  EXPECT_TRUE(near(ends[1], {30.0, 20.0, 5.0}));  // right
  EXPECT_TRUE(near(ends[2], {10.0, 30.0, 5.0}));  // top
  // Edge code 4, the bottom-left corner: one polyline from the bottom through the point to the
  // left, at the grid's elevation; a code of another plane draws nothing.
  record([] { gdDrag2DGridNodeFeedback(10.0, 20.0, 5.0, 4, 0); });
  ASSERT_EQ(strokes.size(), 1u);
  ASSERT_EQ(strokes[0].size(), 3u);
  EXPECT_TRUE(near(strokes[0][0], {10.0, 0.0, 0.0}));
  EXPECT_TRUE(near(strokes[0][1], {10.0, 20.0, 0.0}));
  EXPECT_TRUE(near(strokes[0][2], {0.0, 20.0, 0.0}));
  record([] { gdDrag2DGridNodeFeedback(10.0, 20.0, 5.0, 9, 0); });
  EXPECT_TRUE(strokes.empty());
}

// A 3D grid of 20 x 20 x 20 dragged at (5, 5, 8).
TEST_F(GridDrawing2DTest, DragFeedbackOf3DNodeMovesTheNamedBoundsToThePoint) {
  build3D(2, 2, 2);
  const Point3d p{5.0, 5.0, 8.0};
  // Plan view, a node on face 5 (the bottom): lines along x and y at its z, and up to the top.
  maGetView().mode = kViewPlan;
  record([&] { gdDrag3DGridNodeFeedback(p.x, p.y, p.z, 0, 0, 5); });
  ASSERT_EQ(strokes.size(), 3u);
  const std::vector<std::vector<Point3d>> plan = {
      {{0, 5, 8}, {20, 5, 8}}, {{5, 0, 8}, {5, 20, 8}}, {{5, 5, 8}, {5, 5, 20}}};
  for (size_t n = 0; n < 3; ++n) {
    EXPECT_TRUE(near(strokes[n][0], plan[n][0])) << n;
    EXPECT_TRUE(near(strokes[n][1], plan[n][1])) << n;
  }
  // Oblique view: three section outlines, then the lines of the dragged part.
  struct Case {
    int corner, edge, face;
    size_t lines;
    Point3d firstLineStart, firstLineEnd;
  };
  const Case cases[] = {
      {1, 3, 0, 3, {5, 5, 8}, {20, 5, 8}},   // a corner decides over the edge: x from the point
      {0, 10, 0, 0, {}, {}},                 // edges 10 and 12 add no line
      {0, 5, 0, 1, {0, 5, 8}, {20, 5, 8}},  // edges 5..8: along x, the x bounds kept
      {0, 0, 3, 1, {5, 5, 8}, {5, 20, 8}},  // face 3: along y from the moved minimum
  };
  maGetView().mode = kViewOblique;
  for (const Case& c : cases) {
    record([&] { gdDrag3DGridNodeFeedback(p.x, p.y, p.z, c.corner, c.edge, c.face); });
    ASSERT_EQ(strokes.size(), 3u + c.lines) << c.corner << " " << c.edge << " " << c.face;
    for (size_t n = 0; n < 3; ++n) EXPECT_EQ(strokes[n].size(), 5u) << "a closed outline";
    if (c.lines == 0) continue;
    EXPECT_TRUE(near(strokes[3][0], c.firstLineStart)) << c.corner << " " << c.edge << " " << c.face;
    EXPECT_TRUE(near(strokes[3][1], c.firstLineEnd));
  }
}

TEST(GridSortOrders, TrianglesOrderByTheViewDepthOfTheirCentroids) {
  maResetViewRecord();
  maGetView().mode = kViewPlan;
  // In plan view the viewer looks down: the lower triangle is the farther one. Corners differ,
  // centroids decide.
  const double low[9] = {0, 0, 0, 10, 0, 3, 0, 10, -3};
  const double high[9] = {5, 5, 10, 6, 5, 10, 5, 6, 10};
  const double lowElsewhere[9] = {100, 100, 1, 110, 100, -1, 100, 110, 0};
  EXPECT_EQ(gdCompareTriangleDepth(low, high), -1);
  EXPECT_EQ(gdCompareTriangleDepth(high, low), 1);
  EXPECT_EQ(gdCompareTriangleDepth(low, lowElsewhere), 0);
}

}  // namespace
