/*
 * The tests follow solution folders through their life in the project tree: creation, replacement
 * by name, naming by model, the properties sheet, saving and reading back, and activation by a
 * click. fnNewSolution replaces an earlier folder of the same name, while fnAddSolution puts a
 * second one beside it. The tree and the dataset services are global, so the tests reset what they
 * change. The later fixtures add the grid's dataset lists, which the tree file and activation
 * tests need.
 */
#include <gtest/gtest.h>
#include <hdf5.h>
#include <unistd.h>

#include <filesystem>

#include "DataSetItemsFixture.h"

#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tree/FolderItems.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeFile.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "platform/RecordingUserInterface.h"

namespace {

class SolutionFolderTest : public ::testing::Test {
 protected:
  // The tree outlives a single test, so it is emptied both before and after; folders left by
  // another test would otherwise show up in the child lists compared here.
  void SetUp() override { ptResetTree(); }
  void TearDown() override { ptResetTree(); }

  // Only direct children are listed, in sibling order, so the comparisons check order as well as
  // presence.
  static std::vector<std::string> childNames(const ETreeItem* parent) {
    std::vector<std::string> names;
    for (ETreeItem* c = ptGetFirstChildItem(parent); c; c = ptGetNextSiblingItem(c)) names.push_back(c->GetName());
    return names;
  }
  RecordingUserInterface ui;
};

TEST_F(SolutionFolderTest, ReadingASolutionAgainReplacesItsFolder) {
  ETreeItemSolution* first = fnNewSolution(nullptr, MK_GRID3D, "/runs/site.mfs", SOLUTION_MODFLOW);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetName(), "site (MODFLOW)");
  ETreeItem* root = ptGetModuleRoot(MK_GRID3D);
  ASSERT_EQ(ptGetParentItem(first), root);
  // A folder of the same name deeper down, inside a user folder, is replaced too.
  ETreeItem* folder = ptNewFolder(root, false);
  // The file name is cut out of a path with backslashes too, so this folder gets the name \"site
  // (MODFLOW)\" again. The one directly under the root goes away, although the new one is made
  // under another parent; first must not be used from here on.
  ASSERT_NE(fnNewSolution(folder, MK_GRID3D, "C:\\runs\\site.mfs", SOLUTION_MODFLOW), nullptr);
  EXPECT_EQ(childNames(root), std::vector<std::string>{"New Folder"});
  EXPECT_EQ(childNames(folder), std::vector<std::string>{"site (MODFLOW)"});

  // Without a parent the folder goes under the module's root, and the search for one to replace
  // reaches down into the user folder, which is left empty.
  ETreeItemSolution* again = fnNewSolution(nullptr, MK_GRID3D, "/runs/site.mfs", SOLUTION_MODFLOW);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(childNames(folder).empty());
  // The stem is the same but the model is part of the name, so \"site (MT3DMS)\" replaces nothing.
  ETreeItemSolution* transport = fnNewSolution(nullptr, MK_GRID3D, "/runs/site.ucn", SOLUTION_MT3DMS);
  EXPECT_EQ(childNames(root), (std::vector<std::string>{"New Folder", "site (MODFLOW)", "site (MT3DMS)"}));
  EXPECT_EQ(fnFindSolutionFolder(root, "site (MT3DMS)", SOLUTION_MT3DMS), transport);
  // A matching name is not enough: the lookup also compares the model type.
  EXPECT_EQ(fnFindSolutionFolder(root, "site (MT3DMS)", SOLUTION_MODFLOW), nullptr);
  EXPECT_EQ(again->GetSolution()->filePath, "/runs/site.mfs");
  EXPECT_EQ(again->GetObjectId(), SOLUTION_MODFLOW);
}

TEST_F(SolutionFolderTest, AStochasticFolderOfTheSameNameIsReplacedWhateverItsModel) {
  ETreeItem* root = ptGetOrCreateRootItem(ptGetRootIndex(MK_GRID3D));
  ETreeItem* runs = ptInsertItem(root, std::make_unique<ETreeItemSTOFolder>(), false, nullptr);
  ASSERT_NE(runs, nullptr);
  // The stochastic folder gets exactly the name that the next solution will have, as the name is
  // what makes the two collide. The child's kind checked at the end shows which of them is left.
  ptRenameItem(runs, "site (MODFLOW)");
  fnNewSolution(root, MK_GRID3D, "site.mfs", SOLUTION_MODFLOW);
  EXPECT_EQ(childNames(root), std::vector<std::string>{"site (MODFLOW)"});
  EXPECT_EQ(ptGetFirstChildItem(root)->GetKind(), TI_SOLUTION);
}

