// The observation conversion in the running program: its dialog comes up for a coverage with
// observed measurements, and OK makes the set with its dataset in the explorer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>

#include "app/frame/RunningProgramFixture.h"
#include "app/scatter/CoveragePointsToScatter.h"
#include "app/scatter/ScatterConversionCommands.h"
#include "core/shell/CurrentModule.h"
#include "data/tree/TreeLookups.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "data/DataSet.h"
#include "data/tree/TreeServices.h"
#include "geom/scatter/ScatterSet.h"
#include "support/ObservationCoverage.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/KitControl.h"

namespace {

// Turns observed measurements into a 2D scatter set inside the running program, once by calling
// the conversion directly and once through the map module's command. Both tests arm a callback
// that types a set name and presses OK, then start the conversion. Afterwards they read the active
// set of the 2D list, its name and its active dataset. The second test builds a real conceptual
// model coverage first, because the command works on the active coverage.
constexpr int kSetName = 2133;

class ObservationProgramTest : public RunningProgramFixture {
 protected:
  // The series are deleted after the program is down, so that nothing in it still refers to them.
  void TearDown() override {
    RunningProgramFixture::TearDown();
    xyDeleteAllSeries();
  }
};

TEST_F(ObservationProgramTest, TheDialogNamesTheSetOfTheChosenMeasurement) {
  start({"zelt"});
  CoveragePoints coverage = observationCoverage({{0, 0}, {50, 20}});
  addSteadyMeasurement(coverage, "head", {12.5, 13.0});
  QString title;
  whenModal([&title](QWidget* dialog) {
    title = dialog->windowTitle();
    qobject_cast<QLineEdit*>(kitDialogItem(dialog, kSetName))->setText("observed heads");
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_OK))->click();
  });
  ASSERT_TRUE(scConvertCoveragesToScatterSets({&coverage}));
  EXPECT_EQ(title, "Observation Points -> Scatter Points");
  scatterrec* set = scGet2DScatterList().active;
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->name, "observed heads");
  ASSERT_NE(set->treeItem, nullptr);
  EXPECT_EQ(ptGetItemText(set->treeItem), "observed heads");
  functionrec* head = set->points.scalars.GetActive(false);
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->GetName(), "head");
  // The points were made at (0, 0) and (50, 20); a z of 12.5 can only come from the first observed
  // value.
  EXPECT_FLOAT_EQ(static_cast<float>(set->points.head->z), 12.5f) << "the points show the observed values";
}

TEST_F(ObservationProgramTest, MapTo2DScatterPointsTakesAnObservationCoverageThroughItsMeasurement) {
  start({"zelt"});
  ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
  model->GetModel()->m_model = "MODFLOW";
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, model);
  ECovAtts* atts = fcGetCoverageAtts(coverage);
  atts->SetObsTypes({"Head"});
  // The observation type brings its own columns, so the tables are rebuilt before rows are added
  // and "Obs. Head" is set.
  atts->RebuildTables();
  for (const auto& [x, head] : {std::pair{0.0, 12.5}, std::pair{40.0, 14.0}}) {
    fpointrec* point = nullptr;
    const Point3d at{x, 10.0, 0.0};
    feNewFeaturePoint(coverage, &point, 'p', &at);
    // The attribute row is keyed by the feature's id and must exist before a value is stored in
    // it.
    atts->AddFeatureRow(point->info->id, FK_POINT);
    atts->SetDoubleValue(FK_POINT, point->info->id, "Obs. Head", head);
  }
  // The command takes no argument: the coverage it converts is the active one.
  feSetActiveCoverage(coverage, false);

  QString title;
  whenModal([&title](QWidget* dialog) {
    title = dialog->windowTitle();
    qobject_cast<QLineEdit*>(kitDialogItem(dialog, kSetName))->setText("observed heads");
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_OK))->click();
  });
  runInModule(MODULE_MAP, CMD_MAP_TO_2D_SCATTER);
  // The command may finish later than runInModule returns, so the test waits for the set before it
  // looks at the title or the name.
  ASSERT_TRUE(processUntil([] { return scGet2DScatterList().active != nullptr; }));
  EXPECT_EQ(title, "Observation Points -> Scatter Points");
  scatterrec* set = scGet2DScatterList().active;
  EXPECT_EQ(set->name, "observed heads");
  functionrec* head = set->points.scalars.GetActive(false);
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->GetName(), "Head") << "the measurement's dataset, not the elevations of the points";
}

}  // namespace
