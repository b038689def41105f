// The 3D mesh's visibility derived after Hide, Show or Isolate: nodes and zones from the shown
// elements, or elements and nodes from the shown zones.
#include <gtest/gtest.h>

#include "geom/mesh/TwoZoneMesh.h"
#include "geom/mesh/record/MeshVisibility.h"

namespace {

TEST(MeshVisibility, NodesAndZonesFollowTheShownElements) {
  TwoZoneMesh m;
  m.b->flags &= static_cast<unsigned char>(~ELEMENT_SHOWN);
  meDeriveVisibilityFromElements(m.mesh);
  EXPECT_TRUE(m.shown(0) && m.shown(1) && m.shown(2));
  EXPECT_FALSE(m.shown(3)) << "a node of hidden elements only";
  EXPECT_TRUE(m.zoneShown(1));
  EXPECT_FALSE(m.zoneShown(2)) << "no shown element has material 2";
}

TEST(MeshVisibility, ElementsAndNodesFollowTheShownZones) {
  TwoZoneMesh m;
  m.b->flags &= static_cast<unsigned char>(~ELEMENT_SHOWN);
  mlFindMaterialzone(m.mesh.materialZones, 1)->visible = 0;
  meDeriveVisibilityFromMaterials(m.mesh);
  EXPECT_FALSE(m.shown(m.a));
  EXPECT_TRUE(m.shown(m.b)) << "a hidden element of a shown zone is shown again";
  EXPECT_FALSE(m.shown(0));
  EXPECT_TRUE(m.shown(1) && m.shown(2) && m.shown(3));
}

}  // namespace
