/*
 * These tests ask questions about datasets and flow records by their place under a solution
 * folder, check solutions for invalid values, and list and choose time steps. Every test starts
 * with an empty MODFLOW and an empty MT3DMS folder under the grid's root. What a folder answers
 * depends on its children and on which dataset is active in the grid's scalar and vector lists, so
 * the tests set the active dataset before they ask. Choosing a step changes the datasets, the flow
 * records and the module's display together, and the tests look at all three.
 */
#include <cmath>
#include <filesystem>
#include <limits>

#include "CcfFakes.h"
#include "DataSetItemsFixture.h"
#include "base/io/UniqueFileName.h"
#include "data/DataSetExport.h"
#include "data/tools/SolutionQueries.h"
#include "data/tools/TimeStepList.h"
#include "zopa/ZQFileRegistry.h"

namespace {

class SolutionQueriesTest : public DataSetItemsFixture {
 protected:
  void SetUp() override {
    // The base class has to run first, as it provides the root that both folders are placed under.
    DataSetItemsFixture::SetUp();
    modflow = fnNewSolution(root, MK_GRID3D, "/runs/site.mfs", SOLUTION_MODFLOW);
    transport = fnNewSolution(root, MK_GRID3D, "/runs/site.ucn", SOLUTION_MT3DMS);
  }
  // The node is given the address of a record that the test owns. Tests can thus read
  // record.current directly to see which step a call has chosen.
  ETreeItem* flowNode(ETreeItem* parent, FakeRecord& record) {
    return ptInsertItem(parent, std::make_unique<ETreeItemCcfFunc>(&record, 0), false, nullptr);
  }
  // Step i holds the values i, i + 1 and i + 2, so no two steps are alike.
  static std::vector<std::vector<float>> steps(int n) {
    std::vector<std::vector<float>> values;
    for (int i = 0; i < n; ++i) values.push_back({float(i), float(i + 1), float(i + 2)});
    return values;
  }
  ETreeItemSolution* modflow = nullptr;
  ETreeItemSolution* transport = nullptr;
};

TEST_F(SolutionQueriesTest, QueriesAnswerForDatasetsInsideAndOutsideSolutionFolders) {
  ETreeItem* userFolder = ptNewFolder(modflow, false);
  FakeRecord flowA({0}, 2), flowB({0}, 2);
  // One flow node is added before the datasets of the table and one after them, so the collected
  // records must skip what lies between and still come out in tree order.
  flowNode(modflow, flowA);
  struct Case {
    const char* name;
    functionrec* dataset;
    bool inSolution;
    int model;
  };
  const Case cases[] = {
      {"head in the MODFLOW folder", scalar("head", modflow), true, SOLUTION_MODFLOW},
      {"conc in the MT3DMS folder", scalar("conc", transport), true, SOLUTION_MT3DMS},
      {"in a user folder inside a solution", scalar("nested", userFolder), true, 0},
      {"on the grid itself", scalar("elev", root), false, 0},
      {"without a node", nullptr, false, 0},
  };
  flowNode(modflow, flowB);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fnIsSolutionFunction(c.dataset), c.inSolution);
    EXPECT_EQ(fnGetSolutionModel(c.dataset), c.model);
    EXPECT_EQ(fnIsModflowSolutionFunction(c.dataset), c.model == SOLUTION_MODFLOW);
    EXPECT_EQ(fnIsMt3dSolutionFunction(c.dataset), c.model == SOLUTION_MT3DMS);
  }
  std::vector<ECcfRecord*> records;
  fnGetSolutionCcfFunctions(modflow, records);
  EXPECT_EQ(records, (std::vector<ECcfRecord*>{&flowA, &flowB})) << "in tree order";
  // The vector still holds the two records of the previous call. The size of 2 shows that the call
  // neither adds to it nor empties it.
  fnGetSolutionCcfFunctions(root, records);
  EXPECT_EQ(records.size(), 2u) << "a node that is no solution folder adds nothing";
}

