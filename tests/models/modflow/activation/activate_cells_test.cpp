// Activate Cells in Coverage(s): the layer question, IBOUND from the boundary polygons and their
// typed arcs, the display flags without MODFLOW, the 2D grid's shown cells, and the ends that change
// nothing.
#include <gtest/gtest.h>

#include <set>

#include "data/GridNodes.h"

#include "geom/grid/GridLocation.h"
#include "models/modflow/activation/ActivateCells.h"
#include "models/modflow/maptomf/MapToModflowFixture.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/mt3d/TransportCellStore.h"

namespace {

class ActivateCellsTest : public MapToModflowFixture {
 protected:
  // A boundary coverage (the active one) with a polygon over the box and layers from..to.
  fpolyrec* boundary(double x0, double y0, double x1, double y1, int from, int to,
                     const std::string& model = "MODFLOW") {
    cover = coverage({}, {"Specified Head"}, 0, model);
    atts(cover).m_defineBoundary = true;
    atts(cover).m_fromLayer = from;
    atts(cover).m_toLayer = to;
    feSetActiveCoverage(cover, false);
    // A MODAEM model's polygons have no "Type" column.
    return model == "MODFLOW" ? polygonOf(cover, x0, y0, x1, y1, "NONE", {}) : box(cover, x0, y0, x1, y1);
  }
  static Point3d centre(const gridcellrec* cell) {
    Point3d p;
    geGet3DCellCentroid(&p, static_cast<int>(cell->id()));
    return p;
  }
  static int ibound(const gridcellrec* cell) { return mfCellRecord(cell)->ibound; }
  bool askedStart(const std::string& text) const {
    for (const MessageBoxRequest& m : ui.messages)
      if (m.text.rfind(text, 0) == 0) return true;
    return false;
  }

