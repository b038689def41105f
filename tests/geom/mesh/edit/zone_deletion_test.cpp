// Deleting the selected material zones of a mesh takes the elements of their materials with them.
#include <gtest/gtest.h>

#include "geom/mesh/TwoZoneMesh.h"
#include "geom/mesh/edit/ZoneDeletion.h"

namespace {

TEST(ZoneDeletion, ASelectedZoneGoesWithItsElementsAndTheNodesStay) {
  TwoZoneMesh m;
  mlFindMaterialzone(m.mesh.materialZones, 2)->selected = 1;
  m.a->flags |= ELEMENT_SELECTED;  // a selected element of a kept zone is not deleted
  mlDeleteSelectedZones(m.mesh);
  ASSERT_EQ(m.mesh.elements.count, 1);
  EXPECT_EQ(m.mesh.elements.head, m.a);
  EXPECT_EQ(m.mesh.numMaterialZones, 1);
  EXPECT_EQ(mlFindMaterialzone(m.mesh.materialZones, 2), nullptr);
  EXPECT_NE(mlFindMaterialzone(m.mesh.materialZones, 1), nullptr);
  EXPECT_EQ(m.mesh.nodes.numNodes, 4);
}

}  // namespace