TEST_F(SolutionQueriesTest, AFolderStandsForItsDatasetThatIsActiveInItsList) {
  functionrec* elevation = scalar("elevation", root);
  functionrec* head = scalar("head", modflow);
  grid.scalars.SetActive(elevation);
  EXPECT_EQ(fnGetActiveSolutionDataSet(modflow), nullptr) << "the active dataset lies outside the folder";
  grid.scalars.SetActive(head);
  EXPECT_EQ(fnGetActiveSolutionDataSet(modflow), head);
  EXPECT_EQ(fnGetActiveSolutionDataSet(transport), nullptr) << "a folder without datasets";
  EXPECT_EQ(fnGetActiveSolutionDataSet(node(head)), nullptr) << "not a folder";
  functionrec* flow = vector("flow", transport);
  // The head dataset stays active in the scalar list while flow becomes active in the vector list;
  // each list has its own active dataset.
  grid.vectors.SetActive(flow);
  EXPECT_EQ(fnGetActiveSolutionDataSet(transport), flow) << "a vector dataset counts too";
}

TEST_F(SolutionQueriesTest, CheckingASolutionToldOfTheFirstInvalidDatasetOnly) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  scalar("good", modflow);
  functionrec* bad1 = scalar("bad1", modflow, {{1, nan, 3}});
  functionrec* bad2 = scalar("bad2", ptNewFolder(modflow, false), {{nan, 2, 3}});
  // Both bad datasets are marked unreadable, though only the first is named in the message. A
  // maintainer must not stop the check at the first hit, or bad2 would stay unmarked.
  fniCheckSolutionDataSets(modflow);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("\"bad1\" in solution \"site (MODFLOW)\""), std::string::npos);
  EXPECT_TRUE(bad1->unreadable);
  EXPECT_TRUE(bad2->unreadable) << "datasets at any depth below the folder are checked";
  // The root contains the same bad datasets, so a second message would appear if the check
  // accepted a node that is not a solution.
  fniCheckSolutionDataSets(root);
  EXPECT_EQ(ui.messages.size(), 1u) << "only solution folders are checked";
}

TEST_F(SolutionQueriesTest, ARunChecksTheFoldersItsSolutionMadeInEachOfItsModules) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each run dialog's call: the modules its reader fills, the file it names, the model type.
  struct Case {
    const char* name;
    std::vector<int> modules;
    // The two extensions differ for FEMWATER and SEEP2D, so a folder must be found by the stem of
    // the file and the model, not by the full file name.
    const char* readExtension;  // of the file the reader names its folders after
    const char* runExtension;   // of the file the run dialog passes to the check
    int model;
  };
  const Case cases[] = {
      {"MODFLOW", {MK_GRID3D}, ".mfs", ".mfs", SOLUTION_MODFLOW},
      {"MT3DMS", {MK_GRID3D}, ".dss", ".dss", SOLUTION_MT3DMS},
      {"RT3D", {MK_GRID3D}, ".dss", ".dss", SOLUTION_RT3D},
      {"SEAM3D", {MK_GRID3D}, ".dss", ".dss", SOLUTION_SEAM3D},
      {"UTCHEM", {MK_GRID3D}, ".dss", ".dss", SOLUTION_UTCHEM},
      {"FEMWATER", {MK_MESH3D}, ".phd", ".fws", SOLUTION_FEMWATER},
      {"SEEP2D", {MK_MESH2D}, ".sps", ".s2s", SOLUTION_SEEP2D},
      {"WASH123D", {MK_MESH3D, MK_MESH2D, MK_MESH1D}, ".wss", ".wss", SOLUTION_WASH123D},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    const std::string run = std::string("/runs/") + c.name, readFile = run + c.readExtension;
    std::vector<functionrec*> bad, untouched;
    for (int module : c.modules) {
      // Each module gets its own folder for the run, with the bad dataset one level deeper in a
      // user folder. For WASH123D that makes three bad datasets in three modules.
      ETreeItemSolution* folder = fnNewSolution(nullptr, module, readFile, c.model);
      ASSERT_NE(folder, nullptr);
      scalar("good", folder);
      bad.push_back(scalar("bad", ptNewFolder(folder, false), {{1, nan, 3}}));
      // Same stem, another model; another stem, same model: neither is this run's solution.
      const int otherModel = c.model == SOLUTION_MODFLOW ? SOLUTION_MT3DMS : SOLUTION_MODFLOW;
      // Both neighbours contain an invalid value as well, so a check that reached them would mark
      // them unreadable.
      untouched.push_back(scalar("other model", fnAddSolution(nullptr, module, readFile, otherModel), {{nan}}));
      untouched.push_back(scalar("other run", fnAddSolution(nullptr, module, run + "2.dss", c.model), {{nan}}));
    }
    // The modules are passed in one call, which is what limits the run to a single message;
    // checking them one by one could give one message for each.
    fniCheckRunSolution(c.modules, run + c.runExtension, c.model);
    EXPECT_EQ(ui.messages.size(), 1u) << "one message for all the run's folders";
    for (functionrec* d : bad) EXPECT_TRUE(d->unreadable) << "every folder of the run is checked";
    for (functionrec* d : untouched) EXPECT_FALSE(d->unreadable) << d->GetName();
  }
  ui.messages.clear();
  fniCheckRunSolution({MK_GRID3D}, "/runs/none.mfs", SOLUTION_MODFLOW);
  EXPECT_TRUE(ui.messages.empty()) << "a run that made no folder checks nothing";
}

