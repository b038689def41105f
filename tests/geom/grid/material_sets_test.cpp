// Material sets of the 3D grid: the default set made on demand, activation, duplication, the
// realizations of a simulation with their probabilities, and the frequency table.
#include <gtest/gtest.h>

#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/materials/MaterialList.h"
#include "data/tree/FolderItems.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreePaths.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridFixture.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/matsets/MaterialSetItems.h"
#include "geom/grid/matsets/MaterialSetStatistics.h"
#include "geom/grid/matsets/MaterialSets.h"

namespace {

// The project tree, the material list and the grid are shared by the whole process, so each test
// starts from an emptied tree and list. The four cells begin with ids 1, 1, 2, 3, which the tests
// expect to find again in the default set.
class MaterialSetsTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    ptResetTree();
    mlClearMaterials();
    const int materials[4] = {1, 1, 2, 3};
    build3D(2, 2, 1, -2, 1, -3, 0, 0.0, materials);
  }
  void TearDown() override {
    GridFixture::TearDown();
    ptResetTree();
  }
  // Lists direct children only, in tree order, so a comparison checks the order as well and
  // doesn't look into subfolders.
  static std::vector<std::string> names(const ETreeItem* parent) {
    std::vector<std::string> out;
    for (ETreeItem* c = ptGetFirstChildItem(parent); c; c = ptGetNextSiblingItem(c)) out.push_back(c->GetName());
    return out;
  }
  // Null both when nothing is active and when the active item is of another type; tests check it
  // before they use the dataset.
  static ETreeItemMatSet* activeSet() { return dynamic_cast<ETreeItemMatSet*>(ptGetActiveMaterialSetItem()); }
};

TEST_F(MaterialSetsTest, TheDefaultSetHoldsTheCellsAndIsOnlyRefreshedLater) {
  std::string name;
  // The first call makes the folder and the set from the cells. The later call finds an active set
  // and only copies the cells into it, so the changed 5 shows up and no second "default" appears.
  mlEnsureActiveMaterialSet(&name);
  ETreeItem* folder = ptGet3DGridMatFolder();
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(folder->GetName(), "Material Sets");
  EXPECT_EQ(name, "default");
  ASSERT_NE(activeSet(), nullptr);
  EXPECT_EQ(mlGetMaterialSetIds(*activeSet()->GetDataSet()), (std::vector<int>{1, 1, 2, 3}));

  ge3DGrid().cells[0]->material = 5;
  mlEnsureActiveMaterialSet();
  EXPECT_EQ(names(folder), (std::vector<std::string>{"default"}));
  EXPECT_EQ(mlGetMaterialSetIds(*activeSet()->GetDataSet()), (std::vector<int>{5, 1, 2, 3}));

  // The statistics work on the ids passed in and not on the cells, so the 5 written above plays no
  // part. Id 1 fills 2 of 4 cells, which is "50.0"; the rows ascend by id.
  const std::vector<MaterialSetRow> rows = mlGetMaterialSetStatistics({1, 1, 2, 3}, ge3DGrid().NumCells());
  ASSERT_EQ(rows.size(), 3u);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int counts[3] = {2, 1, 1};
    const char* shares[3] = {"50.0", "25.0", "25.0"};
    EXPECT_EQ(rows[r].id, static_cast<int>(r) + 1);
    EXPECT_EQ(rows[r].count, counts[r]);
    EXPECT_EQ(rows[r].percentage, shares[r]);
  }
}

