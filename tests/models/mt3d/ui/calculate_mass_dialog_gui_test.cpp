// "Calculate Mass" on screen: the datasets it needs, the kinds it refuses and a row per step.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridDataSetOwners.h"
#include "models/modflow/display/ModflowHeads.h"
#include "models/mt3d/TransportFixture.h"
#include "models/mt3d/ui/CDlgMt3dComputeMass.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

class CalculateMassDialogTest : public TransportFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    TransportFixture::SetUp();
    // The grid's dataset owners and the root item are set up before any test body runs, because
    // dataset() attaches its solution folders to gridRoot and its functions to the 3D grid.
    geInstallGridDataSetOwners();
    newSimulation(1, 1, 1);
    mtNewSimulation();
    ui.messages.clear();
    gridRoot = ptGetOrCreateRootItem(ptGetRootIndex(kGridModule3D));
  }
  // The datasets hang on the global 3D grid and their folders on the global project tree, so both
  // are emptied here. The functions go first, and the tree is reset last.
  void TearDown() override {
    fnDeleteFunctionList(ge3DGrid().scalarData);
    TransportFixture::TearDown();
    ptResetTree();
  }
  // Makes a solution folder of the given model with one scalar dataset in it. Each step holds the
  // single value 1.0, enough for the one-cell grid, at times 0, 1, 2 and so on, so five steps end
  // at time 4.
  functionrec* dataset(int model, const std::string& name, int code, int steps) {
    ETreeItem* folder = fnNewSolution(gridRoot, kGridModule3D, name + ".sol", model);
    EDataSetList::ScalarSteps s;
    s.name = name;
    s.nc = 1;
    for (int i = 0; i < steps; ++i) {
      s.values.push_back({1.0f});
      s.times.push_back(i);
      s.minima.push_back(1.0f), s.maxima.push_back(1.0f);
    }
    functionrec* d = fnNewFunctionToScalarList(&ge3DGrid().scalarData, kGridModule3D, s, folder, pool.Make(false), nullptr);
    // The kind of data is set separately from the solution's model.
    if (d) d->dataCode = code;
    return d;
  }
  EDataSetNodePool pool;
  ETreeItem* gridRoot = nullptr;
};

TEST_F(CalculateMassDialogTest, MissingDatasetsAreReportedAndWrongKindsRefused) {
  mtCalculateMass();
  EXPECT_EQ(texts(), std::vector<std::string>{"No MT3D dataset found"});
  functionrec* heads = dataset(SOLUTION_MODFLOW, "heads", kSolutionHeads, 1);
  ui.messages.clear();
  // The second argument says which kind is wanted: true for heads, false for a concentration. A
  // refusal reports a message and an acceptance is silent, so these two calls leave just one text.
  EXPECT_FALSE(CDlgMt3dComputeMass::AcceptDataset(heads, false));
  EXPECT_TRUE(CDlgMt3dComputeMass::AcceptDataset(heads, true));
  EXPECT_EQ(texts(), std::vector<std::string>{"dataset be MT3D dataset."});
  functionrec* conc = dataset(SOLUTION_MT3DMS, "conc", kSolutionTransport, 1);
  ui.messages.clear();
  EXPECT_FALSE(CDlgMt3dComputeMass::AcceptDataset(conc, true));
  EXPECT_EQ(texts(), std::vector<std::string>{"dataset be MODFLOW heads dataset."});
}

TEST_F(CalculateMassDialogTest, AllTimeStepsGiveARowPerConcentrationStep) {
  // The step counts differ on purpose: two rows would mean that the table followed the heads
  // instead of the concentrations.
  dataset(SOLUTION_MODFLOW, "heads", kSolutionHeads, 2);
  dataset(SOLUTION_MT3DMS, "conc", kSolutionTransport, 5);
  // If the dialog never opened, this would stay -1 and the final check would fail.
  int rows = -1;
  whenModal([&](QWidget* d) {
    qobject_cast<QAbstractButton*>(kitDialogItem(d, 1807))->click();
    // The sheet's row count includes the heading row, which is taken off.
    rows = dynamic_cast<CSpreadSheetZELT*>(kitDialogItem(d, 2893))->GetRowCount() - 1;
    qobject_cast<QAbstractButton*>(kitDialogItem(d, 1))->click();
  });
  mtCalculateMass();
  EXPECT_EQ(rows, 5);
}

}  // namespace
