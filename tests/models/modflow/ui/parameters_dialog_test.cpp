// The Parameters dialog as MODFLOW > Parameters... opens it: its rows, the "Stochastic Runs" area,
// the histogram it opens, Cancel leaving the simulation's list alone, OK's refusals and the list and
// run values that OK hands back through the parameter file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QItemSelectionModel>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/ui/DlgFnDataSetInfo.h"
#include "data/tools/ui/DlgFnSelectDataset.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/FolderItems.h"
#include "data/tree/TreePaths.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridRecord.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/scatter/kriging/KrigingData.h"
#include "geom/scatter/kriging/StepKrigingData.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/ModflowFixture.h"
#include "models/modflow/simulation/ui/CDlgMf2kParamStoch.h"
#include "models/modflow/simulation/ui/ModflowCommands.h"
#include "support/ModalDialogs.h"
#include "support/PilotPointSet.h"
#include "support/SheetTyping.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/ComboCell.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

// Drives the dialog from inside its own modal loop, then compares what its grids, its working copy
// (Edits) and the simulation hold. The fixture builds a simulation with one randomizing parameter;
// a test adjusts it, and openWith queues an action, opens the dialog and cancels it if the action
// left it open. Many cell edits are made in two steps, setting the cell and then sending the
// matching OnGridNotify. A further dialog needs its own whenModal handler, queued before the step
// that opens it. Parameter edits reach the simulation through accept, so a test can cancel and
// open again on the same stored list.
constexpr int kParametersCommand = 37489;
constexpr int kPickerInfoButton = 15;  // "Info..." of the data-set picker

class ParametersDialogTest : public ModflowFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  // The base fixture goes first and newSimulation second, because mfSimulation() is dereferenced
  // right after. Tests rely on the values set here: HK_1 alone in the list, bounds 1 to 10 and 50
  // random runs.
  void SetUp() override {
    ModflowFixture::SetUp();
    newSimulation(3, 2, 1);
    mfInstallModflowCommands();
    EMfSimulation& s = *mfSimulation();
    s.runMethod = kRunStochastic;
    s.SetRunMode(3);
    s.sto1 = 0;
    // sto2 holds the sampling option and sto3 the number of runs. Under Latin Hypercube sampling
    // the run count comes from the parameters' segments instead, so the 50 does not show there.
    s.sto2 = kSamplingRandom;
    s.sto3 = 50;
    // The key -1 goes with the number in HK_1. The other tests keep the same pairing, -2 with HK_2
    // and so on, so that names and keys do not collide.
    EMf2kParam p("HK_1", kParamHK, -1, 5.0);
    p.randomize = true;
    p.min = 1.0, p.max = 10.0;
    s.parameters.push_back(p);
  }
  // Clears the dialog and pilot-point hooks and the scatter sets while the base fixture is still
  // up. Three tests make a set called "pilots", and without this a set could carry over into the
  // next test.
  void TearDown() override {
    mfSetParametersDialog(nullptr);
    mfSetPilotPointCounter(nullptr);
    scDeleteAllScatterSets(scGet2DScatterList());
    ModflowFixture::TearDown();
  }
  // Opens the dialog as the command's handler does, with the action on it; the command is routed and
  // enabled.
  void openWith(std::function<void(CDlgMf2kParamStoch&)> action) {
    // The handler has to be queued before EditParameters, which does not return until the dialog
    // is closed. The action therefore runs while this function is still inside that call.
    whenModal([action](QWidget* w) {
      auto* dialog = dynamic_cast<CDlgMf2kParamStoch*>(w);
      ASSERT_NE(dialog, nullptr);
      action(*dialog);
      // An action that ended in accept or reject has already hidden the dialog. One that left it
      // open, or that returned early from a failed ASSERT, is cancelled here so that the modal
      // loop ends. The call goes through QDialog, where reject is public and virtual, so an
      // override still runs.
      if (dialog->isVisible()) static_cast<QDialog*>(dialog)->reject();
    });
    ASSERT_TRUE(cmHasCommandHandler(kParametersCommand));
    // An update that sets no enabled state counts as disabled here, so the command must be enabled
    // explicitly.
    ASSERT_TRUE(cmUpdateCommand(kParametersCommand).enabled.value_or(false));
    mfSimulation()->EditParameters();
  }
  // A folder of the 3D grid with data sets k1 .. kN, for "Mult. Arrays".
  ETreeItem* dataSetFolder(int count) {
    // Returns null if the folder or one of its data sets cannot be made, so callers assert on the
    // result. Data set r has one time step at 0.0 with the value r in each cell; k2, for example,
    // is filled with 2.0 and has 2.0 as both minimum and maximum.
    ETreeItem* folder = ptNewFolder(ptGetModuleRoot(kGridModule3D), false);
    if (!folder) return nullptr;
    for (int r = 1; r <= count; ++r) {
      EDataSetList::ScalarSteps steps;
      steps.name = "k" + std::to_string(r);
      steps.values = {std::vector<float>(static_cast<size_t>(ge3DGrid().NumCells()), static_cast<float>(r))};
      steps.times = {0.0};
      steps.minima = steps.maxima = {static_cast<float>(r)};
      if (!fnNewFunctionToScalarList(&ge3DGrid().scalarData, kGridModule3D, steps, folder, nodes_.Make(false), nullptr))
        return nullptr;
    }
    return folder;
  }

 private:
  // Kept in the fixture and not in dataSetFolder, so the pool outlasts the call and serves a test
  // that builds two folders.
  EDataSetNodePool nodes_;
};

