// MODFLOW > Read Solution in the running program after a real MODFLOW-2000 run of a model with one
// steady head observation point: the point's computed head arrives, and the Map module draws its
// calibration target.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <cstdlib>

#include "ModflowProgramFixture.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/targets/CoverageTargets.h"
#include "models/modflow/mf2kfiles/PackageSetWriter.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "platform/process/FakeProgram.h"
#include "support/Simulators.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kReadSolution = 37492;
constexpr int kColumns = 10;

// Each test builds a small MODFLOW model in the running program, runs the real simulator in the
// temporary folder held by dir and compares what comes back with values bounded by the model's own
// boundary heads.
class ObservationTargetsProgramTest : public ModflowProgramFixture {
 protected:
  // The steady model: specified heads of 18 in the first column and 14 in the last.
  static void steadyModel() {
    for (gridcellrec* cell : ge3DGrid().cells) {
      mfcellrec& c = *mfCellRecord(cell);
      // Layers count downwards from 1, so with two layers of 10 the first spans 20 to 10 and the
      // second 10 to 0, which fills the thickness of 20 given to the new simulation.
      c.top = 10.0 * (3 - cell->k()), c.bottom = c.top - 10.0;
      mfSetCellHorizontalConductivity(c, 10.0);
      const bool west = cell->j() == 1, east = cell->j() == kColumns;
      // In MODFLOW a negative ibound holds the cell at its starting head and a positive one lets
      // the solver compute it. The 16 given to the inner cells is therefore just a first guess,
      // while 18 and 14 stay fixed.
      c.ibound = west || east ? -1 : 1;
      c.startingHead = west ? 18.0 : east ? 14.0 : 16.0;
    }
    mfPackages().basic->iunit[mfIunitSlots().slvr] = 1;  // PCG2
  }
  // The active coverage of a MODFLOW model measuring heads, with one observation point.
  static fpointrec* observationPoint(double x, double y, double z) {
    ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
    model->GetModel()->m_model = "MODFLOW";
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, &feCoverageList, true, model);
    ECovAtts& atts = *fcGetCoverageAtts(coverage);
    atts.SetObsTypes({"Head"});
    // The tables are rebuilt once the measured type is set and before the head and its interval
    // are written into them by column name.
    atts.RebuildTables();
    fpointrec* point = nullptr;
    const Point3d at{x, y, z};
    feNewFeaturePoint(coverage, &point, 'p', &at);
    EAttTable& table = *atts.GetTable(FK_POINT);
    // The row is looked up by the point's id, so the lookup does not rest on the order of the
    // table's rows.
    table.SetStringValueByName(table.FindRowById(point->info->id), "Type", "obs. pt");
    atts.SetDoubleValue(FK_POINT, point->info->id, "Obs. Head", 16.5);
    atts.SetDoubleValue(FK_POINT, point->info->id, "Obs. Head interval", 0.5);
    feSetActiveCoverage(coverage, false);
    return point;
  }
  // Two calls that differ in the argument give pictures that differ in the target option alone,
  // which is what the last comparison of the test rests on.
  QImage mapPicture(bool targets) {
    feMapDisplayOptions().calibrationTargets.SetOn(targets);
    drRequestRedraw(0);
    return settledPicture();
  }
  FakeProgramFolder dir;
};

TEST_F(ObservationTargetsProgramTest, ReadSolutionDrawsTheObservationPointsTarget) {
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here to run the model: set ZELT_MF2K";
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({kColumns, 10, 2, 100.0, 100.0, 20.0}));
  steadyModel();
  const std::string base = dir.folder() + "site";
  mfSimulation()->name = base;
  mfSimulation()->computeObsFlow = 0;
  // With cells 10 wide, x = 35 falls in the fourth column (30 to 40) and z = 15 in the upper layer
  // (20 to 10), well away from both fixed columns.
  fpointrec* point = observationPoint(35.0, 55.0, 15.0);
  ASSERT_TRUE(mfExportCurrentSimulation());
  // The simulator asks for its name file on standard input, so echo answers it. A result of -1
  // means that no process could be started; the model's own exit status is not looked at here, and
  // a run without results shows later, when the heads are read.
  ASSERT_NE(std::system(("cd '" + dir.folder() + "' && echo site.mfn | '" + mf2k + "' > console.txt 2>&1").c_str()),
            -1);

  QAction* read = enabledModflowItem(kReadSolution);
  ASSERT_TRUE(read);
  // The answer is set up before the command is triggered, because the file dialog is modal and is
  // answered while it is up.
  whenModal([base](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(base + ".mfs"));
    // QFileDialog declares accept as protected, so it is called through the public one of QDialog;
    // being virtual, it still runs the file dialog's own.
    static_cast<QDialog*>(dialog)->accept();
  });
  read->trigger();
  functionrec* heads = nullptr;
  ASSERT_TRUE(processUntil([&] {
    heads = fnFindDataSetByName(&ge3DGrid().scalarData, "Head");
    return heads && commandsAccepted();
  }));
  ASSERT_EQ(heads->GetNumTimesteps(), 1);  // the heads fill on first use, and the run's results with them

  obTargetValues target;
  ASSERT_TRUE(obGetPointTarget(point, target));
  EXPECT_EQ(target.observed, 16.5);
  // A steady flow between fixed heads of 18 and 14 without other sources stays strictly between
  // them, so the bounds hold whatever the solver's last digits are.
  EXPECT_GT(target.computed, 14.0);
  EXPECT_LT(target.computed, 18.0);
  tnSetCurrentModule(MODULE_MAP);
  const QImage without = mapPicture(false);
  EXPECT_NE(mapPicture(true), without) << "the target is drawn over the map";
  setProjectModifiedFlags(PM_ALL, 0);
}

}  // namespace