TEST(SolutionModelsTest, NamesSuffixesAndTags) {
  EXPECT_EQ(fnGetSolutionFolderName("C:\\runs\\site.mfs", SOLUTION_MODFLOW, true), "site (MODFLOW)(STO)");
  // Model 10 adds no model name in brackets, yet the blank after the stem stays.
  EXPECT_EQ(fnGetSolutionFolderName("site.dat", 10, false), "site ");
  EXPECT_EQ(fnGetModelName(10), "OTHER");
  // The names do not all lead back to their number: 10 gives \"OTHER\", but \"OTHER\" gives 0.
  EXPECT_EQ(fnGetModelTypeFromName("OTHER"), 0);
  EXPECT_EQ(fnGetModelTypeFromName("SEEP2D"), SOLUTION_SEEP2D);
  EXPECT_EQ(fnGetModelTypeTag(SOLUTION_FEMWATER), "FEMWSOL");
  EXPECT_EQ(fnGetModelTypeTag(2), "");
  EXPECT_EQ(fnGetSolutionModelFromModelCode(6), SOLUTION_SEEP2D);
  EXPECT_EQ(fnGetSolutionModelFromModelCode(1), 2);
  EXPECT_EQ(fnGetSolutionModelFromModelCode(42), 12);
}

TEST(SolutionModelsTest, PropertiesOnlyForModflowWithTenStatistics) {
  auto modflow = std::make_unique<solutionrec>();
  modflow->modelType = SOLUTION_MODFLOW;
  modflow->sswr = 12.5;
  // The folder takes ownership of the record, so modflow is null after this line and the
  // statistics are read through GetSolution().
  ETreeItemSolution folder(std::move(modflow));
  std::vector<int> hidden;
  // The call reports the commands to hide, so an empty list means that the properties command is
  // available.
  folder.GetMainMenuCommands(hidden, 1);
  EXPECT_TRUE(hidden.empty());
  std::vector<std::pair<std::string, double>> rows;
  folder.GetSolution()->GetStatistics(rows);
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0].first, "Mean Residual (Head)");
  // The last of the ten rows carries sswr, set to 12.5 above.
  EXPECT_EQ(rows[9].second, 12.5);

  auto seep = std::make_unique<solutionrec>();
  seep->modelType = SOLUTION_SEEP2D;
  ETreeItemSolution seepFolder(std::move(seep));
  seepFolder.GetMainMenuCommands(hidden, 1);
  EXPECT_EQ(hidden, std::vector<int>{COMMAND_SOLUTION_PROPERTIES});

  // The sheet shows the statistics of a MODFLOW folder only; OK marks the project modified.
  struct Case {
    // The answer of ShowProperties follows the sheet's: true only if the sheet was shown and
    // closed with OK. A folder of another model returns false without calling showStatistics.
    ETreeItemSolution* folder;
    bool ok;
    bool shown, answer, modified;
  };
  const Case cases[] = {{&folder, true, true, true, true},
                        {&folder, false, true, false, false},
                        {&seepFolder, true, false, false, false}};
  for (const Case& c : cases) {
    std::vector<std::string> shown;
    bool modified = false;
    DataSetItemServices services;
    // The callbacks hold references to shown, modified and c, which live for one pass of the loop.
    // Each pass therefore installs its own services, and the empty services set after the loop
    // keep later code from calling into dead variables.
    services.showStatistics = [&](const std::vector<std::pair<std::string, double>>& sheet, const std::string& title) {
      shown.push_back(title + ": " + sheet.front().first + " .. " + sheet.back().first);
      return c.ok;
    };
    services.setProjectModified = [&modified] { modified = true; };
    fnSetDataSetItemServices(services);
    EXPECT_EQ(c.folder->ShowProperties(), c.answer);
    EXPECT_EQ(shown.empty(), !c.shown);
    // Without this guard front() would be called on an empty vector in the SEEP2D case.
    if (c.shown) {
      EXPECT_EQ(shown.front(), "Properties: Mean Residual (Head) .. Sum of Squared Weighted Residual (Head+Flow)");
    }
    EXPECT_EQ(modified, c.modified);
  }
  fnSetDataSetItemServices({});
}

}  // namespace