TEST_F(ParametersDialogTest, OpensFromTheMenuShowsRunsAndHistogramAndCancelKeepsTheList) {
  QString title, histogram;
  std::string newName, firstRun, lastRun;
  int runRows = 0;
  openWith([&](CDlgMf2kParamStoch& dialog) {
    title = dialog.windowTitle();
    dialog.OnNew();
    // Parameters start at row 1 of the grid, so the one at index i of Edits() is in row i + 1. The
    // new parameter has index 1 and shows in row 2.
    newName = dialog.ParameterGrid()->GetItemText(2, kColName);
    CSpreadSheetZELT* sto = dialog.StochasticGrid();
    // The rows above kStoFirstRun, such as the mean and the histogram button, are not runs. What
    // remains must match sto3, 50 here.
    runRows = sto->GetRowCount() - kStoFirstRun;
    firstRun = sto->GetItemText(kStoFirstRun, 0);
    lastRun = sto->GetItemText(sto->GetRowCount() - 1, 0);
    // Queued before the notification below, which stays in the histogram's modal loop until this
    // handler rejects it.
    whenModal([&](QWidget* hist) {
      histogram = hist->windowTitle();
      static_cast<QDialog*>(hist)->reject();
    });
    dialog.OnGridNotify(sto, GRID_CELL_CHANGED, kStoRowHistogram, 1);
    static_cast<QDialog&>(dialog).reject();
  });
  EXPECT_EQ(title, "Parameters");
  EXPECT_EQ(newName, "HK_2");
  EXPECT_EQ(runRows, 50);
  EXPECT_EQ(firstRun, "Run 1");
  EXPECT_EQ(lastRun, "Run 50");
  EXPECT_EQ(histogram, "Stochastic Histogram");
  // The dialog held two parameters when it was cancelled, so a size of one shows that OnNew
  // changed just the working copy.
  ASSERT_EQ(mfSimulation()->parameters.size(), 1u);
  EXPECT_EQ(mfSimulation()->parameters.front().name, "HK_1");
}

TEST_F(ParametersDialogTest, OkHandsBackTheListAndRunValuesThatTheParameterFileKeeps) {
  std::vector<std::vector<double>> shown;
  openWith([&](CDlgMf2kParamStoch& dialog) {
    dialog.OnNew();
    dialog.RepopulateAll();
    // The runs are copied before accept, to have something independent to compare with what the
    // simulation receives.
    shown = dialog.Edits().runValues;
    static_cast<QDialog&>(dialog).accept();
  });
  EMfSimulation& s = *mfSimulation();
  ASSERT_EQ(s.parameters.size(), 2u);
  EXPECT_EQ(s.runValues, shown);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].size(), 50u);
  // The first index is the parameter, the second the run. HK_1 draws between 1 and 10, so a 0.0
  // can only mean that nothing was drawn.
  EXPECT_NE(shown[0][0], 0.0);  // drawn for the randomizing parameter

  const std::string base = ::testing::TempDir() + "params_dialog";
  ASSERT_TRUE(s.WriteParamFile(base));
  // Both lists are emptied so that what is checked below can come from nowhere but the file.
  // WriteParamFile takes the base name and adds ".param", which is why the reading side appends
  // it.
  s.parameters.clear();
  s.runValues.clear();
  std::FILE* f = std::fopen((base + ".param").c_str(), "r");
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(s.ReadParamFile(f));
  std::fclose(f);
  ASSERT_EQ(s.parameters.size(), 2u);
  EXPECT_EQ(s.parameters.back().name, "HK_2");
  ASSERT_EQ(s.runValues.size(), 2u);
  // The tolerance is relative, since writing a double as text can lose its last digits: a value of
  // 5.0 may differ by 5e-12. A stored 0.0 leaves no tolerance and must come back exactly.
  for (size_t r = 0; r < 2; ++r)
    for (size_t i = 0; i < 50; ++i) EXPECT_NEAR(s.runValues[r][i], shown[r][i], 1e-12 * std::abs(shown[r][i]));
  std::remove((base + ".param").c_str());
}

// Latin Hypercube runs are the product of the segment counts of the randomizing parameters. With 3
// and 4 segments the dialog opens on 12 runs; once HK_2 stops randomizing, HK_1 alone leaves 3.
TEST_F(ParametersDialogTest, ClearingRandomizeUnderLatinHypercubeRecountsTheRunsShown) {
  EMfSimulation& s = *mfSimulation();
  s.sto2 = kSamplingLatinHypercube;
  s.parameters.front().numSegments = 3;
  EMf2kParam b("HK_2", kParamHK, -2, 5.0);
  b.randomize = true;
  b.min = 1.0, b.max = 10.0;
  b.numSegments = 4;
  s.parameters.push_back(b);
  int before = 0, shown = 0, runRows = 0;
  openWith([&](CDlgMf2kParamStoch& dialog) {
    auto* instances = qobject_cast<QSpinBox*>(kitDialogItem(&dialog, IDC_STO_INSTANCES));
    ASSERT_NE(instances, nullptr);
    before = instances->value();
    CSpreadSheetZELT* grid = dialog.ParameterGrid();
    auto* box = dynamic_cast<CGridCellCheckbox*>(grid->GetCell(2, kColRandomize));
    ASSERT_NE(box, nullptr);
    // Sets the check box in the cell; the notification on the next line is what has the dialog act
    // on it and recount.
    box->SetData(0);
    dialog.OnGridNotify(grid, GRID_CELL_CHANGED, 2, kColRandomize);
    shown = instances->value();
    // The spin box and the run rows are read separately because both must follow the recount.
    runRows = dialog.StochasticGrid()->GetRowCount() - kStoFirstRun;
  });
  EXPECT_EQ(before, 12);
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(runRows, 3);
}

