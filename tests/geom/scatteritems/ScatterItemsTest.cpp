// The scatter set's explorer node: its check box, the drops it takes, duplicating and deleting
// through it, and "Import Data Set...", which reads into the set whose node was clicked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "geom/scatter/records/ScatterFixture.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/DataSetNode.h"
#include "data/DataSetOwner.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/SelectionState.h"
#include "edit/selection/TinSelections.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterPointEditCases.h"
#include "geom/scatter/ScatterPointEditing.h"
#include "geom/scatter/items/ScatterTreeItem.h"
#include "geom/tin/VertexDataSets.h"
#include "wingui/dialogs/FileNames.h"

namespace {

// Answers the file dialog with one fixed file, split into a folder that ends in a slash and a bare
// file name.
class OpenAnswer : public FileNameAsker {
 public:
  explicit OpenAnswer(std::filesystem::path file) : file_(std::move(file)) {}
  bool askFileNames(const FileNameRequest&, std::string& folder, std::vector<std::string>& names) override {
    folder = file_.parent_path().string() + "/";
    names = {file_.filename().string()};
    return true;
  }

 private:
  std::filesystem::path file_;
};

// Walks the set's dataset chain; an empty chain gives false.
bool holdsDataSet(scatterrec& set, const std::string& name) {
  for (functionrec* d = set.points.scalars.head(); d; d = d->next.get())
    if (d->GetName() == name) return true;
  return false;
}

// Adds a clean project state to the scatter fixture, since these tests read whether an action
// marked the project as modified.
class ScatterItemsTest : public ScatterTest {
 protected:
  void SetUp() override {
    ScatterTest::SetUp();
    daResetProjectState();
  }
  void TearDown() override {
    ScatterTest::TearDown();
    // Reset last, so that whatever clearing the sets marks does not reach the next test.
    daResetProjectState();
  }

  // A 2D set with a node and three points.
  scatterrec* newSet() {
    // The tree items are installed before the set is created, which is when it gets its node. The
    // result can be null, so callers check it.
    scInstallScatterTreeItems();
    scatterrec* set = scCreateScatterSet(scGetScatterList(SCATTER_KIND_2D), true);
    if (set) addPoints(*set, {{0, 0, 1}, {1, 0, 2}, {0, 1, 3}});
    return set;
  }

  static bool projectModified() { return testProjectModifiedFlags(PM_ALL) == 2; }
};

TEST_F(ScatterItemsTest, TheCheckBoxMarksTheProjectOnlyWhenTheSetsVisibilityChanges) {
  scatterrec* set = newSet();
  ASSERT_TRUE(set && set->treeItem);
  // Each state is applied twice: the first time it changes the set, the second time it must leave
  // the project unmarked.
  const struct {
    int check;
    int visible;
    bool modified;
  } steps[] = {{0, 0, true}, {0, 0, false}, {1, 1, true}, {1, 1, false}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.check);
    // Clears the mark of the step before, so the flag read below belongs to this step alone.
    daResetProjectState();
    set->treeItem->SetVisible(step.check, true);
    EXPECT_EQ(set->visible, step.visible);
    EXPECT_EQ(set->treeItem->GetCheckState(), step.visible);
    EXPECT_EQ(projectModified(), step.modified);
  }
}

TEST_F(ScatterItemsTest, ADataSetDropsOnlyOntoItsOwnSetAndADuplicateTakesTheNextFreeName) {
  scatterrec* first = newSet();
  scatterrec* second = newSet();
  ASSERT_TRUE(first && second);
  // Builds a dataset from the points' scalar values and hangs its node under the first set.
  functionrec* dataSet = vrBuildFuncFromScalars(first->points, "heads", SCATTER_KIND_2D, first->treeItem);
  ASSERT_TRUE(dataSet);
  const auto* dataSetNode = dynamic_cast<const ETreeItem*>(dataSet->GetTreeItem());
  ASSERT_TRUE(dataSetNode);
  EXPECT_TRUE(first->treeItem->CanAccept(dataSetNode));
  EXPECT_FALSE(second->treeItem->CanAccept(dataSetNode)) << "a dataset of another set is refused";
  // Another set's node is accepted, although a dataset of that set is not.
  EXPECT_TRUE(second->treeItem->CanAccept(first->treeItem));

  // "set (1)" and "set (2)" are in use, so the copy becomes "set (3)".
  ETreeItem* copy = second->treeItem->Duplicate(nullptr);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetName(), "set (3)") << "not a name made from " << second->name;
}

