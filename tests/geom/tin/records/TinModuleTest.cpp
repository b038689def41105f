/*
 * Checks what program-wide operations make of the TINs once the module is installed: the data
 * extents, the deletion of all data, the elevation update and the tree's idea of the current
 * object. Each test builds its TINs directly and then calls the general entry point. Set-up
 * installs the module after the base fixture has cleared the list, and tear-down drops the chooser
 * and the extents before the base clears it again.
 */
#include "TinFixture.h"
#include "core/project/DeleteAllData.h"
#include "core/view/DataExtents.h"
#include "data/DataSetList.h"
#include "data/attributes/TinChooser.h"
#include "data/tools/ElevationUpdates.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/tin/EdgeHash.h"
#include "geom/tin/TinModule.h"

namespace {

class TinModuleTest : public TinTest {
 protected:
  void SetUp() override {
    TinTest::SetUp();
    tnInstallTinModule();
  }
  void TearDown() override {
    tnSetTinChooser({});
    maResetDataExtents();
    TinTest::TearDown();
  }
};

TEST_F(TinModuleTest, ShownTinsCountInTheDataExtents) {
  tinrec* shown = tnNewTin(false, nullptr, "shown");
  addVertices(*shown, {{1000, 5, 1}, {2000, 6, 2}});
  tinrec* hidden = tnNewTin(false, nullptr, "hidden");
  addVertices(*hidden, {{-50, 0, 0}});
  tnSetTinVisible(hidden, false, false);

  bool empty = true;
  double minX, maxX, maxZ;
  // Without flags the hidden TIN's x of -50 stays out, so the minimum is 1000; the second call
  // asks for every object and gets -50.
  ComputeDataExtents(&empty, 0, kExtentsAllParts);
  GetDataExtents(&minX, nullptr, nullptr, &maxX, nullptr, &maxZ);
  EXPECT_FALSE(empty);
  EXPECT_EQ(minX, 1000);
  EXPECT_EQ(maxX, 2000);
  EXPECT_EQ(maxZ, 2);

  ComputeDataExtents(&empty, kExtentsEveryObject, kExtentsAllParts);
  GetDataExtents(&minX, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(minX, -50);
}

TEST_F(TinModuleTest, TheProjectsDeletionEmptiesTheListAndTheChooserSeesIt) {
  tnNewTin(false, nullptr, "a");
  vertexrec a, b;
  // The edge table is separate from the TINs, so two loose vertices are enough to put an entry
  // into it that the deletion has to remove.
  egFindOrAddEdge(&a, &b, true);
  EXPECT_TRUE(tnProjectHasTins());
  daDeleteAllData(0);
  EXPECT_EQ(tnGetFirstTin(), nullptr);
  EXPECT_EQ(tnGetTinCount(), 0);
  EXPECT_FALSE(tnProjectHasTins());
  edgerec* left = nullptr;
  egCollectEdges(left);
  EXPECT_EQ(left, nullptr) << "the edge table starts the new project empty";
  egFreeEdgeStore();
}

// The program-wide update builds the missing elevation datasets and the stale ones, and only those.
TEST_F(TinModuleTest, TheElevationUpdateRebuildsMissingAndChangedTinDatasetsOnly) {
  tinrec* fresh = tnNewTin(false, nullptr, "fresh");
  addVertices(*fresh, {{0, 0, 1}, {1, 0, 2}, {0, 1, 3}});
  // With the flag cleared, the missing dataset is the only reason left to build one.
  fresh->vertices.changed = false;
  tinrec* empty = tnNewTin(false, nullptr, "empty");
  fnUpdateElevationFunctions();
  functionrec* built = fresh->vertices.scalars.secondActive();
  ASSERT_NE(built, nullptr) << "a TIN without an elevation dataset gets one";
  EXPECT_EQ(empty->vertices.scalars.secondActive(), nullptr);

  fnUpdateElevationFunctions();
  EXPECT_EQ(fresh->vertices.scalars.secondActive(), built) << "a current dataset is left alone";
  // The head is the vertex added last, so its z goes from 3 to 7 and turns up as the first value
  // of the rebuilt dataset. Writing z directly does not mark the list, hence the flag.
  fresh->vertices.head->z = 7;
  fresh->vertices.changed = true;
  fnUpdateElevationFunctions();
  EXPECT_FALSE(fresh->vertices.changed);
  std::vector<float> values;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(fresh->vertices.scalars.secondActive()->GetScalarValues(0, values, flags));
  EXPECT_EQ(values.front(), 7);
}

// A node below a TIN is part of the current object only while its TIN is the active one.
TEST_F(TinModuleTest, NodesBelowTheActiveTinAloneBelongToTheCurrentObject) {
  tinrec* first = tnNewTin(false, nullptr, "first");
  tinrec* second = tnNewTin(false, nullptr, "second");
  for (tinrec* tin : {first, second})
    tin->treeItem = ptInsertItem(nullptr, std::make_unique<ETreeItemKVX>(TI_TIN), false, nullptr);
  ETreeItem* belowFirst = ptInsertItem(first->treeItem, std::make_unique<ETreeItemKVX>(TI_FUNC), false, nullptr);
  ETreeItem* belowSecond = ptInsertItem(second->treeItem, std::make_unique<ETreeItemKVX>(TI_FUNC), false, nullptr);
  tnSetActiveTin(first);
  EXPECT_TRUE(belowFirst->IsCurrentObject());
  EXPECT_FALSE(belowSecond->IsCurrentObject());
  // The nodes themselves are not touched; changing the active TIN alone must flip both answers.
  tnSetActiveTin(second);
  EXPECT_FALSE(belowFirst->IsCurrentObject());
  EXPECT_TRUE(belowSecond->IsCurrentObject());
}

}  // namespace