TEST_F(ParametersDialogTest, AMultiplierFolderWithMoreDataSetsDrawsTheAddedRunsAndShowsTheirCount) {
  // Two runs are drawn for HK_1 when HK_2 takes "Mult. Arrays" from a folder of three datasets.
  ETreeItem* folder = dataSetFolder(3);
  ASSERT_NE(folder, nullptr);
  EMfSimulation& s = *mfSimulation();
  s.sto3 = 2;
  EMf2kParam arrays("HK_2", kParamHK, -2, 5.0);
  arrays.min = 1.0, arrays.max = 10.0;
  // The path is stored before the dialog opens, so choosing "Mult. Arrays" finds its folder at
  // once and this test needs no handler for a picker.
  arrays.treePath = ptGetItemNamePath(folder);
  s.parameters.push_back(arrays);
  int before = 0, shown = 0, runRows = 0;
  std::string addedRun, addedDataSet;
  openWith([&](CDlgMf2kParamStoch& dialog) {
    auto* instances = qobject_cast<QSpinBox*>(kitDialogItem(&dialog, IDC_STO_INSTANCES));
    ASSERT_NE(instances, nullptr);
    before = instances->value();
    CSpreadSheetZELT* grid = dialog.ParameterGrid();
    grid->SetItemText(2, kColMultiplier, "Mult. Arrays");
    dialog.OnGridNotify(grid, GRID_END_EDIT, 2, kColMultiplier);
    shown = instances->value();
    CSpreadSheetZELT* sto = dialog.StochasticGrid();
    runRows = sto->GetRowCount() - kStoFirstRun;
    // Column 0 holds the run labels and column i + 1 the parameter at index i. Offset 2 is the
    // third run, the one added when the count grew from 2 to 3: column 1 shows HK_1's value for
    // it, column 2 the data set HK_2 uses.
    addedRun = sto->GetItemText(kStoFirstRun + 2, 1);
    addedDataSet = sto->GetItemText(kStoFirstRun + 2, 2);
  });
  EXPECT_EQ(before, 2);
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(runRows, 3);
  EXPECT_EQ(addedDataSet, "k3");
  ASSERT_FALSE(addedRun.empty());  // drawn, not left for OK to complain about
  // std::stod throws on an empty string, so the assertion above has to come first.
  const double value = std::stod(addedRun);
  EXPECT_GE(value, 1.0);
  EXPECT_LE(value, 10.0);
}

// Stored with two runs, a "Mult. Arrays" folder of three data sets asks for three: drawn runs are
// drawn again for all three, while entered ones get the mean for the run added.
TEST_F(ParametersDialogTest, StoredRowsShorterThanTheFolderGetTheAddedRunOnOpening) {
  ETreeItem* folder = dataSetFolder(3);
  ASSERT_NE(folder, nullptr);
  const struct {
    const char* name;
    int option;
    const char* warning;
  } cases[] = {
      {"drawn", kSamplingRandom, "Parameter segment number is not consistent. Runs will be repopulated."},
      {"entered", kSamplingUserDefined,
       "Parameter segment number is not consistent. Each parameter value for the new runs will be set equal to "
       "the parameter mean."},
  };
  // Both cases use the same simulation. Cancelling leaves its list as it was stored, so the HK_2
  // of the previous case is popped before a new one is added.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EMfSimulation& s = *mfSimulation();
    s.sto2 = c.option;
    s.sto3 = 2;
    while (s.parameters.size() > 1) s.parameters.pop_back();
    EMf2kParam arrays("HK_2", kParamHK, -2, 5.0);
    arrays.min = 1.0, arrays.max = 10.0;
    // The array type is stored up front, so the mismatch of two runs against three data sets is
    // already there on opening and does not arise from an edit.
    arrays.arrayType = kArrayTypeMultiple;
    arrays.randomize = true;
    arrays.treePath = ptGetItemNamePath(folder);
    s.parameters.push_back(arrays);
    // Two runs for each of the two parameters, one fewer than the folder asks for. The 2.0 and 3.0
    // belong to HK_1, whose third run is the one checked.
    s.runValues = {{2.0, 3.0}, {0.0, 0.0}};
    // Emptied for each case, so that front() below is the first message of this opening and not
    // one left by the case before.
    ui.messages.clear();
    int runRows = 0;
    std::string addedRun;
    openWith([&](CDlgMf2kParamStoch& dialog) {
      CSpreadSheetZELT* sto = dialog.StochasticGrid();
      runRows = sto->GetRowCount() - kStoFirstRun;
      addedRun = sto->GetItemText(kStoFirstRun + 2, 1);
    });
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.front().text, c.warning);
    EXPECT_EQ(runRows, 3);
    ASSERT_FALSE(addedRun.empty()) << "the added run is not left for OK to complain about";
    // One range check serves both cases: a drawn value and the mean must each lie within HK_1's
    // bounds of 1 to 10.
    const double value = std::stod(addedRun);
    EXPECT_GE(value, 1.0);
    EXPECT_LE(value, 10.0);
  }
}

TEST_F(ParametersDialogTest, OkStaysOpenForAMultiplierWithoutDataSetOrAnEmptyUserRun) {
  bool openAfterArrays = false, openAfterRuns = false;
  std::string arraysMessage, runsMessage;
  openWith([&](CDlgMf2kParamStoch& dialog) {
    // Set straight in the working copy, with no data set path to go with it, which is the state
    // that OK has to refuse.
    dialog.Edits().At(0).arrayType = kArrayTypeMultiple;
    static_cast<QDialog&>(dialog).accept();
    openAfterArrays = dialog.isVisible();
    // Read right after the refusal, because the second accept adds a message of its own and back()
    // would then return that one.
    arraysMessage = ui.messages.empty() ? "" : ui.messages.back().text;
    // Undone first, otherwise the second accept would be refused for the multiplier again and the
    // check of the runs would not be reached.
    dialog.Edits().At(0).arrayType = kArrayTypeNone;
    dialog.OnStochasticOption(kSamplingUserDefined);
    // Goes one past the 50 existing runs, so the last run has no entered value while the others
    // keep theirs.
    dialog.Edits().ResizeRuns(51);
    static_cast<QDialog&>(dialog).accept();
    openAfterRuns = dialog.isVisible();
    runsMessage = ui.messages.empty() ? "" : ui.messages.back().text;
  });
  EXPECT_TRUE(openAfterArrays);
  // rfind with position 0 can match only at the start, so this is a prefix test. The rest of the
  // message is left open.
  EXPECT_EQ(arraysMessage.rfind("At least one parameter that is using a multiplier array ", 0), 0u);
  EXPECT_TRUE(openAfterRuns);
  EXPECT_EQ(runsMessage.rfind("Not all of the parameters have been populated.", 0), 0u);
}

