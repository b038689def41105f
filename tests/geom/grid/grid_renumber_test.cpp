// Renumbering a grid: every record keeps its place in space and sits at its new id; datasets stored
// by id are replaced by a fresh elevation dataset once an id moved, and kept when none did.
#include "geom/grid/GridRenumber.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include "data/DataSetLifecycle.h"
#include "geom/grid/GridFixture.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"

namespace {

class GridRenumberTest : public GridFixture {
 protected:
  static std::array<int, 3> ijk(const gridcellrec* c) { return {c->i(), c->j(), c->k()}; }
  // The renumbering moves the records to new arrays: each cell is known by a tag in its material
  // (its id before), each node by a tag in its z and scalar.
  static void tagCells(const gridrec& g) {
    for (gridcellrec* c : g.cells) c->material = static_cast<int>(c->id());
  }
  static void tagNodes(const gridrec& g) {
    for (gridnoderec* n : g.nodes) {
      n->setZ(1000.0 + n->id());
      n->setScalar(static_cast<float>(n->z()));
    }
  }
  static const gridcellrec* taggedCell(const gridrec& g, int tag) {
    for (const gridcellrec* c : g.cells)
      if (c->material == tag) return c;
    return nullptr;
  }
  // Each record's world location by tag.
  static std::map<int, Point3d> cellLocations3D() {
    std::map<int, Point3d> where;
    for (const gridcellrec* c : ge3DGrid().cells) geGet3DCellCentroid(&where[c->material], static_cast<int>(c->id()));
    return where;
  }
  static std::map<double, Point3d> nodeLocations3D() {
    std::map<double, Point3d> where;
    for (const gridnoderec* n : ge3DGrid().nodes) {
      EXPECT_EQ(n->scalar(), static_cast<float>(n->z())) << "a node's tag came apart";
      geGet3DNodeLocation(&where[n->z()], n->id());
    }
    return where;
  }
  static void expectRecordsAtTheirIds(const gridrec& g) {
    for (std::size_t n = 0; n < g.cells.size(); ++n) ASSERT_EQ(g.cells[n]->id(), n + 1);
    for (std::size_t n = 0; n < g.nodes.size(); ++n) ASSERT_EQ(g.nodes[n]->id(), static_cast<int>(n + 1));
  }
};

TEST_F(GridRenumberTest, CellsKeepTheirPlaceUnderTheNewOrder) {
  build3D(3, 4, 2, 1, 2, 3, 0);
  gridrec& g = ge3DGrid();
  ASSERT_EQ(ijk(g.cells[0]), (std::array<int, 3>{1, 1, 1}));
  fnNewFunction(g.scalarData, nullptr, nullptr);
  fnNewFunction(g.scalarData, nullptr, nullptr);
  tagCells(g);
  tagNodes(g);
  const auto before = cellLocations3D();
  const auto nodesBefore = nodeLocations3D();
  geRenumber3DGrid(-2, 1, -3, 1, 2, 3);
  EXPECT_EQ(g.scalarData.count(), 1);  // only the rebuilt elevation dataset
  EXPECT_EQ(std::make_tuple(g.iAxis, g.jAxis, g.kAxis), std::make_tuple(-2, 1, -3));
  const gridcellrec* corner = taggedCell(g, 1);
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(ijk(corner), (std::array<int, 3>{4, 1, 2}));
  EXPECT_EQ(corner->id(), 22u);
  EXPECT_EQ(geGet3DCell(4, 1, 2), corner);
  expectRecordsAtTheirIds(g);
  const auto after = cellLocations3D();
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [tag, p] : before) {
    ASSERT_TRUE(after.contains(tag)) << tag;
    EXPECT_NEAR(after.at(tag).x, p.x, 1e-9);
    EXPECT_NEAR(after.at(tag).y, p.y, 1e-9);
    EXPECT_NEAR(after.at(tag).z, p.z, 1e-9);
  }
  const auto nodesAfter = nodeLocations3D();
  ASSERT_EQ(nodesAfter.size(), nodesBefore.size());
  for (const auto& [tag, p] : nodesBefore) {
    ASSERT_TRUE(nodesAfter.contains(tag)) << tag;
    EXPECT_NEAR(nodesAfter.at(tag).x, p.x, 1e-9);
    EXPECT_NEAR(nodesAfter.at(tag).y, p.y, 1e-9);
    EXPECT_NEAR(nodesAfter.at(tag).z, p.z, 1e-9);
  }
}

// Reading a MODFLOW model's orientation back names the order the grid has: its datasets stay.
TEST_F(GridRenumberTest, SameOrderKeepsIdsAndTheDatasets) {
  build3D(2, 3, 2, -2, 1, -3, 1);
  gridrec& g = ge3DGrid();
  fnNewFunction(g.scalarData, nullptr, nullptr);
  fnNewFunction(g.scalarData, nullptr, nullptr);
  std::vector<const gridcellrec*> order(g.cells.begin(), g.cells.end());
  geRenumber3DGrid(-2, 1, -3, -2, 1, -3);
  EXPECT_EQ(std::vector<const gridcellrec*>(g.cells.begin(), g.cells.end()), order);
  EXPECT_EQ(g.scalarData.count(), 2);
}

TEST_F(GridRenumberTest, TwoDimensionalGridFollowsTheNewCodes) {
  gridcreaterec p;
  p.numCellsX = 3, p.numCellsY = 2, p.lengthX = 3.0, p.lengthY = 2.0, p.iAxis = 1, p.jAxis = 2;
  ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
  gridrec& g = ge2DGrid();
  // The flat grid's fresh elevation dataset resets every z and scalar: the nodes are told apart by
  // their places, a few of them selected (the flags move with the node).
  const auto place = [](const gridnoderec* n) {
    Point3d p;
    geGet2DNodeLocation(&p, n->id());
    return std::make_pair(std::lround(p.x * 1e6), std::lround(p.y * 1e6));
  };
  std::map<std::pair<long, long>, bool> before;
  for (gridnoderec* n : g.nodes) {
    const bool selected = n->id() == 1 || n->id() == 2 || n->id() == 7;
    if (selected) n->flags |= GRID_NODE_SELECTED;
    before[place(n)] = selected;
  }
  geRenumber2DGrid(-2, 1, 1, 2);
  EXPECT_EQ(std::make_pair(g.iAxis, g.jAxis), std::make_pair(-2, 1));
  expectRecordsAtTheirIds(g);
  ASSERT_EQ(before.size(), g.nodes.size());
  for (const gridnoderec* n : g.nodes) {
    ASSERT_TRUE(before.contains(place(n))) << "node " << n->id();
    EXPECT_EQ((n->flags & GRID_NODE_SELECTED) != 0, before.at(place(n))) << "node " << n->id();
  }
}

TEST_F(GridRenumberTest, NoGridIsLeftAlone) {
  geRenumber3DGrid(1, 2, 3, -2, 1, -3);
  EXPECT_FALSE(ge3DGrid().exists());
  EXPECT_EQ(ge3DGrid().iAxis, -2);
}

}  // namespace
