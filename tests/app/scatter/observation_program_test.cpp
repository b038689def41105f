// The observation conversion in the running program: its dialog comes up for a coverage with
// observed measurements, and OK makes the set with its dataset in the explorer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>

#include "app/frame/RunningProgramFixture.h"
#include "app/scatter/CoveragePointsToScatter.h"
#include "data/DataSet.h"
#include "data/tree/TreeServices.h"
#include "geom/scatter/ScatterSet.h"
#include "support/ObservationCoverage.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kSetName = 2133;

class ObservationProgramTest : public RunningProgramFixture {
 protected:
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
  EXPECT_FLOAT_EQ(static_cast<float>(set->points.head->z), 12.5f) << "the points show the observed values";
}

}  // namespace