TEST_F(ParametersDialogTest, TheRecordedSeedDrawsTheSameRunsAgain) {
  std::vector<std::vector<double>> first, second;
  openWith([&](CDlgMf2kParamStoch& dialog) {
    dialog.RepopulateAll();
    first = dialog.Edits().runValues;
  });
  // This opening ended in a cancel, yet the seed has to be in the simulation: unlike the parameter
  // list, it is kept without OK.
  EXPECT_NE(mfSimulation()->stochasticRun.seed, 0.0);
  openWith([&](CDlgMf2kParamStoch& dialog) {
    dialog.RepopulateAll();
    second = dialog.Edits().runValues;
  });
  EXPECT_EQ(first, second);
  // A changed seed must give other runs. Without this step a generator that ignored the seed and
  // drew the same numbers each time would pass.
  mfSimulation()->stochasticRun.seed += 1.0;
  openWith([&](CDlgMf2kParamStoch& dialog) {
    dialog.RepopulateAll();
    second = dialog.Edits().runValues;
  });
  EXPECT_NE(first, second);
}

TEST_F(ParametersDialogTest, InitializeFromModelAddsTheKeysOnceWithTheirRunColumns) {
  mfrealarray3d values;
  std::vector<double> constants;
  // The whole array is read, changed in one cell and written back, because the package call sets
  // an array and not a single cell.
  mfGetPackageArray3D(kArrayHorizontalK, values, constants, 0, 0);
  // A negative cell value acts as a parameter key, and its number without the sign goes into the
  // name: -10 gives HK_10.
  values[0][2][1] = -10.0;
  mfSetPackageArray3D(kArrayHorizontalK, values, constants, 0, 0);
  std::string added;
  int columns = 0;
  size_t rows = 0;
  openWith([&](CDlgMf2kParamStoch& dialog) {
    dialog.OnInitializeFromModel();
    added = dialog.ParameterGrid()->GetItemText(2, kColName);
    columns = dialog.StochasticGrid()->GetColumnCount();
    rows = dialog.Edits().runValues.size();
    // Cleared between the two calls so that the message looked for at the end comes from the
    // second, which meets -10 again and finds its parameter already there.
    ui.messages.clear();
    dialog.OnInitializeFromModel();
  });
  EXPECT_EQ(added, "HK_10");
  // One label column plus one each for HK_1 and HK_10. The run values must have grown with them,
  // to one row per parameter.
  EXPECT_EQ(columns, 3);
  EXPECT_EQ(rows, 2u);
  EXPECT_TRUE(asked("No additional parameters were found."));
}

TEST_F(ParametersDialogTest, ImportedPilotPointValuesBecomeADataSetWithTheOldVariogram) {
  scatterrec* set = makePilotPointSet("pilots", 3);
  EDataSetList::ScalarSteps steps;
  steps.name = "old";
  steps.times = {0.0};
  steps.values = {{1.0f, 1.0f, 1.0f}};
  steps.minima = {1.0f};
  steps.maxima = {1.0f};
  functionrec* old = fnNewFunctionToScalarList(&set->points.scalars, set->kind, steps, nullptr, nullptr, nullptr);
  ASSERT_NE(old, nullptr);
  // Kriging data is attached to step 0 of the old data set. The check at the end looks for it on
  // the new one, which shows that the import carried it over.
  krSetKrigingData(old, 0, std::make_unique<EKrigingData>());
  EMf2kParam& p = mfSimulation()->parameters.front();
  p.usesPilotPoints = true;
  p.randomize = false;
  // This index is the number after "sc" in the file's names, while the number after "v" is the
  // point: sc2v3 is the third point of this parameter.
  p.scatterIndex = 2;
  p.PilotPoints().is2D = true;
  p.PilotPoints().SetScatterSetName("pilots");
  p.PilotPoints().SetDataSetName("old");
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "optimal_values_import";
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "run1._pa").string();
  // The stream is a temporary, destroyed at the end of the statement, so the text is flushed and
  // the file closed before the dialog reads it. Point 2 is left out on purpose.
  std::ofstream(path) << "PARAMETER: sc2v1\n 1 0.5\nPARAMETER: sc2v3\n 1 0.75\n";
  std::string named;
  openWith([&](CDlgMf2kParamStoch& dialog) {
    dialog.ImportOptimalValuesFrom(path);
    named = dialog.Edits().At(0).PilotPoints().dataSetName;
  });
  std::filesystem::remove_all(folder);
  // The new name joins the parameter's name with the file name without its extension.
  EXPECT_EQ(named, "HK_1 (run1)");
  functionrec* made = nullptr;
  // Walks the set's linked list of data sets. The new one is there although openWith cancelled the
  // dialog, since the import adds it to the scatter set itself.
  for (functionrec* d = set->points.scalars.head(); d; d = d->next.get())
    if (d->GetName() == "HK_1 (run1)") made = d;
  ASSERT_NE(made, nullptr);
  std::vector<float> values;
  std::vector<unsigned char> active;
  ASSERT_TRUE(made->GetScalarValues(0, values, active));
  // Points 1 and 3 take 0.5 and 0.75 from the file; point 2 has no entry and gets 0.
  EXPECT_EQ(values, (std::vector<float>{0.5f, 0.0f, 0.75f}));
  EXPECT_NE(krGetKrigingData(made, 0), nullptr);
}

