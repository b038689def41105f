// Renumbering a grid: every record keeps its place in space and sits at its new id; datasets stored
// by id are replaced by a fresh elevation dataset once an id moved, and kept when none did.
#include "geom/grid/GridRenumber.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <tuple>

#include "data/DataSetLifecycle.h"
#include "geom/grid/GridFixture.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"

namespace {

class GridRenumberTest : public GridFixture {
 protected:
  static std::array<int, 3> ijk(const gridcellrec* c) { return {c->i, c->j, c->k}; }
  // Each record's world location, by record.
  static std::map<const void*, Point3d> locations3D() {
    std::map<const void*, Point3d> where;
    for (const gridcellrec* c : ge3DGrid().cells) geGet3DCellCentroid(&where[c], static_cast<int>(c->id));
    for (const gridnoderec* n : ge3DGrid().nodes) geGet3DNodeLocation(&where[n], n->id);
    return where;
  }
  static void expectRecordsAtTheirIds(const gridrec& g) {
    for (std::size_t n = 0; n < g.cells.size(); ++n) ASSERT_EQ(g.cells[n]->id, n + 1);
    for (std::size_t n = 0; n < g.nodes.size(); ++n) ASSERT_EQ(g.nodes[n]->id, static_cast<int>(n + 1));
  }
};

TEST_F(GridRenumberTest, CellsKeepTheirPlaceUnderTheNewOrder) {
  build3D(3, 4, 2, 1, 2, 3, 0);
  gridrec& g = ge3DGrid();
  gridcellrec* corner = g.cells[0];
  ASSERT_EQ(ijk(corner), (std::array<int, 3>{1, 1, 1}));
  fnNewFunction(g.scalarData, nullptr, nullptr);
  fnNewFunction(g.scalarData, nullptr, nullptr);
  const auto before = locations3D();
  geRenumber3DGrid(-2, 1, -3, 1, 2, 3);
  EXPECT_EQ(g.scalarData.count(), 1);  // only the rebuilt elevation dataset
  EXPECT_EQ(std::make_tuple(g.iAxis, g.jAxis, g.kAxis), std::make_tuple(-2, 1, -3));
  EXPECT_EQ(ijk(corner), (std::array<int, 3>{4, 1, 2}));
  EXPECT_EQ(corner->id, 22u);
  EXPECT_EQ(geGet3DCell(4, 1, 2), corner);
  expectRecordsAtTheirIds(g);
  const auto after = locations3D();
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [record, p] : before) {
    EXPECT_NEAR(after.at(record).x, p.x, 1e-9);
    EXPECT_NEAR(after.at(record).y, p.y, 1e-9);
    EXPECT_NEAR(after.at(record).z, p.z, 1e-9);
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
  std::map<const void*, Point3d> before;
  for (const gridnoderec* n : g.nodes) geGet2DNodeLocation(&before[n], n->id);
  geRenumber2DGrid(-2, 1, 1, 2);
  EXPECT_EQ(std::make_pair(g.iAxis, g.jAxis), std::make_pair(-2, 1));
  expectRecordsAtTheirIds(g);
  for (const gridnoderec* n : g.nodes) {
    Point3d p2;
    geGet2DNodeLocation(&p2, n->id);
    EXPECT_NEAR(p2.x, before.at(n).x, 1e-9);
    EXPECT_NEAR(p2.y, before.at(n).y, 1e-9);
  }
}

TEST_F(GridRenumberTest, NoGridIsLeftAlone) {
  geRenumber3DGrid(1, 2, 3, -2, 1, -3);
  EXPECT_FALSE(ge3DGrid().exists());
  EXPECT_EQ(ge3DGrid().iAxis, -2);
}

}  // namespace