TEST_F(MaterialSetsTest, ApplyingASetWritesItsIdsAndMakesUnknownMaterials) {
  ETreeItem* folder = ptCreateMaterialSetFolder();
  ETreeItemMatSet* set = mlNewMaterialSet("wells", {4, 4, 9, 1}, folder);
  ASSERT_NE(set, nullptr);
  // Creating a set leaves the material list alone. The missing material 9 is made only when the
  // set is activated, which is why this check has to come before the activation.
  ASSERT_EQ(mlFindMaterialById(9), nullptr);
  ptActivateMaterialSet(set);
  EXPECT_EQ(mlGetCellMaterials(), (std::vector<int>{4, 4, 9, 1}));
  EXPECT_NE(mlFindMaterialById(9), nullptr);
  EXPECT_EQ(mlGetDefaultMaterialId(), 9) << "the newest material becomes the default";
  EXPECT_EQ(activeSet(), set);

  // A second set of the same name is renamed; duplicating it copies its own ids, not the cells'.
  ETreeItemMatSet* other = mlNewMaterialSet("wells", {2, 2, 2, 2}, folder);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->GetName(), "wells (2)");
  ETreeItem* copy = other->Duplicate(folder);
  ASSERT_NE(copy, nullptr);
  // A name that already ends in a number is counted on, so the copy of "wells (2)" is "wells (3)"
  // and not "wells (2) (2)".
  EXPECT_EQ(copy->GetName(), "wells (3)");
  EXPECT_EQ(mlGetMaterialSetIds(*static_cast<ETreeItemMatSet*>(copy)->GetDataSet()), (std::vector<int>{2, 2, 2, 2}));
}

TEST_F(MaterialSetsTest, ASimulationHoldsItsRealizationsAndTheirProbabilities) {
  ETreeItem* folder = ptCreateMaterialSetFolder();
  ETreeItem* sim = mlNewMaterialSetSim("run", {{1, 2, 2, 3}, {1, 3, 2, 3}, {1, 2, 2, 2}, {1, 3, 2, 3}}, folder, true);
  ASSERT_NE(sim, nullptr);
  EXPECT_EQ(names(sim), (std::vector<std::string>{"run 1", "run 2", "run 3", "run 4"}));
  // The simulation item itself isn't a set; its first realization becomes the active one and fills
  // the cells.
  EXPECT_EQ(activeSet(), ptGetFirstChildItem(sim));
  EXPECT_EQ(mlGetCellMaterials(), (std::vector<int>{1, 2, 2, 3}));

  ETreeItem* probabilities = ptFindDescendantByNameAndKind(ptGetModuleRoot(MK_GRID3D), "run Prob", TI_FOLDER);
  ASSERT_NE(probabilities, nullptr);
  const std::vector<std::string> materialNames = names(probabilities);
  ASSERT_EQ(materialNames.size(), 3u) << "one dataset per id 1, 2, 3";
  std::vector<std::vector<float>> shares;
  // The datasets are read in list order, which the expectations below take to be the order of the
  // ids.
  for (functionrec* d = ge3DGrid().scalarData.head(); d; d = d->next.get()) {
    std::vector<float> values;
    std::vector<unsigned char> active;
    ASSERT_TRUE(d->GetScalarValues(0, values, active));
    shares.push_back(values);
  }
  ASSERT_EQ(shares.size(), 3u);
  EXPECT_EQ(shares[0], (std::vector<float>{1.0f, 0.0f, 0.0f, 0.0f}));
  // Each value is the share of realizations that give the cell this id. For id 2 the second cell
  // has it in two of four, 0.5, and the fourth only in the third realization, 0.25. Quarters are
  // exact in a float, so the vectors can be compared with ==.
  EXPECT_EQ(shares[1], (std::vector<float>{0.0f, 0.5f, 1.0f, 0.25f}));
  EXPECT_EQ(shares[2], (std::vector<float>{0.0f, 0.5f, 0.0f, 0.75f}));
}

// The copy of an inactive set becomes the active set: the cells take its ids, so that refreshing the
// active set from the cells keeps them.
TEST_F(MaterialSetsTest, ADuplicateBecomesActiveWithItsIdsInTheCells) {
  // Makes "default" the active set, so that "wells" is inactive when it is duplicated.
  mlEnsureActiveMaterialSet();
  ETreeItem* folder = ptGet3DGridMatFolder();
  ETreeItemMatSet* wells = mlNewMaterialSet("wells", {5, 5, 6, 6}, folder);
  ASSERT_NE(wells, nullptr);
  auto* copy = dynamic_cast<ETreeItemMatSet*>(wells->Duplicate(folder));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(activeSet(), copy);
  EXPECT_EQ(mlGetCellMaterials(), (std::vector<int>{5, 5, 6, 6}));
  // This refresh copies the cells into the active set. Had the cells kept 1, 1, 2, 3, the copy
  // would lose its 5, 5, 6, 6 here.
  mlEnsureActiveMaterialSet();
  EXPECT_EQ(mlGetMaterialSetIds(*copy->GetDataSet()), (std::vector<int>{5, 5, 6, 6}));
}