TEST_F(ParametersDialogTest, TypedNamesFollowTheRulesAndDeleteTakesTheSelectedRow) {
  mfSimulation()->parameters.push_back(EMf2kParam("HK_2", kParamHK, -2, 1.0));
  std::string refused, renamed;
  int left = 0;
  std::string leftName;
  openWith([&](CDlgMf2kParamStoch& dialog) {
    CSpreadSheetZELT* grid = dialog.ParameterGrid();
    // Differs from HK_1 only in case, so the refusal shows that names are compared without regard
    // to case. The cell must then go back to HK_2.
    typeIntoSheet(grid, 2, kColName, "Hk_1");
    refused = grid->GetItemText(2, kColName);
    // A name needs no type prefix to be accepted. It is read from the working copy this time, to
    // show that the typed text got past the cell.
    typeIntoSheet(grid, 2, kColName, "pump");
    renamed = dialog.Edits().At(1).name;
    grid->selectionModel()->select(grid->model()->index(1, kColName), QItemSelectionModel::ClearAndSelect);
    dialog.OnDelete();
    left = dialog.Edits().Count();
    // With the first parameter deleted, the second moves up from row 2 to row 1.
    leftName = grid->GetItemText(1, kColName);
  });
  EXPECT_EQ(refused, "HK_2");
  EXPECT_TRUE(asked("The parameter name \"Hk_1\" is already defined. Parameter names must be unique."));
  EXPECT_EQ(renamed, "pump");
  EXPECT_EQ(left, 1);
  EXPECT_EQ(leftName, "pump");
}

// The rows tied to a parameter follow a type change that renames it, and its pilot points dropped by
// the type make it a choice of the other rows' "Tied" lists again.
TEST_F(ParametersDialogTest, TiedCellsFollowATypeChangeOfTheirParameter) {
  EMfSimulation& s = *mfSimulation();
  s.parameters.push_back(EMf2kParam("HK_2", kParamHK, -2, 1.0));
  // The address is taken once both parameters are in the list, so adding one can no longer move
  // the one pointed to.
  s.parameters.back().tiedTo = &s.parameters.front();
  // Returns the choices of a row's "Tied" cell, or an empty list if the cell is not a combo, which
  // then fails the comparison instead of dereferencing null.
  const auto tiedChoices = [](CSpreadSheetZELT* grid, int row) {
    const auto* combo = dynamic_cast<const CGridCellCombo*>(grid->GetCell(row, kColTied));
    return combo ? combo->GetOptions() : std::vector<std::string>{};
  };
  std::string tiedAfterRename;
  std::vector<std::string> choicesAfterRename, choicesAfterPilotPoints;
  openWith([&](CDlgMf2kParamStoch& dialog) {
    CSpreadSheetZELT* grid = dialog.ParameterGrid();
    grid->SetItemText(1, kColType, "VK");
    dialog.OnGridNotify(grid, GRID_END_EDIT, 1, kColType);
    ASSERT_EQ(dialog.Edits().At(0).name, "VK_1");
    tiedAfterRename = grid->GetItemText(2, kColTied);
    choicesAfterRename = tiedChoices(grid, 2);
  });
  EXPECT_EQ(tiedAfterRename, "VK_1");
  // HK_2 is missing from its own list: a parameter is not offered as something to tie itself to.
  EXPECT_EQ(choicesAfterRename, (std::vector<std::string>{"<none>", "VK_1"}));

  // The first opening was cancelled, so the simulation still holds HK_1 with its HK type. Only the
  // tie is taken off and pilot points switched on for the second half.
  s.parameters.back().tiedTo = nullptr;
  s.parameters.front().usesPilotPoints = true;
  openWith([&](CDlgMf2kParamStoch& dialog) {
    CSpreadSheetZELT* grid = dialog.ParameterGrid();
    // Checks the starting point: a parameter with pilot points is not offered. The later change to
    // WELL must drop the points and bring it back as WELL_1.
    ASSERT_EQ(tiedChoices(grid, 2), std::vector<std::string>{"<none>"});
    grid->SetItemText(1, kColType, "WELL");
    dialog.OnGridNotify(grid, GRID_END_EDIT, 1, kColType);
    ASSERT_FALSE(dialog.Edits().At(0).usesPilotPoints);
    choicesAfterPilotPoints = tiedChoices(grid, 2);
  });
  EXPECT_EQ(choicesAfterPilotPoints, (std::vector<std::string>{"<none>", "WELL_1"}));
}

// Delete takes the rows that hold a selected cell past the first column, and no row between two
// rows picked with Ctrl.
TEST_F(ParametersDialogTest, DeleteTakesOnlyTheRowsHoldingASelectedCell) {
  mfSimulation()->parameters.push_back(EMf2kParam("HK_2", kParamHK, -2, 1.0));
  mfSimulation()->parameters.push_back(EMf2kParam("HK_3", kParamHK, -3, 1.0));
  std::vector<std::string> left;
  openWith([&](CDlgMf2kParamStoch& dialog) {
    CSpreadSheetZELT* grid = dialog.ParameterGrid();
    QItemSelectionModel* selection = grid->selectionModel();
    // The three selections build on each other: rows 1 and 3 are selected in columns that count,
    // row 2 only in column 0. Deleting the span from first to last would take HK_2 as well.
    selection->select(grid->model()->index(1, kColName), QItemSelectionModel::ClearAndSelect);
    selection->select(grid->model()->index(2, 0), QItemSelectionModel::Select);
    selection->select(grid->model()->index(3, kColMin), QItemSelectionModel::Select);
    dialog.OnDelete();
    for (int i = 0; i < dialog.Edits().Count(); ++i) left.push_back(dialog.Edits().At(i).name);
  });
  EXPECT_EQ(left, std::vector<std::string>{"HK_2"});
}

