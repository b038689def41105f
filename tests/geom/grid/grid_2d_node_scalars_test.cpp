// The 2D grid's node scalars follow its active dataset: a mesh-centred grid takes the node values,
// a cell-centred grid's nodes the mean of the cells around them; the contours read the nodes. A
// film frame's values stand in for the current step while they are installed. The 2D grid's nodes
// also stand at those values. The 3D grid's nodes take its active dataset in the same two ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GridFixture.h"
#include "ProgressCounter.h"
#include "base/Messages.h"
#include "data/DataSet.h"
#include "display/contour/ContourList.h"
#include "geom/grid/Grid2DNodeScalars.h"
#include "geom/grid/GridNodeCells.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridLocation.h"

namespace {

struct NodeScalarCase {
  const char* name;
  int gridType;
  float leftCorner, rightCorner;  // the corner nodes' scalars at x = 0 and x = 30
};

class Grid2DNodeScalarsTest : public GridFixture {
 protected:
  // The active dataset z = x at the grid's dataset locations: nodes, or the cell centres.
  static void activateXs(bool cells) {
    gridrec& g = ge2DGrid();
    EDataSetList::ScalarSteps steps;
    steps.name = "x";
    steps.times = {0.0};
    steps.values.emplace_back();
    for (int id = 1; id <= (cells ? g.NumCells() : g.NumNodes()); ++id) {
      Point3d at;
      if (cells) geGet2DCellCentroid(&at, id);
      else geGet2DNodeLocation(&at, id);
      steps.values[0].push_back(static_cast<float>(at.x));
    }
    activate(steps);
  }
  // The steps become the 2D grid's active dataset at its first step.
  static void activate(const EDataSetList::ScalarSteps& steps) {
    gridrec& g = ge2DGrid();
    functionrec* d = g.scalarData.NewScalarDataSet(kGridModule2D, steps, nullptr, nullptr);
    ASSERT_NE(d, nullptr);
    d->SetCurrentTimestep(0);
    g.scalarData.SetActive(d);
  }
};

TEST_F(Grid2DNodeScalarsTest, NodesTakeTheActiveDataSet) {
  // 3 x 3 cells of 10 over [0, 30]^2; inner nodes lie halfway between cell centres, so take x either way.
  const NodeScalarCase cases[] = {
      {"mesh-centred: each node its own value", kMeshCentred, 0.0f, 30.0f},
      {"cell-centred: a corner takes its one cell", kCellCentred, 5.0f, 25.0f},
  };
  for (const NodeScalarCase& c : cases) {
    build2D(3, 3);
    gridrec& g = ge2DGrid();
    g.gridType = c.gridType;
    activateXs(c.gridType == kCellCentred);
    geSet2DNodeScalarsFromActiveDataSet();
    for (const gridnoderec* node : g.nodes) {
      Point3d at;
      geGet2DNodeLocation(&at, node->id());
      const bool inner = at.x > 0.0 && at.x < 30.0 && at.y > 0.0 && at.y < 30.0;
      const bool corner = (at.x == 0.0 || at.x == 30.0) && (at.y == 0.0 || at.y == 30.0);
      if (inner) { EXPECT_FLOAT_EQ(node->scalar(), static_cast<float>(at.x)) << c.name << ", node " << node->id(); }
      if (corner) {
        EXPECT_FLOAT_EQ(node->scalar(), at.x == 0.0 ? c.leftCorner : c.rightCorner) << c.name << ", node " << node->id();
      }
    }
    daDelete2DGridData();
  }
}

// A cell-centred 2D grid's nodes take their cells' values extrapolated with the cells' gradients: a
// plane is met at every node, within the step's range, where a mean of the cells would fall short.
TEST_F(Grid2DNodeScalarsTest, CellCentredNodesExtrapolateThePlaneOfTheCells) {
  build2D(3, 3);
  gridrec& g = ge2DGrid();
  g.gridType = kCellCentred;
  const auto plane = [](const Point3d& p) { return static_cast<float>(p.x + p.y); };
  EDataSetList::ScalarSteps steps;
  steps.name = "x + y";
  steps.times = {0.0};
  steps.values.emplace_back();
  for (int id = 1; id <= g.NumCells(); ++id) {
    Point3d at;
    geGet2DCellCentroid(&at, id);
    steps.values[0].push_back(plane(at));
  }
  ASSERT_NO_FATAL_FAILURE(activate(steps));
  geSet2DNodeScalarsFromActiveDataSet();
  for (const gridnoderec* node : g.nodes) {
    Point3d at;
    geGet2DNodeLocation(&at, node->id());
    EXPECT_NEAR(node->scalar(), std::clamp(plane(at), 10.0f, 50.0f), 1e-4) << "node " << node->id();
  }
  daDelete2DGridData();
}

// An inactive cell's placeholder value does not widen the range: the corner node that extrapolates
// below the active cells' smallest value is still held at it.
TEST_F(Grid2DNodeScalarsTest, CellCentredNodesStayWithinTheActiveCellsRange) {
  build2D(3, 3);
  gridrec& g = ge2DGrid();
  g.gridType = kCellCentred;
  EDataSetList::ScalarSteps steps;
  steps.name = "x + y, one cell dry";
  steps.nc = g.NumCells();
  steps.times = {0.0};
  steps.values.emplace_back();
  steps.flags.emplace_back();
  for (int id = 1; id <= g.NumCells(); ++id) {
    Point3d at;
    geGet2DCellCentroid(&at, id);
    const bool dry = at.x > 20.0 && at.y > 20.0;
    steps.values[0].push_back(dry ? -999.0f : static_cast<float>(at.x + at.y));
    steps.flags[0].push_back(dry ? 0 : 1);
  }
  ASSERT_NO_FATAL_FAILURE(activate(steps));
  geSet2DNodeScalarsFromActiveDataSet();
  for (const gridnoderec* node : g.nodes) {
    if (geCount2DNodeCells(node->id(), true) == 0) continue;  // touched by no active cell
    EXPECT_GE(node->scalar(), 10.0f) << "node " << node->id();
    EXPECT_LE(node->scalar(), 40.0f) << "node " << node->id();
  }
  daDelete2DGridData();
}

TEST_F(Grid2DNodeScalarsTest, AFilmFramesValuesAreShownUntilFreed) {
  build2D(2, 2);
  gridrec& g = ge2DGrid();
  g.gridType = kMeshCentred;
  activateXs(false);
  functionrec* d = g.scalarData.GetActive(true);
  d->SetAnimationValues(std::vector<float>(static_cast<std::size_t>(g.NumNodes()), 7.0f), {});
  geSet2DNodeScalarsFromActiveDataSet();
  for (const gridnoderec* node : g.nodes) EXPECT_FLOAT_EQ(node->scalar(), 7.0f) << node->id();
  d->FreeAnimationValues();
  geSet2DNodeScalarsFromActiveDataSet();
  for (const gridnoderec* node : g.nodes) {
    Point3d at;
    geGet2DNodeLocation(&at, node->id());
    EXPECT_FLOAT_EQ(node->scalar(), static_cast<float>(at.x)) << "the current step again, node " << node->id();
  }
  daDelete2DGridData();
}

TEST_F(Grid2DNodeScalarsTest, WithoutADataSetTheNodesKeepTheirValues) {
  build2D(2, 2);
  ge2DGrid().scalarData.Clear();
  geSet2DNodeScalarsFromActiveDataSet();
  for (const gridnoderec* node : ge2DGrid().nodes) EXPECT_FLOAT_EQ(node->scalar(), ge2DGrid().elevation);
}

// The 2D grid stands at its dataset's values: each node's z is the value its scalar takes, a
// cell-centred grid's both found in the grid's plane whatever z the nodes had; the lists are made
// again.
TEST_F(Grid2DNodeScalarsTest, TheNodesElevationsBecomeTheDataSetsValues) {
  const NodeScalarCase cases[] = {
      {"mesh-centred: each node its own value", kMeshCentred, 0.0f, 30.0f},
      {"cell-centred: a corner takes its one cell", kCellCentred, 5.0f, 25.0f},
  };
  for (const NodeScalarCase& c : cases) {
    SCOPED_TRACE(c.name);
    build2D(3, 3);
    gridrec& g = ge2DGrid();
    g.gridType = c.gridType;
    activateXs(c.gridType == kCellCentred);
    for (gridnoderec* node : g.nodes) node->setZ(1000.0 * (node->id() % 3));
    ASSERT_TRUE(cnInitializeContourListRecord(g.contourList));
    g.displayDirty = 0;
    noApply2DGridElevations(nullptr);
    EXPECT_EQ(g.nodes[0]->z(), 1000.0 * (g.nodes[0]->id() % 3)) << "no dataset, no change";
    geSet2DNodeScalarsFromActiveDataSet();
    noApply2DGridElevations(g.scalarData.GetActive(true));
    for (const gridnoderec* node : g.nodes) {
      EXPECT_FLOAT_EQ(node->scalar(), static_cast<float>(node->z())) << "node " << node->id();
      Point3d at;
      geGet2DNodeLocation(&at, node->id());
      const bool corner = (at.x == 0.0 || at.x == 30.0) && (at.y == 0.0 || at.y == 30.0);
      const bool edge = !corner && (at.x == 0.0 || at.x == 30.0 || at.y == 0.0 || at.y == 30.0);
      if (corner) {
        EXPECT_FLOAT_EQ(node->z(), at.x == 0.0 ? c.leftCorner : c.rightCorner) << "node " << node->id();
      } else if (!edge || c.gridType == kMeshCentred) {
        EXPECT_FLOAT_EQ(node->z(), static_cast<float>(at.x)) << "node " << node->id();
      }
    }
    EXPECT_FALSE(g.contourList) << "the contours are traced anew";
    EXPECT_EQ(g.displayDirty, ~0u) << "every list is made again";
    daDelete2DGridData();
  }
}

// A mesh-centred 3D grid's nodes take the dataset's node values; a cell-centred one's take the value
// of their one cell at the grid's corners and a mean between their cells' values elsewhere.
TEST_F(Grid2DNodeScalarsTest, The3DGridsNodesTakeTheActiveDataSet) {
  for (const int gridType : {kMeshCentred, kCellCentred}) {
    ge3DGrid().gridType = gridType;
    build3D(2, 2, 1);
    gridrec& g = ge3DGrid();
    EDataSetList::ScalarSteps steps;
    steps.name = "ids";
    steps.times = {0.0};
    steps.values.emplace_back();
    const int count = gridType == kMeshCentred ? g.NumNodes() : g.NumCells();
    for (int id = 1; id <= count; ++id) steps.values[0].push_back(100.0f + id);
    functionrec* d = g.scalarData.NewScalarDataSet(kGridModule3D, steps, nullptr, nullptr);
    ASSERT_NE(d, nullptr);
    d->SetCurrentTimestep(0);
    g.scalarData.SetActive(d);
    geSet3DNodeScalarsFromActiveDataSet();
    for (const gridnoderec* node : g.nodes) {
      if (gridType == kMeshCentred) {
        EXPECT_FLOAT_EQ(node->scalar(), 100.0f + node->id()) << "node " << node->id();
        continue;
      }
      std::vector<int> cells;
      Grid3DNodeCells().GetNodeCells(node->id(), cells);
      ASSERT_FALSE(cells.empty());
      const auto [low, high] = std::minmax_element(cells.begin(), cells.end());
      if (cells.size() == 1)
        EXPECT_FLOAT_EQ(node->scalar(), 100.0f + cells[0]) << "corner node " << node->id();
      else
        EXPECT_TRUE(node->scalar() > 100.0f + *low && node->scalar() < 100.0f + *high) << "node " << node->id();
    }
    daDelete3DGridData(0);
  }
}

// A step's activity reaches the cells and the nodes: a node with no active cell around it is
// inactive and reads 0; a dataset without activity makes every cell active again. The elevation
// dataset of a cell-centred grid shows each node's own z.
TEST_F(Grid2DNodeScalarsTest, The3DGridsNodesFollowTheStepsActivityAndTheirOwnElevation) {
  ge3DGrid().gridType = kCellCentred;
  build3D(2, 2, 1);
  gridrec& g = ge3DGrid();
  auto activate = [&g](std::vector<unsigned char> flags, bool elevation) {
    EDataSetList::ScalarSteps steps;
    steps.name = elevation ? "elevation" : "values";
    steps.times = {0.0};
    steps.values = {std::vector<float>(static_cast<std::size_t>(g.NumCells()), 7.0f)};
    steps.flags = {std::move(flags)};
    steps.nc = g.NumCells();
    functionrec* d = g.scalarData.NewScalarDataSet(kGridModule3D, steps, nullptr, nullptr);
    d->SetCurrentTimestep(0);
    g.scalarData.SetActive(d);
    if (elevation) g.scalarData.setSecondActive(d);
    geSet3DNodeScalarsFromActiveDataSet();
  };
  int corners[8];
  geGet3DCellNodes(1, corners);
  auto isCorner = [&corners](int id) { return std::find(corners, corners + 8, id) != corners + 8; };

  activate({1, 0, 0, 0}, false);
  EXPECT_TRUE(g.IsCellActive(1));
  EXPECT_FALSE(g.IsCellActive(2));
  for (const gridnoderec* node : g.nodes) {
    const bool active = (node->flags & GRID_NODE_ACTIVE) != 0;
    EXPECT_EQ(active, isCorner(node->id())) << "node " << node->id();
    EXPECT_FLOAT_EQ(node->scalar(), isCorner(node->id()) ? 7.0f : 0.0f) << "node " << node->id();
  }

  activate({}, false);
  EXPECT_TRUE(g.IsCellActive(2));
  for (const gridnoderec* node : g.nodes) EXPECT_TRUE(node->flags & GRID_NODE_ACTIVE) << "node " << node->id();

  activate({}, true);
  for (const gridnoderec* node : g.nodes) {
    Point3d at;
    geGet3DNodeLocation(&at, node->id());
    EXPECT_FLOAT_EQ(node->scalar(), static_cast<float>(at.z)) << "node " << node->id();
  }
  daDelete3DGridData(0);
}

// A cell-centred grid of more than 2000 cells shows how far the mapping to its nodes has got.
TEST_F(Grid2DNodeScalarsTest, MappingPastTwoThousandCellsShowsProgress) {
  for (const int ni : {20, 21}) {
    ge3DGrid().gridType = kCellCentred;
    build3D(ni, 10, 10);
    gridrec& g = ge3DGrid();
    EDataSetList::ScalarSteps steps;
    steps.name = "values";
    steps.times = {0.0};
    steps.values = {std::vector<float>(static_cast<std::size_t>(g.NumCells()), 1.0f)};
    functionrec* d = g.scalarData.NewScalarDataSet(kGridModule3D, steps, nullptr, nullptr);
    ASSERT_NE(d, nullptr);
    d->SetCurrentTimestep(0);
    g.scalarData.SetActive(d);
    ShownCounter bar;
    utSetProgressWindow(&bar);
    geSet3DNodeScalarsFromActiveDataSet();
    utSetProgressWindow(nullptr);
    EXPECT_EQ(bar.shown > 0, ni * 100 > 2000) << g.NumCells() << " cells";
    daDelete3DGridData(0);
  }
}

}  // namespace
