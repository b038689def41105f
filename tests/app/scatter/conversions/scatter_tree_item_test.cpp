/*
 * Drives scatter sets through their tree items and checks what reaches the set, the project flags
 * and the vertex selection. Each test creates its sets in the 2D or 3D list, relies on SetUp
 * having installed the scatter items so that a set has a tree item, and then toggles, deletes or
 * drops that item. The lists, the modified flags and the selected vertices live outside the
 * fixture, so a test clears the flags before it measures them and TearDown empties the selection.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "core/project/ProjectState.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/TinSelections.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/items/ScatterTreeItem.h"
#include "geom/scatter/records/ScatterFixture.h"
#include "geom/tin/VertexList.h"
#include "platform/RecordingUserInterface.h"

namespace {

class ScatterTreeItemTest : public ScatterTest {
 protected:
  void SetUp() override {
    ScatterTest::SetUp();
    scInstallScatterTreeItems();
  }
  void TearDown() override {
    // The selection refers to points of the sets, so it is emptied before the base class tears
    // down.
    seClearSelectedVertices(true);
    ScatterTest::TearDown();
  }
};

TEST_F(ScatterTreeItemTest, TheCheckBoxShowsOrHidesTheSetAndMarksTheProjectOnlyOnAChange) {
  scatterrec* set = scCreateScatterSet(scGet2DScatterList(), true);
  ASSERT_TRUE(set && set->treeItem);
  struct Case {
    int check;
    int visible;
    bool marked;
  };
  // The four cases run in order on one set, each starting from the state the previous one left:
  // hiding the visible set marks the project, hiding it again does not. Clearing the flags in each
  // pass keeps an earlier mark from counting.
  for (const Case& c : {Case{0, 0, true}, Case{0, 0, false}, Case{1, 1, true}, Case{1, 1, false}}) {
    setProjectModifiedFlags(PM_ALL, 0);
    set->treeItem->SetVisible(c.check, true);
    EXPECT_EQ(set->visible, c.visible) << c.check;
    EXPECT_EQ(testProjectModifiedFlags(PM_ALL) != 0, c.marked) << c.check;
  }
}

TEST_F(ScatterTreeItemTest, DeletingTheActiveSetFromTheTreeLeavesNoSelectedPoint) {
  scatterlisttype& list = scGet2DScatterList();
  scatterrec* set = scCreateScatterSet(list, true);
  addPoints(*set, {{0, 0, 1}, {1, 0, 2}});
  ASSERT_TRUE(seInsertVertexIntoSelectedVertices(set->points.head, SE_NO_DRAW));
  // Kept in a local because the set must not be read once its deletion has emptied the list.
  ETreeItem* item = set->treeItem;
  item->DeleteObject();
  EXPECT_TRUE(seSelectedVertices().empty());
  EXPECT_EQ(list.count, 0);
  EXPECT_EQ(scGetItemScatterSet(item), nullptr);
}

TEST_F(ScatterTreeItemTest, DropsAreTakenFromTheSameKindAndFromTheSetsOwnDatasets) {
  scatterrec* a = scCreateScatterSet(scGet2DScatterList(), true);
  scatterrec* b = scCreateScatterSet(scGet2DScatterList(), true);
  scatterrec* solid = scCreate3DScatterSet(scGet3DScatterList(), true);
  ASSERT_TRUE(a->treeItem && b->treeItem && solid->treeItem);
  ETreeItem* dataSet = ptInsertItem(a->treeItem, std::make_unique<ETreeItemKVX>(TI_FUNC), false, nullptr);
  // Only datasets and folders move between the sets' own items; any other kind stays put.
  ETreeItem* plot = ptInsertItem(a->treeItem, std::make_unique<ETreeItemKVX>(TI_PLOT), false, nullptr);
  ASSERT_TRUE(dataSet && plot);
  struct Case {
    const char* what;
    const ETreeItem* target;
    const ETreeItem* dropped;
    bool accepted;
  };
  const Case cases[] = {
      {"its own dataset", a->treeItem, dataSet, true},
      {"another set's dataset", b->treeItem, dataSet, false},
      {"a set of its kind", b->treeItem, a->treeItem, true},
      {"a set of the other kind", solid->treeItem, a->treeItem, false},
      {"an item of another kind below it", a->treeItem, plot, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.target->CanAccept(c.dropped), c.accepted) << c.what;
}

}  // namespace