// A folder the user made below the material sets holds sets too: its sets' datasets stay in the list of
// the material-set folder above it, and duplicating one there makes its copy beside it.
TEST_F(MaterialSetsTest, ASetInAUserFolderIsDuplicatedThere) {
  mlEnsureActiveMaterialSet();
  auto* folder = dynamic_cast<ETreeItemMatFolder*>(ptGet3DGridMatFolder());
  ASSERT_NE(folder, nullptr);
  ETreeItem* zones = ptNewFolder(folder, false);
  ASSERT_NE(zones, nullptr);
  ETreeItemMatSet* wells = mlNewMaterialSet("wells", {5, 5, 6, 6}, zones);
  ASSERT_NE(wells, nullptr);
  EXPECT_EQ(ptGetParentItem(wells), zones);
  // The place in the tree and the owner of the dataset differ: the item hangs below the user's
  // folder, its dataset is owned by the material-set folder.
  EXPECT_EQ(wells->GetOwnerList(), &folder->GetDataSets());

  auto* copy = dynamic_cast<ETreeItemMatSet*>(wells->Duplicate(zones));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(ptGetParentItem(copy), zones);
  EXPECT_EQ(copy->GetName(), "wells (2)");
  EXPECT_EQ(activeSet(), copy);
  EXPECT_EQ(mlGetCellMaterials(), (std::vector<int>{5, 5, 6, 6}));
  EXPECT_EQ(folder->GetDataSets().count(), 3) << "default, wells and its copy";
}

TEST_F(MaterialSetsTest, DeletingTheSetsAppliesTheDefaultSetFirst) {
  // The default set has to take the cells' ids before the simulation writes its sevens, as it is
  // the only record of 1, 1, 2, 3 by then.
  mlEnsureActiveMaterialSet();
  mlNewMaterialSetSim("run", {{7, 7, 7, 7}}, ptGet3DGridMatFolder(), false);
  EXPECT_EQ(mlGetCellMaterials(), (std::vector<int>{7, 7, 7, 7}));
  mlDeleteMaterialSets();
  EXPECT_EQ(ptGet3DGridMatFolder(), nullptr);
  // Deleting the folder alone would leave the sevens of the removed realization in the cells.
  EXPECT_EQ(mlGetCellMaterials(), (std::vector<int>{1, 1, 2, 3}));
}

// With a Modflow simulation present at least one set has to remain. The default set may go only
// when a realization stands beside it, and the folder may not go at all, since it would take every
// set with it.
TEST_F(MaterialSetsTest, AModflowSimulationKeepsTheFolderAndItsLastSet) {
  const struct {
    const char* what;
    bool modflow, simulation;
    bool setGoes, folderGoes;
  } cases[] = {
      {"no simulation, one set", false, false, true, true},
      {"a simulation, one set", true, false, false, false},
      {"a simulation, a set beside a realization", true, true, true, false},
  };
  for (const auto& c : cases) {
    // The first hook is asked whether a simulation exists. It holds the case by reference, so it
    // must not be called once the cases are gone.
    fdiSetGridModelHooks(GridModel::Modflow, {[&c] { return c.modflow; }, [] {}});
    mlEnsureActiveMaterialSet();
    ETreeItem* folder = ptGet3DGridMatFolder();
    ASSERT_NE(folder, nullptr) << c.what;
    if (c.simulation) {
      ETreeItem* sim = mlNewMaterialSetSim("run", {{1, 1, 2, 3}}, folder, false);
      ASSERT_NE(sim, nullptr) << c.what;
      // The simulation folder can go even now, because the default set would remain.
      EXPECT_TRUE(sim->CanDelete()) << c.what;
    }
    EXPECT_EQ(ptGetDefaultMaterialSet()->CanDelete(), c.setGoes) << c.what;
    EXPECT_EQ(folder->CanDelete(), c.folderGoes) << c.what;
    // The hooks are emptied before the sets are deleted, so that the next case starts with no
    // simulation and no folder.
    fdiSetGridModelHooks(GridModel::Modflow, {});
    mlDeleteMaterialSets();
  }
}