TEST_F(SolutionQueriesTest, TheTimeStepListShowsAFoldersActiveDatasetAndAFlowNodesSteps) {
  functionrec* head = scalar("head", modflow, steps(3));
  FakeRecord twoSteps({0}, 2), oneStep({0}, 1);
  ETreeItem* flow = flowNode(modflow, twoSteps);
  ETreeItem* steady = flowNode(modflow, oneStep);
  // The current steps of the record and of the dataset are set to different numbers, so the
  // selected entry shows whose step was used.
  twoSteps.current = 1;
  grid.scalars.SetActive(head);
  head->SetCurrentTimestep(2);

  const TimeStepEntries folderList = ptTimeStepEntries({modflow}, false);
  // The labels count from 1, while selected counts from 0: step 2 is the entry \"3.  20.0\".
  EXPECT_EQ(folderList.entries, (std::vector<std::string>{"1.  0.0", "2.  10.0", "3.  20.0"}));
  EXPECT_EQ(folderList.selected, 2);
  const TimeStepEntries flowList = ptTimeStepEntries({flow}, true);
  EXPECT_EQ(flowList.entries, (std::vector<std::string>{"1.  100.0", "2.  200.0"}));
  EXPECT_EQ(flowList.selected, 1);
  EXPECT_FALSE(flowList.datesEnabled);
  EXPECT_TRUE(ptHasTimeSteps(modflow));
  // A single step leaves nothing to choose, so the node counts as having no time steps and its
  // list is empty.
  EXPECT_FALSE(ptHasTimeSteps(steady));
  EXPECT_TRUE(ptTimeStepEntries({steady}, false).entries.empty());
  EXPECT_FALSE(ptHasTimeSteps(transport)) << "no active dataset";
}

// The refresh callback writes here rather than to a local variable, so it refers to nothing that
// ends with the test. The value -1 means that no refresh has come since the last reset.
int refreshedModule = -1;

