// In the running program: the 2D Scatter Points module's Scatter Points -> Obs. Pts. asks for the
// measurement when the active coverage has two, and its points then stand in the Plot Wizard's
// observation page.
#include <gtest/gtest.h>

#include <QListWidget>

#include "RunningProgramFixture.h"
#include "data/DataSetList.h"
#include "data/tree/TreeLookups.h"
#include "geom/scatter/ScatterSet.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "plots/factory/ui/CDlgPlotWiz1.h"
#include "plots/factory/ui/CPshPlotWiz.h"
#include "plots/observe/ui/CDlgPlotWizObserve2.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/DialogZELT.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/ListBoxZELT.h"

namespace {

// Command ids of the two actions the tests trigger.
constexpr int kToObservationPoints = 37185, kPlotWizard = 37321;
// The measurement list of the question, the wizard's observation page and the feature list on that
// page, each looked up by its id.
constexpr int kSelectList = 2277, kObservePage = 3358, kFeatureList = 1147;

// Runs the program inside the test process, so the tests build their map and scatter data directly
// in its global lists and look there for the result.
class ObservationPointsGuiTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    start({"zelt"});
  }
  void TearDown() override {
    // The sets and coverages live in global lists, so they are removed here and the next test
    // starts without them.
    scDeleteAllScatterSets(scGet2DScatterList());
    CoverageBuilder::FreeCoverageList();
    RunningProgramFixture::TearDown();
  }
  // The active coverage of a new MODFLOW conceptual model, observing the measurements.
  static coveragerec* activeCoverage(const std::set<std::string>& measurements) {
    coveragerec* c = nullptr;
    feNewFeatureCoverage(&c, &feCoverageList, true, fcNewConceptModel(ptGetMapRoot()));
    if (!fcGetCoverageAtts(c)) fcNewCoverageAtts(c);
    fcGetCoverageAtts(c)->SetObsTypes(measurements);
    // Follows SetObsTypes, so that the tables are built for the measurements just set.
    fcGetCoverageAtts(c)->RebuildTables();
    feSetActiveCoverage(c, true);
    return c;
  }
  // An active 2D set of two points with an active steady dataset.
  static void scatterSet() {
    scatterrec* set = scCreateScatterSet(scGet2DScatterList(), true);
    for (double x : {1.0, 2.0}) {
      vertexrec* v = nullptr;
      vrAddVertex(set->points, v, true);
      // The x value gives both place and name: W1 at (1, 3) and W2 at (2, 3).
      v->x = x, v->y = 3.0, v->name = "W" + std::to_string(int(x));
    }
    EDataSetList::ScalarSteps s;
    s.name = "heads";
    // One value for each of the two points. The single row in values belongs to the single time 0,
    // and the minimum and maximum are given per time as well.
    s.nc = 2;
    s.values = {{10.0f, 20.0f}};
    s.times = {0.0}, s.minima = {10.0f}, s.maxima = {20.0f};
    set->points.scalars.SetActive(set->points.scalars.NewScalarDataSet(SCATTER_KIND_2D, s, nullptr, nullptr));
  }
  // Counts the coverage's points of type "obs. pt", which is how the tests see that the conversion
  // has run.
  static int observationPoints(const coveragerec* c) {
    int count = 0;
    for (const fpointrec* p = c->points.head; p; p = p->next) {
      // A fresh string for each point, so that a read that gives nothing cannot count the type of
      // the point before.
      std::string type;
      fcGetCoverageAtts(c)->GetStringValue(FK_POINT, p->info->id, "Type", type);
      count += type == "obs. pt";
    }
    return count;
  }
};

TEST_F(ObservationPointsGuiTest, TwoMeasurementsAreOfferedAndTheConvertedPointsArePlotted) {
  coveragerec* c = activeCoverage({"Head", "Trans. Head"});
  scatterSet();
  QString title;
  std::vector<QString> names;
  // Stays -1 if no row is selected, which fails the check for row 0 below.
  int selected = -1;
  // Set up before the command runs, because the modal dialog keeps control until something closes
  // it. What it shows is copied out here and checked once it is gone.
  whenModal([&](QWidget* modal) {
    title = modal->windowTitle();
    auto* list = qobject_cast<QListWidget*>(kitDialogItem(modal, kSelectList));
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->count(); ++i) {
      names.push_back(list->item(i)->text());
      if (list->item(i)->isSelected()) selected = i;
    }
    // Accepts the dialog with the row it had selected by itself.
    static_cast<CDialogZELT*>(modal)->OnOK();
  });
  runInModule(MODULE_2DSCAT, kToObservationPoints);
  // Waits for both the two converted points and the end of the dialog, so the wizard opens with
  // nothing in front of it.
  ASSERT_TRUE(processUntil([&] { return observationPoints(c) == 2 && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(title, "Select Observation Measurement");
  EXPECT_EQ(names, (std::vector<QString>{"Head", "Trans. Head"}));
  EXPECT_EQ(selected, 0);

  int listed = -1;
  whenModal([&](QWidget* modal) {
    auto* wizard = dynamic_cast<CPshPlotWiz*>(modal);
    ASSERT_NE(wizard, nullptr);
    CDlgPlotWiz1& types = *wizard->TypePage();
    // The plot type is found by its name, so the test does not depend on the order of the rows.
    for (std::size_t i = 0; i < types.Entries().size(); ++i)
      if (types.Entries()[i].typeName == "Plot Timeseries") types.TypeList()->setCurrentRow(int(i));
    wizard->SetActivePage(wizard->PageIndex(kObservePage));
    // Read while the wizard is still open; the count is checked after it has closed.
    listed = static_cast<QListWidget*>(wizard->ObservePage()->Item(kFeatureList))->count();
    wizard->done(2);
  });
  triggerWhenAccepted(kPlotWizard);
  ASSERT_TRUE(processUntil([] { return !QApplication::activeModalWidget(); }));
  // One row for each of the two converted scatter points.
  EXPECT_EQ(listed, 2);
}

TEST_F(ObservationPointsGuiTest, OneMeasurementConvertsWithoutAsking) {
  coveragerec* c = activeCoverage({"Head"});
  scatterSet();
  bool asked = false;
  runInModule(MODULE_2DSCAT, kToObservationPoints);
  ASSERT_TRUE(processUntil([&] {
    // A dialog that does come up is noted and closed, so an unwanted question fails the
    // expectation below instead of holding up the wait.
    if (QWidget* modal = QApplication::activeModalWidget()) asked = true, modal->close();
    return observationPoints(c) == 2;
  }));
  EXPECT_FALSE(asked);
}

}  // namespace
