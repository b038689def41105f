// The 3D mesh's visibility derived after Hide, Show or Isolate: nodes and zones from the shown
// elements, or elements and nodes from the shown zones; a node of no element stays shown unless
// free nodes are hidden.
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

TEST(MeshVisibility, FreeNodesOfThe3DMeshFollowTheArgument) {
  struct Case {
    void (*derive)(bool);
    bool hideFreeNodes;
    bool freeNodeShown;
  };
  const Case cases[] = {{mlZoneVisibilityFromElements, false, true},
                        {mlZoneVisibilityFromElements, true, false},
                        {mlElementVisibilityFromZones, false, true},
                        {mlElementVisibilityFromZones, true, false}};
  for (const Case& c : cases) {
    TwoZoneMesh m;
    noderec* free = noNewListNode(&m.mesh.nodes, true, true);
    me3DMesh().TakeNodesAndElementsFrom(m.mesh);
    m.b->flags &= static_cast<unsigned char>(~ELEMENT_SHOWN);
    c.derive(c.hideFreeNodes);
    EXPECT_EQ((free->flags & NODE_SHOWN) != 0, c.freeNodeShown) << c.hideFreeNodes;
    EXPECT_TRUE(m.shown(0)) << "a node of a shown element";
    me3DMesh().FreeNodesAndElements();
  }
}

}  // namespace