TEST_F(SolutionQueriesTest, StepNOfOneDatasetOfASolutionIsEveryDatasetsAndTheFlowsStepN) {
  fnAddActiveRefresh([](bool, int moduleKind) {
    refreshedModule = moduleKind;
    return true;
  });
  functionrec* head = scalar("head", modflow, steps(3));
  functionrec* drawdown = scalar("drawdown", modflow, steps(3));
  functionrec* velocity = vector("velocity", modflow, 3);
  functionrec* outside = scalar("outside", root, steps(3));
  functionrec* conc = scalar("conc", transport, steps(3));
  FakeRecord flowRecord({0}, 3);
  ETreeItem* flow = flowNode(modflow, flowRecord);

  // Making the datasets and nodes may already have caused a refresh, so the marker is cleared just
  // before the call under test.
  refreshedModule = -1;
  // Choosing the step on one dataset moves its siblings, the vector dataset and the flow record of
  // the same folder. Datasets at the root or in the MT3DMS folder keep step 0.
  EXPECT_TRUE(ptApplyTimeStep(node(drawdown), 2));
  for (functionrec* d : {head, drawdown, velocity}) EXPECT_EQ(d->GetCurrentTimestep(), 2) << d->GetName();
  EXPECT_EQ(flowRecord.current, 2) << "a MODFLOW solution's flow record follows";
  EXPECT_EQ(outside->GetCurrentTimestep(), 0);
  EXPECT_EQ(conc->GetCurrentTimestep(), 0);
  EXPECT_EQ(refreshedModule, MK_GRID3D);
  EXPECT_FALSE(ptApplyTimeStep(node(drawdown), 2)) << "the active step again changes nothing";
  // Steps count from 0, so with three steps the last one is 2 and 3 is refused.
  EXPECT_FALSE(ptApplyTimeStep(node(drawdown), 3)) << "past the last step";

  // It works in the other direction too: a step chosen on the flow node moves the folder's
  // datasets.
  EXPECT_TRUE(ptApplyTimeStep(flow, 1));
  EXPECT_EQ(flowRecord.current, 1);
  for (functionrec* d : {head, drawdown, velocity}) EXPECT_EQ(d->GetCurrentTimestep(), 1) << d->GetName();

  // The dataset already active: its activation does nothing, yet the module follows the new step.
  node(drawdown)->MakeActive();
  refreshedModule = -1;
  EXPECT_TRUE(ptApplyTimeStep(node(drawdown), 0));
  EXPECT_EQ(refreshedModule, MK_GRID3D);

  // A folder stands for its active dataset.
  grid.scalars.SetActive(conc);
  // The step is applied through the folder, which works only because conc has just been made
  // active in the scalar list.
  EXPECT_TRUE(ptApplyTimeStep(transport, 1));
  EXPECT_EQ(conc->GetCurrentTimestep(), 1);
}

// A save leaves each dataset reading from the project file, its step records read again only when
// asked for; the time-step window still lists its steps and takes the step chosen.
TEST_F(SolutionQueriesTest, TheStepsOfADatasetKeptInItsFileAreListedAndChosen) {
  functionrec* head = scalar("head", root, steps(3));
  const std::string path = ioUniqueFileName(".h5");
  ASSERT_TRUE(fnWriteZopaDatasetFile(path, head, OBJECT_GRID3D, VALUE_KIND_SCALAR));
  const struct {
    const char* what;
    int current;
    int chosen;
  } cases[] = {{"from the first step", 0, 2}, {"from the last step", 2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The dataset is put by hand into the state described above: its records are dropped, while
    // the path and group tell it where to read them again. The assertion below makes sure that
    // setting the step has not loaded them already.
    head->DeleteTimesteps();
    head->loadMode = LOAD_ZOPA_BACKED;
    head->floatValues = true;
    head->SetFilePath(path);
    head->groupPath = "Datasets/head";
    head->SetCurrentTimestep(c.current);
    ASSERT_EQ(head->NumTimestepRecords(), 0) << "the steps wait in the file";

    EXPECT_TRUE(ptHasTimeSteps(node(head)));
    const TimeStepEntries list = ptTimeStepEntries({node(head)}, false);
    EXPECT_EQ(list.entries, (std::vector<std::string>{"1.  0.0", "2.  10.0", "3.  20.0"}));
    EXPECT_EQ(list.selected, c.current);
    // Listing the steps may have loaded the records, so they are dropped again; choosing a step
    // has to work from the file by itself.
    head->DeleteTimesteps();
    EXPECT_TRUE(ptApplyTimeStep(node(head), c.chosen));
    EXPECT_EQ(head->GetCurrentTimestep(), c.chosen);
  }
  // The file registry may still hold the file open, so it is closed before the file is removed.
  zqCloseAllFiles();
  std::filesystem::remove(path);
}

}  // namespace