// The Multiplier and Data Set/Folder cells of a row: HK and RCH rows show their choice and the
// button's "Data Set(s)" while no tree item is named; other types leave both empty.
TEST_F(ParametersDialogTest, OnlyHkAndRchRowsShowAMultiplierAndTheirDataSetButton) {
  EMfSimulation& s = *mfSimulation();
  s.parameters.push_back(EMf2kParam("RCH_2", kParamRecharge, -2, 1.0));
  s.parameters.push_back(EMf2kParam("WELL_3", kParamWELL, -3, 1.0));
  s.parameters.front().arrayType = kArrayTypeSingle;
  // The path is filled in but leads to no tree item, so the button must fall back to its general
  // label just as it does for a row without a path.
  s.parameters.front().treePath = "3D Grid Data\\gone";
  std::vector<std::pair<std::string, std::string>> shown;
  openWith([&](CDlgMf2kParamStoch& dialog) {
    for (int row = 1; row <= 3; ++row)
      shown.emplace_back(dialog.ParameterGrid()->GetItemText(row, kColMultiplier),
                         dialog.ParameterGrid()->GetItemText(row, kColDataSet));
  });
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Single Array", "Data Set(s)"}, {"<none>", "Data Set(s)"}, {"", ""}};
  EXPECT_EQ(shown, expected);
}

// The picker that the Data Set/Folder button opens offers data sets of the 3D grid: its "Info..." tells
// their number of values as the grid's cell count, not 0.
TEST_F(ParametersDialogTest, TheDataSetPickerOfAMultiplierKnowsTheGridsSize) {
  ASSERT_NE(dataSetFolder(1), nullptr);
  functionrec* k1 = fnFindDataSetByName(&ge3DGrid().scalarData, "k1");
  ASSERT_NE(k1, nullptr);
  mfSimulation()->parameters.front().arrayType = kArrayTypeSingle;
  std::string values;
  openWith([&](CDlgMf2kParamStoch& dialog) {
    whenModal([&](QWidget* w) {
      auto* picker = dynamic_cast<CDlgFnSelectDataset*>(w);
      ASSERT_NE(picker, nullptr);
      // The choice is set in the picker's member directly, which spares the test from finding the
      // tree item; "Info..." then describes k1.
      picker->m_dataset = k1;
      whenModal([&](QWidget* shown) {
        auto* info = dynamic_cast<CDlgFnDataSetInfo*>(shown);
        ASSERT_NE(info, nullptr);
        // Row 2 of the property table is the number of values, with the value itself in column 1.
        values = info->Properties()->item(2, 1)->text().toStdString();
        static_cast<QDialog*>(info)->reject();
      });
      // The click returns once the information dialog has been rejected by the handler above, and
      // only then is the picker closed.
      qobject_cast<QAbstractButton*>(kitDialogItem(picker, kPickerInfoButton))->click();
      static_cast<QDialog*>(picker)->reject();
    });
    dialog.OnGridNotify(dialog.ParameterGrid(), GRID_CELL_CHANGED, 1, kColDataSet);
  });
  EXPECT_EQ(values, std::to_string(ge3DGrid().NumCells()));
}

// A "Mult. Arrays" pick that gives its runs a single data set, a data set itself or a folder of one,
// warns and takes that data set as a single array.
TEST_F(ParametersDialogTest, AMultiplierPickOfOneDataSetWarnsAndTakesItAsASingleArray) {
  ETreeItem* several = dataSetFolder(2);
  ETreeItem* one = dataSetFolder(1);
  ASSERT_NE(several, nullptr);
  ASSERT_NE(one, nullptr);
  ETreeItem* firstOfSeveral = ptGetFirstChildItem(several);
  ETreeItem* onlyOfOne = ptGetFirstChildItem(one);
  ASSERT_NE(firstOfSeveral, nullptr);
  ASSERT_NE(onlyOfOne, nullptr);
  const struct {
    const char* what;
    ETreeItem* picked;
    // What ends up stored can differ from what was picked: a data set stands for itself, while a
    // folder of one is replaced by its only child.
    ETreeItem* taken;
  } cases[] = {{"a data set", firstOfSeveral, firstOfSeveral}, {"a folder of one", one, onlyOfOne}};
  for (const auto& c : cases) {
    mfSimulation()->parameters.front().arrayType = kArrayTypeMultiple;
    ui.messages.clear();
    // Starts at a value that is not the expected type, so the check fails if the action never ran.
    int arrayType = -1;
    std::string path;
    openWith([&](CDlgMf2kParamStoch& dialog) {
      whenModal([&](QWidget* w) {
        auto* picker = dynamic_cast<CDlgFnSelectDataset*>(w);
        ASSERT_NE(picker, nullptr);
        // Each tree widget item carries its ETreeItem pointer under Qt::UserRole, and the matching
        // one is made current as a click would do.
        for (QTreeWidgetItemIterator it(picker->Tree()); *it; ++it)
          if ((*it)->data(0, Qt::UserRole).value<void*>() == c.picked) picker->Tree()->setCurrentItem(*it);
        // Ends the picker with its choice taken, in contrast to reject, which other tests use to
        // leave a dialog without a result.
        picker->EndDialog(1);
      });
      dialog.OnGridNotify(dialog.ParameterGrid(), GRID_CELL_CHANGED, 1, kColDataSet);
      arrayType = dialog.Edits().At(0).arrayType;
      path = dialog.Edits().At(0).treePath;
    });
    EXPECT_TRUE(asked("This folder/item does not contain more than one data set.")) << c.what;
    EXPECT_EQ(arrayType, kArrayTypeSingle) << c.what;
    EXPECT_EQ(path, ptGetItemNamePath(c.taken)) << c.what;
  }
}

