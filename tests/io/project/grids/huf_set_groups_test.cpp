// The HUF sets and the zone budget ids in the 3D grid group of the project file: written with the
// project, read back into the tree and the simulation.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "io/project/GroupItems.h"
#include "io/project/grids/GridGroups.h"
#include "io/project/grids/HufSetGroups.h"
#include "io/project/grids/ModflowGridGroup.h"
#include "io/project/groups/ModelFiles.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "models/modflow/griddata/HufUnits.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/ModflowModelInstall.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/modflow/tree/HufRealizationSets.h"
#include "models/modflow/tree/HufSets.h"
#include "models/modflow/tree/ZoneBudgetIds.h"
#include "support/ProjectRoundTrip.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQFileRegistry.h"
#include "zopa/ZopaFile.h"

namespace {

// Saves a project holding HUF sets or zone budget ids and checks both the groups in the saved file
// and the state rebuilt from them. model() builds the grid, simulation and HUF units, the
// inherited save() writes them, and readSets() or mfReadZoneBudgetIds() loads them over state the
// test has altered first, so a read that did nothing would show. hasItem() looks straight into the
// file by path. The install hooks must have run before a save, and model() must have succeeded
// before huf is used.
class HufSetGroupsTest : public ProjectRoundTripTest {
 protected:
  HufSetGroupsTest() : ProjectRoundTripTest("hufsets") {}
  void dropObjects() override {
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
  void installObjects() override {
    daInstallProjectGroups();
    daInstallGridProjectGroups();
    mfInstallModflowModel();
    mfInstallZoneBudgetIds();
    // The MODFLOW model gets an empty file writer, so saving writes the project file without
    // calling on the model's own files.
    daSetModelFileWriter(MK_MODFLOW, {});
  }
  // A HUF simulation on a 3 x 2 x 1 grid with two units.
  void model() {
    gridcreaterec p;
    p.numCellsX = 3, p.numCellsY = 2, p.numCellsZ = 1, p.lengthX = 30.0, p.lengthY = 20.0, p.lengthZ = 10.0;
    ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
    ASSERT_TRUE(mfNewSimulation());
    mfSimulation()->usesLpf = false;
    mfSimulation()->usesHuf = true;
    huf = mfNewHUFData(1);
    for (int material : {2, 5}) {
      mfhufunitrec& unit = mfAppendHufUnit(*huf, material);
      // Material 2 gives top 20 and thickness 2 in all six cells, material 5 gives 50 and 5. These
      // numbers identify the second unit after the read.
      unit.arrays[kHufTop] = {3, 2, std::vector<double>(6, 10.0 * material)};
      unit.arrays[kHufThickness] = {3, 2, std::vector<double>(6, material)};
    }
    // Messages from building the model are dropped, so what a test finds afterwards comes from its
    // own steps.
    ui.messages.clear();
  }
  static std::vector<std::string> names(const ETreeItem* parent) {
    std::vector<std::string> list;
    for (ETreeItem* c = ptGetFirstChildItem(parent); c; c = ptGetNextSiblingItem(c)) list.push_back(c->GetName());
    return list;
  }
  bool hasItem(const char* path) {
    hid_t file = -1;
    xfOpenFile(this->path("huf.gpr").c_str(), true, &file);
    const bool has = daiHasItem(file, path);
    H5Fclose(file);
    return has;
  }
  // The sets of the saved project read back into the tree, the simulation still there.
  // The file is opened through the registry, as the project reader does: the datasets read their
  // values through it later.
  bool readSets() {
    // The file stays open in the registry when this returns; only the module group is released. A
    // test that saves to the same path again has to call zqCloseAllFiles() first.
    hid_t file = -1;
    if (zqOpenFile(path("huf.gpr"), &file, true) < 0) return false;
    const H5Handle module = h5OpenGroup(file, "3DGridModule");
    return module.valid() && hufReadProjectSets(module.get());
  }

  // Set by model() and not freed by the fixture. Tests change the simulation's units through it.
  mfhufrec* huf = nullptr;
};

TEST_F(HufSetGroupsTest, SetsGoIntoHufSetsAndComeBackWithTheActiveOneLoaded) {
  ASSERT_NO_FATAL_FAILURE(model());
  mfBuildHufUnitDatasets();
  ETreeItem* folder = ptGetHufDataFolder();
  ETreeItem* run = mfNewHufSimItem("Run", folder);
  ASSERT_TRUE(mfBuildHufSetFromRealization(1, run));
  // The first set was built with materials 2 and 5, so this one differs from it in a single
  // number: 2 and 8. Tops and thicknesses stay as they were.
  huf->units[1].materialId = 8;  // the second realisation's units
  ASSERT_TRUE(mfBuildHufSetFromRealization(2, run));
  mfNewHufSimItem("Empty", folder);
  ETreeItem* two = ptGetNextSiblingItem(ptGetFirstChildItem(run));
  // The second set is made active, not the first, so a reader that just picked the first set of a
  // simulation would fail below.
  two->MakeActive();
  ASSERT_EQ(ptGetActiveHufData(nullptr), two);
  ASSERT_TRUE(save(path("huf.gpr")));
  EXPECT_TRUE(hasItem("3DGridModule/3DGrid/HUF Sets/default/default 1 1 5"));
  EXPECT_FALSE(hasItem("3DGridModule/3DGrid/HUF Sets/default/Active"));
  EXPECT_FALSE(hasItem("3DGridModule/3DGrid/HUF Sets/Run/Run 1/Active"));
  EXPECT_TRUE(hasItem("3DGridModule/3DGrid/HUF Sets/Run/Run 2/Active"));
  EXPECT_TRUE(hasItem("3DGridModule/3DGrid/HUF Sets/Empty"));  // a simulation without sets

  // With no units left in the simulation, those found after the read can only have been loaded
  // from the active set.
  huf->units.clear();
  ASSERT_TRUE(readSets());
  folder = ptGetHufDataFolder();
  ASSERT_NE(folder, nullptr);
  // "Run" was made before "Empty", yet the read gives the folders in name order.
  EXPECT_EQ(names(folder), (std::vector<std::string>{"default", "Empty", "Run"}));
  // "Run" is the third child, hence two steps along the siblings from the first.
  ETreeItem* readRun = ptGetNextSiblingItem(ptGetNextSiblingItem(ptGetFirstChildItem(folder)));
  EXPECT_EQ(names(readRun), (std::vector<std::string>{"Run 1", "Run 2"}));
  const ETreeItem* active = ptGetActiveHufData(nullptr);
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->GetName(), "Run 2");
  ASSERT_EQ(huf->units.size(), 2u);
  // Material 8 belongs to "Run 2" alone; 5 here would mean that "Run 1" had been loaded.
  EXPECT_EQ(huf->units[1].materialId, 8);
  // Only the material id was changed between the two sets, so the arrays still carry the values
  // made for material 5: 10 * 5 and 5.
  EXPECT_EQ(huf->units[1].arrays[kHufTop].values, std::vector<double>(6, 50.0));
  EXPECT_EQ(huf->units[1].arrays[kHufThickness].values, std::vector<double>(6, 5.0));

