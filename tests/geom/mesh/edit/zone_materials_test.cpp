// A new material for the selected zones of the 3D mesh: their elements take it and zones that now
// share a material become one.
#include <gtest/gtest.h>

#include "geom/mesh/TwoZoneMesh.h"
#include "geom/mesh/edit/ZoneMaterials.h"

namespace {

TEST(ZoneMaterials, TwoSelectedZonesSetToAThirdMaterialMergeIntoOne) {
  TwoZoneMesh m;
  for (int id : {1, 2}) mlFindMaterialzone(m.mesh.materialZones, id)->selected = 1;
  EXPECT_EQ(mlSelectedZonesMaterial(m.mesh.materialZones.get()), -1) << "the zones differ";
  ASSERT_TRUE(mlSetMeshZonesMaterial(m.mesh, 3));
  EXPECT_EQ(m.a->material, 3);
  EXPECT_EQ(m.b->material, 3);
  EXPECT_EQ(m.mesh.numMaterialZones, 1);
  ASSERT_NE(m.mesh.materialZones, nullptr);
  EXPECT_EQ(m.mesh.materialZones->id, 3);
  EXPECT_EQ(m.mesh.materialZones->next, nullptr);
  EXPECT_EQ(mlSelectedZonesMaterial(m.mesh.materialZones.get()), 3);
  EXPECT_FALSE(mlSetMeshZonesMaterial(m.mesh, 3)) << "already that material";
}

TEST(ZoneMaterials, OnlyTheSelectedZonesElementsChangeAndAZoneMayJoinAnother) {
  TwoZoneMesh m;
  mlFindMaterialzone(m.mesh.materialZones, 2)->selected = 1;
  ASSERT_TRUE(mlSetMeshZonesMaterial(m.mesh, 1));
  EXPECT_EQ(m.a->material, 1);
  EXPECT_EQ(m.b->material, 1);
  EXPECT_EQ(m.mesh.numMaterialZones, 1);
  EXPECT_EQ(m.mesh.materialZones->id, 1);
}

}  // namespace
