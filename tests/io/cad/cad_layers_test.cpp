/*
 * Follows the layers of a drawing between the CAD data and the project tree. Opening a drawing is
 * followed by ptRebuildCadLayerItems, which makes one node per layer under the CAD root; ticking
 * or renaming a node then acts on the drawing. The helpers return names, flags and entity layers
 * as lists, so each comparison checks order as well as content. Layer indexes are positions in the
 * table, so they shift when a layer goes.
 */
#include <gtest/gtest.h>

#include "CadFixture.h"
#include "app/cad/CadModuleInstall.h"
#include "data/tree/LayerItems.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/CadLayers.h"

namespace {

class CadLayersTest : public CadFixture {
 protected:
  void SetUp() override {
    CadFixture::SetUp();
    ptResetTree();
    dxInstallCadModule();
  }
  void TearDown() override {
    ptResetTree();
    CadFixture::TearDown();
  }
  static std::vector<std::string> names() {
    std::vector<std::string> list;
    dxGetCADLayerNames(list);
    return list;
  }
  static std::vector<unsigned char> flags() {
    std::vector<unsigned char> list;
    dxGetCADLayerVisibility(list);
    return list;
  }
  static std::vector<ETreeItem*> layerNodes() {
    std::vector<ETreeItem*> nodes;
    for (ETreeItem* n = ptGetFirstChildItem(ptGetRootItem(SLOT_CAD)); n; n = ptGetNextSiblingItem(n)) nodes.push_back(n);
    return nodes;
  }
  static std::vector<std::string> entityLayers() {
    std::vector<std::string> layers;
    for (const dxEntity& e : dxGetCADData().entities()) layers.push_back(e.layer);
    return layers;
  }
};

TEST_F(CadLayersTest, TheLayersOfADrawingAreNodesUnderTheCadRootTickedAsTheyAreShown) {
  SKIP_WITHOUT_EZDXF();
  ASSERT_TRUE(openLayeredDrawing());
  ptRebuildCadLayerItems();
  const std::vector<ETreeItem*> nodes = layerNodes();
  ASSERT_EQ(nodes.size(), 3u);
  std::vector<std::string> shown;
  // The nodes come in table order, so nodes[i] belongs to layer i in the steps below.
  for (ETreeItem* node : nodes) shown.push_back(node->GetName() + (node->GetCheckState() == 1 ? " ticked" : ""));
  EXPECT_EQ(shown, (std::vector<std::string>{"0 ticked", "walls ticked", "pipes"}));

  nodes[2]->SetVisible(1, false);
  EXPECT_EQ(flags(), (std::vector<unsigned char>{1, 1, 1}));
  nodes[1]->SetVisible(0, false);
  EXPECT_EQ(flags(), (std::vector<unsigned char>{1, 0, 1}));
  // Two flags for three layers.
  dxSetCADLayerVisibility({1, 1});
  EXPECT_EQ(flags(), (std::vector<unsigned char>{1, 0, 1})) << "a list of another length changes nothing";

  // The renamed layer keeps its place and its entities; "0" keeps its name.
  nodes[1]->SetName("new name");
  // The space becomes an underscore in the node and in the table alike. Entities refer to their
  // layer by name, so the two on walls must be given the new name too.
  EXPECT_EQ(nodes[1]->GetName(), "new_name");
  EXPECT_EQ(names(), (std::vector<std::string>{"0", "new_name", "pipes"}));
  EXPECT_EQ(entityLayers(), (std::vector<std::string>{"new_name", "new_name", "pipes", "0"}));
  EXPECT_FALSE(dxRenameCADLayer(0, "zero"));
  // Three layers have indexes 0 to 2, so 3 is the first one out of range.
  EXPECT_FALSE(dxRenameCADLayer(3, "beyond"));
  EXPECT_EQ(names(), (std::vector<std::string>{"0", "new_name", "pipes"}));
}

TEST_F(CadLayersTest, DeletingAndPurgingNeverTakeLayerZero) {
  SKIP_WITHOUT_EZDXF();
  ASSERT_TRUE(openLayeredDrawing());
  // A name found once gives 0 and one that is not found gives -1. Case matters.
  EXPECT_EQ(dxCountDuplicateCADLayerName("walls"), 0);
  EXPECT_EQ(dxCountDuplicateCADLayerName("Walls"), -1);
  EXPECT_FALSE(dxDeleteCADLayer(0)) << "layer 0";
  dxGetCADData().addLayer("spare");
  EXPECT_FALSE(dxDeleteCADLayer(3)) << "no entity lies on it";
  EXPECT_EQ(names().size(), 4u);
  // Takes spare, the one layer without entities, which the single delete refused.
  dxPurgeUnusedCADLayers();
  EXPECT_EQ(names(), (std::vector<std::string>{"0", "walls", "pipes"}));
  // Index 1 is walls, and its two entities go with it.
  EXPECT_TRUE(dxDeleteCADLayer(1));
  EXPECT_EQ(names(), (std::vector<std::string>{"0", "pipes"}));
  EXPECT_EQ(entityLayers(), (std::vector<std::string>{"pipes", "0"}));
  // Layers chosen for deletion go from the table; their entities stay.
  dxDeleteCADLayers({1, 0});
  // The 0 in the list is passed over while the 1 is carried out.
  EXPECT_EQ(names(), std::vector<std::string>{"0"});
  EXPECT_EQ(entityLayers(), (std::vector<std::string>{"pipes", "0"}));
  dxDeleteCADData();
  dxPurgeUnusedCADLayers();
  EXPECT_EQ(dxGetNumCADLayers(), 0);
}

TEST_F(CadLayersTest, DeletingTheCadRootDeletesTheDrawing) {
  SKIP_WITHOUT_EZDXF();
  ASSERT_TRUE(openLayeredDrawing());
  ptRebuildCadLayerItems();
  ETreeItem* root = ptGetRootItem(SLOT_CAD);
  ASSERT_NE(root, nullptr);
  ptDeleteItemAndObject(root, true);
  EXPECT_FALSE(dxHaveCADData());
  // The root is looked up again, because the old pointer must not be used after the deletion.
  EXPECT_EQ(ptGetRootItem(SLOT_CAD), nullptr);
}

}  // namespace