  // A project whose only set is the default one has no active set.
  ETreeItem* dropped = readRun;
  // "Run" held the active set. Once it is gone, only "default" and the simulation without sets
  // remain.
  ptDeleteItemAndObject(dropped, false);
  // readSets() left the file open in the registry, and the next save writes to the same path.
  zqCloseAllFiles();
  ASSERT_TRUE(save(path("huf.gpr")));
  ASSERT_TRUE(readSets());
  EXPECT_EQ(ptGetActiveHufData(nullptr), nullptr);
}

// Sets whose datasets do not fit the grid's layer are refused with a message; the folder stays.
TEST_F(HufSetGroupsTest, SetsOfAnotherGridAreRefused) {
  ASSERT_NO_FATAL_FAILURE(model());
  mfBuildHufUnitDatasets();
  ASSERT_TRUE(save(path("huf.gpr")));
  zqCloseAllFiles();
  // The simulation goes before the grid, the same order as in dropObjects().
  mfDeleteSimulation(true);
  daDelete3DGridData(0);
  gridcreaterec p;
  // A layer now has 4 * 2 = 8 cells, while the saved datasets hold 3 * 2 = 6 values.
  p.numCellsX = 4, p.numCellsY = 2, p.numCellsZ = 1, p.lengthX = 40.0, p.lengthY = 20.0, p.lengthZ = 10.0;
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  // The folder's address is kept to show that a refused read leaves this very item in place and
  // does not replace it with a new one.
  ETreeItem* before = ptNewHufDataFolder();
  ui.messages.clear();
  EXPECT_FALSE(readSets());
  EXPECT_EQ(ptGetHufDataFolder(), before);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Could not read HUF set data.");
}

TEST_F(HufSetGroupsTest, ZoneBudgetIdsReadBackOnlyFromADatasetOfTheGrid) {
  ASSERT_NO_FATAL_FAILURE(model());
  mfEnsureZoneBudgetIds();
  std::vector<int> ids(6);
  // The six cells get ids 3 to 8, all different, so a shifted or reordered read would be noticed.
  std::iota(ids.begin(), ids.end(), 3);
  mfSetZoneBudgetIds(ids);
  ASSERT_TRUE(save(path("huf.gpr")));
  // The ids in memory are set to 1 after the save. The failed reads must leave these ones alone,
  // and the good read must bring 3 to 8 back.
  mfSetZoneBudgetIds(std::vector<int>(6, 1));

  const std::string empty = path("empty.h5");
  {
    const H5Handle h5(H5Fcreate(empty.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT), H5Fclose);
    EXPECT_FALSE(mfReadZoneBudgetIds(h5.get(), empty));  // no "3DGrid": the ids stay
    const H5Handle grid(H5Gcreate2(h5.get(), "3DGrid", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT), H5Gclose);
    // The grid group now exists but holds no zone budget dataset, which is refused as well.
    EXPECT_FALSE(mfReadZoneBudgetIds(h5.get(), empty));
  }
  std::vector<int> read;
  ASSERT_TRUE(mfGetZoneBudgetIds(read));
  EXPECT_EQ(read, std::vector<int>(6, 1));

  hid_t file = -1;
  xfOpenFile(path("huf.gpr").c_str(), true, &file);
  {
    // The inner block releases the group before H5Fclose, because HDF5 keeps a file open as long
    // as an object in it is still held.
    const H5Handle module = h5OpenGroup(file, "3DGridModule");
    EXPECT_TRUE(mfReadZoneBudgetIds(module.get(), path("huf.gpr")));
  }
  H5Fclose(file);
  ASSERT_TRUE(mfGetZoneBudgetIds(read));
  EXPECT_EQ(read, ids);
}

}  // namespace