TEST_F(ScatterItemsTest, DeletingTheActiveSetThroughItsNodeLeavesNoSelectedPoint) {
  scatterrec* keep = newSet();
  scatterrec* gone = newSet();
  ASSERT_TRUE(keep && gone && gone->treeItem);
  scatterlisttype& list = scGetScatterList(SCATTER_KIND_2D);
  scSetActiveScatterSet(list, gone);
  // The selection now holds a vertex of the set about to be deleted; left in place it would point
  // to a record that is gone.
  ASSERT_TRUE(seInsertVertexIntoSelectedVertices(gone->points.head, SE_NO_DRAW));
  // Creating and selecting may have marked the project, so the flag is cleared to let the deletion
  // set it.
  daResetProjectState();

  // As the explorer deletes a node with its object.
  ETreeItem* node = gone->treeItem;
  // Takes the set along with its node, so neither gone nor node may be used after this call.
  ptDeleteItemAndObject(node, false);
  EXPECT_TRUE(seSelectedVertices().empty());
  EXPECT_EQ(scGetScatterSets(list), std::vector<scatterrec*>{keep});
  // The active set was deleted, and the remaining one takes over.
  EXPECT_EQ(scGetActiveScatterSet(list), keep);
  EXPECT_NE(keep->treeItem, nullptr);
  EXPECT_TRUE(projectModified());
}

TEST_F(ScatterItemsTest, ImportDataSetReadsTheFileIntoTheNodesSetEvenWhileAnotherIsActive) {
  scInstallScatterTreeItems();
  scInstallScatterDataSetOwners();
  scatterlisttype& list = scGetScatterList(SCATTER_KIND_2D);
  scatterrec* active = scCreateScatterSet(list, true);
  scatterrec* clicked = scCreateScatterSet(list, true);
  ASSERT_TRUE(active && clicked && clicked->treeItem);
  // Three points each, to match the three values in the file. Either set could take them, so only
  // the clicked node decides where they go.
  for (scatterrec* set : {active, clicked}) addPoints(*set, {{0, 0, 1}, {1, 0, 2}, {0, 1, 3}});
  // The clicked set was created last, so the other one is made active on purpose.
  scSetActiveScatterSet(list, active);
  const auto file =
      std::filesystem::temp_directory_path() / ("zelt-scatter-heads-" + std::to_string(::getpid()) + ".dat");
  // The stream is a temporary and closes at the end of this statement, so the file is complete
  // before the import reads it.
  std::ofstream(file) << "DATASET\nOBJTYPE \"scat2d\"\nBEGSCL\nND 3\nNC 3\nNAME \"heads\"\nTS 0 0\n1\n2\n3\nENDDS\n";
  OpenAnswer open(file);
  setFileNameAsker(&open);
  clicked->treeItem->ImportDataset();
  // The asker is a local variable registered by its address, so it is unregistered before the test
  // ends.
  setFileNameAsker(nullptr);
  fnResetDataSetOwners();
  std::filesystem::remove(file);
  // Importing also makes the clicked set the active one.
  EXPECT_EQ(scGetActiveScatterSet(list), clicked);
  EXPECT_TRUE(holdsDataSet(*clicked, "heads"));
  EXPECT_FALSE(holdsDataSet(*active, "heads")) << "nothing went into the set that was active";
}

// Adding or deleting a point rebuilds every dataset of the set, and each goes on showing in the
// explorer under the node the user knows, in its place among its siblings.
TEST_F(ScatterItemsTest, ADataSetKeepsItsNodeWhenPointsAreAddedOrDeleted) {
  for (const ScatterPointEditCase& c : scatterPointEditCases()) {
    SCOPED_TRACE(c.name);
    // Each edit gets a fresh set, so no case sees the points or datasets of another.
    scatterrec* set = newSet();
    ASSERT_TRUE(set && set->treeItem);
    // The node addresses from before the edit, to be compared with those of the rebuilt datasets.
    std::vector<EDataSetNode*> nodes;
    for (const char* name : {"heads", "flux"}) {
      functionrec* made = vrBuildFuncFromScalars(set->points, name, SCATTER_KIND_2D, set->treeItem);
      ASSERT_TRUE(made && made->GetTreeItem());
      nodes.push_back(made->GetTreeItem());
    }
    c.edit(*set);
    std::vector<EDataSetNode*> after;
    std::vector<std::string> names;
    for (functionrec* d = set->points.scalars.head(); d; d = d->next.get()) {
      after.push_back(d->GetTreeItem());
      names.push_back(d->GetName());
      // After the edit each dataset must have one value per point, whether the count went up or
      // down.
      EXPECT_EQ(d->GetNumValues(), set->points.count) << d->GetName();
    }
    // Compares addresses, so a new node with the same name would fail.
    EXPECT_EQ(after, nodes);
    EXPECT_EQ(names, (std::vector<std::string>{"heads", "flux"}));
    std::vector<std::string> children;
    // Reads the order from the tree itself, which could differ from the dataset chain if a node
    // had been taken out and put back at another place.
    for (const ETreeItem* child = ptTree().FirstChild(set->treeItem); child; child = ptTree().NextSibling(child))
      children.push_back(child->GetName());
    EXPECT_EQ(children, (std::vector<std::string>{"heads", "flux"}));
  }
}

}  // namespace
