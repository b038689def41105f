// A new material for the selected zones of the 3D grid: their cells take it, and the zones stay apart.
#include <gtest/gtest.h>

#include "GridFixture.h"
#include "data/materials/MaterialZones.h"
#include "geom/grid/GridZoneMaterials.h"

namespace {

class GridZoneMaterialsTest : public GridFixture {};

TEST_F(GridZoneMaterialsTest, TwoSelectedZonesSetToAThirdMaterialStayTwoZones) {
  const int materials[] = {1, 2, 1};
  build3D(3, 1, 1, -2, 1, -3, 0, 0.0, materials);
  gridrec& grid = ge3DGrid();
  mlFreeMaterialzoneList(grid.materialZones, grid.numMaterialZones);
  for (int id : {1, 2}) mlNewMaterialzone(grid.materialZones, grid.numMaterialZones, id)->selected = 1;
  grid.displayDirty = 0;
  ASSERT_TRUE(geSetGridZonesMaterial(grid, 3));
  for (const gridcellrec* cell : grid.cells) EXPECT_EQ(cell->material, 3);
  ASSERT_EQ(grid.numMaterialZones, 2);
  for (const materialzone* zone = grid.materialZones.get(); zone; zone = zone->next.get()) EXPECT_EQ(zone->id, 3);
  EXPECT_NE(grid.displayDirty, 0u);
}

}  // namespace