TEST_F(MaterialSetsTest, NewMaterialSetNeedsAnActiveDatasetWithValues) {
  EXPECT_EQ(mlNewMaterialSetFromActiveDataset(), nullptr);
  // The refused call must not leave an empty folder behind.
  EXPECT_EQ(ptGet3DGridMatFolder(), nullptr);
}

}  // namespace

// After a read, "default1" takes the place of "default" and the active set stays active; a set whose
// name holds a blank stays where it is.
TEST_F(MaterialSetsTest, OrganisingPutsDefault1InPlaceOfDefaultAndMovesNothingByItsName) {
  ETreeItem* folder = ptCreateMaterialSetFolder();
  ASSERT_NE(mlNewMaterialSet("default", {1, 1, 1, 1}, folder), nullptr);
  ASSERT_NE(mlNewMaterialSet("default1", {2, 2, 3, 3}, folder), nullptr);
  // The name has the form "<simulation> <n>" on purpose: without the argument for an older
  // project, such a set is not grouped.
  ETreeItemMatSet* wells = mlNewMaterialSet("wells 2", {3, 2, 1, 1}, folder);
  ASSERT_NE(wells, nullptr);
  ptActivateMaterialSet(wells);

  mlOrganizeMaterialSets();
  EXPECT_EQ(names(folder), (std::vector<std::string>{"default", "wells 2"}));
  auto* standard = dynamic_cast<ETreeItemMatSet*>(ptGetFirstChildItem(folder));
  ASSERT_NE(standard, nullptr);
  // The ids tell the two apart: 2, 2, 3, 3 belonged to "default1", so it was that set which took
  // the name and the first place, and the old ones are gone.
  EXPECT_EQ(mlGetMaterialSetIds(*standard->GetDataSet()), (std::vector<int>{2, 2, 3, 3}));
  EXPECT_EQ(activeSet(), wells);
  // Replacing the default set must not activate it, or the cells would now hold 2, 2, 3, 3.
  EXPECT_EQ(mlGetCellMaterials(), (std::vector<int>{3, 2, 1, 1}));
}

// An older project kept a simulation's sets "<simulation> <n>" in the folder's own list: each run of
// them moves into a simulation folder of that name, in order; other names and the default stay.
TEST_F(MaterialSetsTest, OrganisingAnOlderProjectGroupsNumberedSetsIntoSimulations) {
  ETreeItem* folder = ptCreateMaterialSetFolder();
  // "Zone A" stands between the two runs to show that they needn't be neighbours. "wells (2)" ends
  // in a bracket and not in a plain number, "default 3" is kept out by its name, and "other 1"
  // shows that a single set is enough for a simulation.
  for (const char* name : {"default", "run 1", "Zone A", "run 2", "wells (2)", "other 1", "default 3"})
    ASSERT_NE(mlNewMaterialSet(name, {1, 1, 2, 3}, folder), nullptr) << name;
  ETreeItem* second = ptFindDescendantOfKindNamed(folder, TI_3DGRIDMATSET, "run 2", true);
  ASSERT_NE(second, nullptr);
  ptActivateMaterialSet(second);

  mlOrganizeMaterialSets(true);
  // The sets that stay keep their order, and the new simulation folders follow in the order in
  // which their first sets appeared.
  EXPECT_EQ(names(folder), (std::vector<std::string>{"default", "Zone A", "wells (2)", "default 3", "run", "other"}));
  std::vector<ETreeItem*> simulations;
  ptGetMaterialSetSimItems(simulations);
  ASSERT_EQ(simulations.size(), 2u);
  EXPECT_EQ(names(simulations[0]), (std::vector<std::string>{"run 1", "run 2"}));
  EXPECT_EQ(names(simulations[1]), (std::vector<std::string>{"other 1"}));
  // The same pointer is still active, so the sets are moved and not made anew; pointers to them
  // stay valid across the call.
  EXPECT_EQ(ptGetActiveMaterialSetItem(), second);
}