// The run rows of a "Mult. Arrays" parameter name the data sets its runs use, also when its path
// names one data set.
TEST_F(ParametersDialogTest, MultiplierRunRowsNameTheDataSetOfTheirPath) {
  ETreeItem* folder = dataSetFolder(2);
  ASSERT_NE(folder, nullptr);
  ETreeItem* k1 = ptGetFirstChildItem(folder);
  ASSERT_NE(k1, nullptr);
  const struct {
    const char* what;
    ETreeItem* item;
    int runs;
  } cases[] = {{"a folder", folder, 2}, {"a data set", k1, 1}};
  for (const auto& c : cases) {
    EMf2kParam& p = mfSimulation()->parameters.front();
    p.arrayType = kArrayTypeMultiple;
    p.treePath = ptGetItemNamePath(c.item);
    std::vector<std::string> shown;
    openWith([&](CDlgMf2kParamStoch& dialog) {
      CSpreadSheetZELT* sto = dialog.StochasticGrid();
      // Collects the whole column, so the comparison covers the number of runs as well as the
      // names: two rows for the folder, one for the data set, in place of the 50 random runs.
      for (int r = kStoFirstRun; r < sto->GetRowCount(); ++r) shown.push_back(sto->GetItemText(r, 1));
    });
    std::vector<std::string> expected{"k1", "k2"};
    // Cuts the names down to the runs of the case: both for the folder, just "k1" for the single
    // data set.
    expected.resize(static_cast<size_t>(c.runs));
    EXPECT_EQ(shown, expected) << c.what;
  }
}

// Choosing "<Pilot points>" opens their set-up and widens a value column too narrow to show them.
TEST_F(ParametersDialogTest, ChoosingPilotPointsWidensANarrowValueColumn) {
  makePilotPointSet("pilots", 3);
  bool setUpOpened = false, pilotPoints = false;
  int width = 0, needed = 0;
  openWith([&](CDlgMf2kParamStoch& dialog) {
    CSpreadSheetZELT* grid = dialog.ParameterGrid();
    // Made too narrow for the text beforehand, since a column that already fits would not show the
    // widening.
    grid->setColumnWidth(kColValue, 20);
    whenModal([&](QWidget* setUp) {
      setUpOpened = true;
      static_cast<QDialog*>(setUp)->reject();
    });
    grid->SetItemText(1, kColValue, "<Pilot points>");
    dialog.OnGridNotify(grid, GRID_END_EDIT, 1, kColValue);
    // The set-up was rejected, yet the parameter must still use pilot points: the choice in the
    // cell stands by itself.
    pilotPoints = dialog.Edits().At(0).usesPilotPoints;
    width = grid->columnWidth(kColValue);
    // The dialog's own width has been read by now, so the column can be resized to get the
    // reference width.
    grid->resizeColumnToContents(kColValue);
    needed = grid->columnWidth(kColValue);
  });
  EXPECT_TRUE(setUpOpened);
  EXPECT_TRUE(pilotPoints);
  EXPECT_EQ(width, needed) << "sized to its contents";
  EXPECT_GT(width, 20);
}

// A click on a "<Pilot points>" value opens their set-up again; a click on a plain value opens nothing.
TEST_F(ParametersDialogTest, AClickOnAPilotPointValueSetsThePointsUpAgain) {
  makePilotPointSet("pilots", 3);
  int setUps = 0;
  // Queues a handler for one set-up. It is called again before each opening that is expected.
  const auto countSetUp = [&setUps] {
    whenModal([&setUps](QWidget* setUp) {
      ++setUps;
      static_cast<QDialog*>(setUp)->reject();
    });
  };
  int afterPlainClick = -1;
  openWith([&](CDlgMf2kParamStoch& dialog) {
    dialog.OnNew();
    CSpreadSheetZELT* grid = dialog.ParameterGrid();
    const auto clickValue = [grid](int row) {
      const QRect cell = grid->visualRect(grid->model()->index(row, kColValue));
      // The position is relative to the viewport, so the event must go there and not to the grid.
      // It lands 4 pixels in from the left edge at half the cell's height.
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(4, cell.height() / 2));
      QApplication::processEvents();
    };
    countSetUp();
    grid->SetItemText(1, kColValue, "<Pilot points>");
    dialog.OnGridNotify(grid, GRID_END_EDIT, 1, kColValue);
    // A set-up that a plain value wrongly opened is counted and closed from inside it.
    QTimer::singleShot(0, [&setUps, &dialog] {
      // A modal opened by the click would block the test in its own event loop, where this timer
      // still fires. The comparison with the Parameters dialog keeps the timer from closing the
      // dialog under test.
      if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()); modal && modal != &dialog) {
        ++setUps;
        modal->reject();
      }
    });
    // Row 2 is the plain parameter added by OnNew, row 1 the one switched to pilot points.
    clickValue(2);
    afterPlainClick = setUps;
    countSetUp();
    clickValue(1);
  });
  EXPECT_EQ(afterPlainClick, 1) << "only the choice opened the set-up";
  EXPECT_EQ(setUps, 2);
}