  coveragerec* cover = nullptr;
};

TEST_F(ActivateCellsTest, CellsInsideThePolygonsLayersBecomeActiveAndAnUnusedLayerIsNamed) {
  simulation(4, 4, 3);
  boundary(0.0, 0.0, 20.0, 20.0, 1, 2);
  gridcellrec* specified = geFind3DCellAtXYZ(5.0, 5.0, 25.0);
  ASSERT_TRUE(specified);
  ASSERT_EQ(specified->k(), 1);
  mfCellRecord(specified)->ibound = -1;
  ui.queueAnswer(1);  // OK to the layer question
  ASSERT_TRUE(mfActivateMapPolygonCells());
  EXPECT_TRUE(asked("The following layers are not assigned to any polygons and will be inactivated: 3."));
  for (const gridcellrec* cell : ge3DGrid().cells) {
    const Point3d c = centre(cell);
    const bool inside = c.x < 20.0 && c.y < 20.0 && cell->k() <= 2;
    EXPECT_EQ(ibound(cell), inside ? 1 : 0) << cell->id();
  }
}

TEST_F(ActivateCellsTest, ACentreOnTheEdgeCountsOnlyUnderATypedBoundaryArc) {
  struct {
    const char* arcType;
    bool edgeCellsActive;
  } cases[] = {{"NONE", false}, {"spec. head", true}};
  for (const auto& c : cases) {
    simulation(4, 4, 1);
    fpolyrec* polygon = boundary(0.0, 0.0, 15.0, 20.0, 1, 1);
    // The side at x = 15 runs through the centres of the second column of cells.
    farcrec* side = polygon->outside->next->arc;
    ASSERT_EQ(side->startNode->x, 15.0);
    atts(cover).AddFeatureRow(side->id, FK_ARC);
    setType(cover, FK_ARC, side->id, c.arcType);
    ASSERT_TRUE(mfActivateMapPolygonCells());
    for (const gridcellrec* cell : ge3DGrid().cells) {
      const Point3d p = centre(cell);
      const bool active = p.y < 20.0 && (p.x < 10.0 || (p.x < 20.0 && c.edgeCellsActive));
      EXPECT_EQ(ibound(cell), active ? 1 : 0) << c.arcType << " cell " << cell->id();
    }
    CoverageBuilder::FreeCoverageList();
    fcDeleteAllCoverageAtts();
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
}

// A MODFLOW simulation takes its IBOUND from the boundary coverages of any conceptual model; the
// cells of a MODFLOW model keep their display flags, another model's hide outside the polygons.
TEST_F(ActivateCellsTest, IboundFollowsTheBoundaryOfAnyModelBesideAModflowSimulation) {
  struct {
    const char* model;
    bool outsideShown;
  } cases[] = {{"MODFLOW", true}, {"MODAEM", false}};
  for (const auto& c : cases) {
    simulation(4, 4, 1);
    boundary(0.0, 0.0, 20.0, 20.0, 1, 1, c.model);
    ASSERT_TRUE(mfActivateMapPolygonCells()) << c.model;
    for (const gridcellrec* cell : ge3DGrid().cells) {
      const Point3d p = centre(cell);
      const bool inside = p.x < 20.0 && p.y < 20.0;
      EXPECT_EQ(ibound(cell), inside ? 1 : 0) << c.model << " cell " << cell->id();
      EXPECT_EQ((cell->gridFlags & GRID_CELL_VISIBLE) != 0, inside || c.outsideShown)
          << c.model << " cell " << cell->id();
    }
    CoverageBuilder::FreeCoverageList();
    fcDeleteAllCoverageAtts();
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
}

// A grid of nodes has no cell activity, but its cells inside the polygons stay shown as a grid of
// cells' do.
TEST_F(ActivateCellsTest, WithoutMODFLOWOnlyTheDisplayFlagsFollowThePolygons) {
  for (int gridType : {kCellCentred, kMeshCentred}) {
    build3D(4, 4, 1);
    ge3DGrid().gridType = gridType;
    boundary(0.0, 0.0, 20.0, 20.0, 1, 1);
    ui.messages.clear();
    ui.queueAnswer(2);  // Cancel to the warning: nothing changes
    EXPECT_FALSE(mfActivateMapPolygonCells());
    EXPECT_TRUE(askedStart("WARNING!!!  MODFLOW is not initialized"));
    for (const gridcellrec* cell : ge3DGrid().cells) EXPECT_TRUE(cell->gridFlags & GRID_CELL_VISIBLE);
    ui.messages.clear();
    ui.queueAnswer(1);
    ASSERT_TRUE(mfActivateMapPolygonCells());
    for (const gridcellrec* cell : ge3DGrid().cells) {
      const Point3d p = centre(cell);
      EXPECT_EQ((cell->gridFlags & GRID_CELL_VISIBLE) != 0, p.x < 20.0 && p.y < 20.0)
          << gridType << " cell " << cell->id();
    }
    CoverageBuilder::FreeCoverageList();
    fcDeleteAllCoverageAtts();
    daDelete3DGridData(0);
  }
}

// The 2D grid has no activity to set: its cells, or its nodes on a grid of nodes, are shown inside
// the polygons and hidden elsewhere, beside a MODFLOW simulation and with the 2D grid alone.
TEST_F(ActivateCellsTest, The2DGridShowsOnlyWhatLiesInsideThePolygons) {
  struct {
    int gridType;
    bool withSimulation;
  } cases[] = {{kCellCentred, true}, {kMeshCentred, true}, {kCellCentred, false}};
  for (const auto& c : cases) {
    if (c.withSimulation) simulation(4, 4, 1);
    ge2DGrid().gridType = c.gridType;
    gridcreaterec plan;
    plan.is2D = 1;
    plan.numCellsX = 4, plan.numCellsY = 4, plan.lengthX = 40.0, plan.lengthY = 40.0;
    ASSERT_TRUE(fdiBuild2DGrid(plan, 1, nullptr, nullptr, nullptr, false));
    gridrec& grid = ge2DGrid();
    for (gridcellrec* cell : grid.cells) cell->gridFlags &= static_cast<unsigned char>(~GRID_CELL_VISIBLE);
    for (gridnoderec* node : grid.nodes) node->flags &= static_cast<unsigned char>(~GRID_NODE_SHOWN);
    boundary(0.0, 0.0, 20.0, 20.0, 1, 1);
    if (!c.withSimulation) ui.queueAnswer(1);  // OK to the warning that MODFLOW is missing
    ASSERT_TRUE(mfActivateMapPolygonCells());
    EXPECT_EQ(askedStart("WARNING!!!  MODFLOW is not initialized"), !c.withSimulation);
    std::set<bool> seen;
    // Nodes on the polygon's edge are not inside it.
    const auto expectShown = [&](const Point3d& p, bool shown, int id) {
      EXPECT_EQ(shown, p.x > 0.0 && p.x < 20.0 && p.y > 0.0 && p.y < 20.0) << c.gridType << " id " << id;
      seen.insert(shown);
    };
    if (c.gridType == kCellCentred) {
      for (const gridcellrec* cell : grid.cells) {
        Point3d p;
        geGet2DCellCentroid(&p, static_cast<int>(cell->id()));
        expectShown(p, (cell->gridFlags & GRID_CELL_VISIBLE) != 0, static_cast<int>(cell->id()));
      }
    } else {
      for (const gridnoderec* node : grid.nodes) {
        Point3d p;
        geGet2DNodeLocation(&p, node->id());
        expectShown(p, (node->flags & GRID_NODE_SHOWN) != 0, node->id());
      }
    }
    EXPECT_EQ(seen.size(), 2u) << c.gridType;
    EXPECT_EQ(grid.displayDirty, ~0u);
    CoverageBuilder::FreeCoverageList();
    fcDeleteAllCoverageAtts();
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
    daDelete2DGridData();
    ui.messages.clear();
  }
}

TEST_F(ActivateCellsTest, EndsThatLeaveTheCellsAsTheyWere) {
  EXPECT_FALSE(mfActivateMapPolygonCells());
  EXPECT_TRUE(asked("No grid exists--activation aborted."));

  simulation(2, 2, 3);
  boundary(0.0, 0.0, 20.0, 20.0, 1, 3);
  atts(cover).m_defineBoundary = false;
  ui.messages.clear();
  ui.queueAnswer(1);
  EXPECT_FALSE(mfActivateMapPolygonCells());
  // The layer question comes first, listing every layer, then the missing coverage ends it.
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "The following layers are not assigned to any polygons and will be inactivated: 1, 2, 3.");
  EXPECT_EQ(ui.messages[1].text, "There are no MODFLOW coverages with the option \"Use to define model boundary "
                                 "(active area)\" turned on. Activation of cells aborted.");
  for (const gridcellrec* cell : ge3DGrid().cells) EXPECT_EQ(ibound(cell), 1);

  atts(cover).m_defineBoundary = true;
  atts(cover).m_toLayer = 1;
  ui.messages.clear();
  ui.queueAnswer(2);  // Cancel to the layer question
  EXPECT_FALSE(mfActivateMapPolygonCells());
  for (const gridcellrec* cell : ge3DGrid().cells) EXPECT_EQ(ibound(cell), 1);
}

// With a transport simulation ICBUND follows: an inactive cell inside becomes active, a specified
// concentration inside keeps its code, every cell outside becomes inactive.
TEST_F(ActivateCellsTest, TransportActivityFollowsThePolygons) {
  simulation(4, 4, 1);
  boundary(0.0, 0.0, 20.0, 20.0, 1, 1);
  fdiSetGridModelHooks(GridModel::Transport, {[] { return true; }, [] {}});
  for (gridcellrec* cell : ge3DGrid().cells) mtSetCellRecord(cell, std::make_unique<mtcellrec>());
  gridcellrec* inactive = geFind3DCellAtXYZ(5.0, 5.0, 5.0);
  gridcellrec* specified = geFind3DCellAtXYZ(15.0, 15.0, 5.0);
  ASSERT_TRUE(inactive && specified);
  mtCellRecord(inactive)->icbund = 0;
  mtCellRecord(specified)->icbund = -1;
  ASSERT_TRUE(mfActivateMapPolygonCells());
  for (const gridcellrec* cell : ge3DGrid().cells) {
    const Point3d p = centre(cell);
    const int expected = cell == specified ? -1 : p.x < 20.0 && p.y < 20.0 ? 1 : 0;
    EXPECT_EQ(mtCellRecord(cell)->icbund, expected) << cell->id();
  }
}

}  // namespace