namespace {

class SolutionTreeFileTest : public DataSetItemsFixture {};

// A solution reader's datasets carry no id; reading the saved tree again places each by its name in
// its folder, whatever order the reader made them in, and renames none of them.
TEST_F(SolutionTreeFileTest, ASolutionReadersDatasetsKeepTheirNamesInTheirFolder) {
  // This stands in for a solution reader: it makes the folder and then its datasets in the order
  // of names, so a second call with the names reversed imitates a reader that works in another
  // order.
  const auto readSolution = [this](const std::vector<std::string>& names) {
    ETreeItemSolution* folder = fnAddSolution(root, MK_GRID3D, "/runs/site.fws", SOLUTION_FEMWATER);
    for (const std::string& name : names) scalar(name, folder)->dataCode = 12;
    return folder;
  };
  readSolution({"pressure head", "total_head"});
  // The process id in the name keeps test processes running at the same time from writing to one
  // file.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("solution-tree-" + std::to_string(::getpid()) + ".h5");
  const hid_t file = H5Fcreate(path.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT);
  ptWriteTreeHdf5(file, 1);
  // Both the tree and the scalar list are emptied, as when a project is opened afresh. The
  // fixture's root belonged to the old tree, so it must be fetched again before the reader makes
  // its folder.
  ptResetTree();
  fnDeleteFunctionList(grid.scalars);
  root = ptGetOrCreateRootItem(ptGetRootIndex(MK_GRID3D));
  ETreeItemSolution* folder = readSolution({"total_head", "pressure head"});
  // The solution is read before the saved tree, because the tree file can only place datasets that
  // already exist. The file is still open from the write above and is closed after this read.
  EXPECT_TRUE(ptReadTreeHdf5(file));
  H5Fclose(file);
  std::filesystem::remove(path);
  std::vector<std::string> names;
  for (ETreeItem* c = ptGetFirstChildItem(folder); c; c = ptGetNextSiblingItem(c)) names.push_back(c->GetName());
  // This is the order that was saved, not the order of the second reading, and neither name has
  // been altered to make it unique.
  EXPECT_EQ(names, (std::vector<std::string>{"pressure head", "total_head"}));
}

TEST_F(SolutionTreeFileTest, AnAddedSolutionStandsBesideOneOfTheSameName) {
  fnAddSolution(root, MK_GRID3D, "/runs/site.fws", SOLUTION_FEMWATER);
  fnAddSolution(root, MK_GRID3D, "/runs/site.fws", SOLUTION_FEMWATER);
  std::vector<ETreeItem*> folders;
  ptFindItemsOfKind(root, TI_SOLUTION, folders);
  EXPECT_EQ(folders.size(), 2u);
}

}  // namespace

namespace {

class SolutionFolderActivationTest : public DataSetItemsFixture {};

// Clicking another run's folder keeps showing the same quantity at the same (or nearest) time; a folder of
// another model, or without a match, shows its remembered or first scalar dataset.
TEST_F(SolutionFolderActivationTest, TheFolderActivatesTheCounterpartOfTheActiveDataset) {
  // Each time gets a step with the same three values, as only names, data codes and times matter
  // here. Of the datasets only Head gets code 8; the others get 0.
  const auto run = [this](const std::string& file, int model, const std::vector<std::string>& names,
                          const std::vector<double>& times) {
    ETreeItemSolution* folder = fnAddSolution(root, MK_GRID3D, file, model);
    for (const std::string& name : names) {
      std::vector<std::vector<float>> steps(times.size(), std::vector<float>{1, 2, 3});
      functionrec* d = scalar(name, folder, steps, nullptr, times);
      d->dataCode = name == "Head" ? 8 : 0;
    }
    return folder;
  };
  ETreeItemSolution* first = run("/runs/a.mfs", SOLUTION_MODFLOW, {"Head", "Drawdown"}, {0, 10, 20});
  ETreeItemSolution* second = run("/runs/b.mfs", SOLUTION_MODFLOW, {"Head", "Drawdown"}, {0, 20});
  ETreeItemSolution* headsOnly = run("/runs/c.mfs", SOLUTION_MODFLOW, {"Budget", "Head"}, {0, 20});
  ETreeItemSolution* transport = run("/runs/a.ucn", SOLUTION_MT3DMS, {"conc", "sorbed"}, {0, 20});
  ETreeItemSolution* otherTimes = run("/runs/d.mfs", SOLUTION_MODFLOW, {"Head"}, {0, 12, 30});
  const auto dataset = [](const ETreeItem* folder, const std::string& name) {
    for (ETreeItemFunc* n : fnGetSolutionFunctions(folder))
      if (n->GetName() == name) return n->GetDataSet();
    // The cast gives both returns the same type, which a lambda without a declared return type
    // needs.
    return static_cast<functionrec*>(nullptr);
  };
  functionrec* start = dataset(first, "Drawdown");
  // Step 2 of the first run is time 20, the time the first click has to carry over.
  start->SetCurrentTimestep(2);
  node(start)->MakeActive();
  ASSERT_EQ(grid.scalars.GetActive(false), start);

  struct Case {
    ETreeItemSolution* clicked;
    const char* active;
    int step;
  };
  // The cases form a chain: each click starts from the dataset and step that the one before left
  // active, so reordering them changes the expected results. For the nearest time, 20 is 8 away
  // from 12 and 10 away from 30, which gives step 1.
  const Case cases[] = {
      {second, "Drawdown", 1},   // same name, step of time 20
      {headsOnly, "Head", 1},    // no Drawdown: the model's match (heads)
      {first, "Head", 2},        // back to the first run: its heads at time 20
      {otherTimes, "Head", 1},   // no step at time 20: the nearest one, 12
      {transport, "sorbed", 0},  // another model: the folder's remembered dataset (the last one read)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clicked->GetName());
    c.clicked->MakeActive();
    functionrec* active = grid.scalars.GetActive(false);
    ASSERT_EQ(active, dataset(c.clicked, c.active));
    EXPECT_EQ(active->GetCurrentTimestep(), c.step);
  }
}

}  // namespace