// 1006 Delete and the run-row tool bar (37765 insert, 37766 delete) by the selection of their grid,
// the stochastic option and the number of runs.
TEST_F(ParametersDialogTest, CommandsFollowTheSelectionOfTheirGrid) {
  // Two rules are not plain from the rows. The only run left can have another inserted before it
  // but cannot be deleted, and Latin Hypercube allows neither, as its run count follows from the
  // segments.
  const struct Case {
    const char* state;
    int option, runs;
    bool parameterGrid;
    int row, column;
    bool deleteParameter, insertRun, deleteRun;
  } cases[] = {
      {"nothing selected", kSamplingRandom, 50, false, -1, 1, false, false, false},
      {"a parameter's name", kSamplingRandom, 50, true, 1, kColName, true, false, false},
      {"a parameter's first column", kSamplingRandom, 50, true, 1, kColAnalyze, false, false, false},
      {"the mean row", kSamplingRandom, 50, false, kStoRowMean, 1, false, false, false},
      {"a run row", kSamplingRandom, 50, false, kStoFirstRun + 1, 1, false, true, true},
      {"a user-defined run row", kSamplingUserDefined, 50, false, kStoFirstRun, 1, false, true, true},
      {"the only run", kSamplingRandom, 1, false, kStoFirstRun, 1, false, true, false},
      {"a Latin Hypercube run", kSamplingLatinHypercube, 1, false, kStoFirstRun, 1, false, false, false},
  };
  for (const Case& c : cases) {
    mfSimulation()->sto2 = c.option;
    mfSimulation()->sto3 = c.runs;
    bool states[3] = {};
    openWith([&](CDlgMf2kParamStoch& dialog) {
      // Both grids are cleared first, because each has its own selection and the buttons look at
      // the one they belong to. A row of -1 then leaves nothing selected.
      for (CSpreadSheetZELT* grid : {dialog.ParameterGrid(), dialog.StochasticGrid()}) grid->selectionModel()->clear();
      CSpreadSheetZELT* grid = c.parameterGrid ? dialog.ParameterGrid() : dialog.StochasticGrid();
      if (c.row >= 0)
        grid->selectionModel()->select(grid->model()->index(c.row, c.column), QItemSelectionModel::ClearAndSelect);
      int k = 0;
      // The order of the ids fixes what states[0], [1] and [2] mean in the checks below.
      for (int id : {IDC_PARAM_DELETE, CMD_INSERT_RUN, CMD_DELETE_RUN}) states[k++] = kitDialogItem(&dialog, id)->isEnabled();
    });
    EXPECT_EQ(states[0], c.deleteParameter) << c.state;
    EXPECT_EQ(states[1], c.insertRun) << c.state;
    EXPECT_EQ(states[2], c.deleteRun) << c.state;
  }
}

// A run inserted before the current run row is not entered yet; deleting takes the current run, and
// OK hands the runs left and their number to the simulation.
// Run values kept from an earlier session (a parameter file) may lie outside the bounds: the
// user-defined columns show them, and the bounds widen to take them as they do for a typed value.
TEST_F(ParametersDialogTest, UserDefinedRunsOutsideTheBoundsWidenThemOnOpening) {
  EMfSimulation& s = *mfSimulation();
  s.sto2 = kSamplingUserDefined;
  s.sto3 = 3;
  // One value lies below the minimum of 1.0, one inside and one above the maximum of 10.0, so both
  // bounds have to move: to 0.5 and to 12.0.
  s.runValues = {{0.5, 4.0, 12.0}};
  std::string minCell, maxCell;
  openWith([&](CDlgMf2kParamStoch& dialog) {
    minCell = dialog.ParameterGrid()->GetItemText(1, kColMin);
    maxCell = dialog.ParameterGrid()->GetItemText(1, kColMax);
    // OK is needed here because the widened bounds are part of the working copy until then.
    static_cast<QDialog&>(dialog).accept();
  });
  EXPECT_EQ(minCell, "0.5");
  EXPECT_EQ(maxCell, "12.0");
  EXPECT_EQ(s.parameters.front().min, 0.5);
  EXPECT_EQ(s.parameters.front().max, 12.0);
}

TEST_F(ParametersDialogTest, RunRowsAreInsertedBeforeAndDeletedAtTheCurrentRun) {
  EMfSimulation& s = *mfSimulation();
  s.sto2 = kSamplingUserDefined;
  s.sto3 = 3;
  s.runValues = {{2.0, 4.0, 6.0}};
  std::string inserted, lastLabel;
  int shownRuns = 0;
  std::vector<double> afterInsert;
  openWith([&](CDlgMf2kParamStoch& dialog) {
    CSpreadSheetZELT* sto = dialog.StochasticGrid();
    // Selects the second run, the 4.0. Inserting before it turns 2, 4, 6 into 2, empty, 4, 6 and
    // leaves the empty run current.
    sto->selectionModel()->select(sto->model()->index(kStoFirstRun + 1, 1), QItemSelectionModel::ClearAndSelect);
    qobject_cast<QAbstractButton*>(kitDialogItem(&dialog, CMD_INSERT_RUN))->click();
    afterInsert = dialog.Edits().runValues[0];
    inserted = sto->GetItemText(kStoFirstRun + 1, 1);
    lastLabel = sto->GetItemText(sto->GetRowCount() - 1, 0);
    shownRuns = qobject_cast<QSpinBox*>(kitDialogItem(&dialog, IDC_STO_INSTANCES))->value();
    auto* remove = qobject_cast<QAbstractButton*>(kitDialogItem(&dialog, CMD_DELETE_RUN));
    remove->click();  // the inserted run, still current
    remove->click();  // then the run of 4.0 that took its row
    // OK goes through because the empty run has been deleted again; with it still there, the
    // dialog would refuse to close.
    static_cast<QDialog&>(dialog).accept();
  });
  ASSERT_EQ(afterInsert.size(), 4u);
  EXPECT_EQ(afterInsert[0], 2.0);
  // A run not yet entered is stored as NaN and shown as an empty cell. NaN compares unequal even
  // to itself, so an equality check could not be used here.
  EXPECT_TRUE(std::isnan(afterInsert[1]));
  EXPECT_EQ(afterInsert[2], 4.0);
  EXPECT_EQ(inserted, "");
  // The labels are numbered by position, so the last run becomes "Run 4" after the insertion.
  EXPECT_EQ(lastLabel, "Run 4");
  EXPECT_EQ(shownRuns, 4);
  EXPECT_EQ(s.runValues, (std::vector<std::vector<double>>{{2.0, 6.0}}));
  // The stored number of runs follows the rows: 3 at first, 4 after the insertion and 2 after both
  // deletions.
  EXPECT_EQ(s.sto3, 2);
}

}  // namespace
