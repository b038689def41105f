// Display > Plot Wizard... "S/S Flow vs. Time" in the running program, over the flow sources the
// program installs: a selected drain point of the active MODFLOW coverage shows the computed flows
// that the active MODFLOW solution's results hold under its key.
#include <QAbstractButton>
#include <filesystem>
#include <fstream>

#include "ModflowProgramFixture.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/MapSelections.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/observations/FlowObsFeatures.h"
#include "models/observations/results/Mf2kObservationResults.h"
#include "plots/factory/ui/CDlgPlotWiz1.h"
#include "plots/factory/ui/CPshPlotWiz.h"
#include "plots/flow/EPlotFlowTimeseries.h"
#include "plots/widget/PlotChart.h"
#include "plots/widget/PlotList.h"
#include "plots/widget/ui/PlotWidget.h"
#include "uikit/ui/ListBoxZELT.h"
#include "wingui/output/PlotWindowRegistry.h"

namespace {

constexpr int kPlotWizard = 37321;

// The test arranges its data in the order the wizard depends on: coverage and point, then the
// solution's results, then the selection. The wizard is driven only after that.
class FlowTimeseriesProgramTest : public ModflowProgramFixture {
 protected:
  void SetUp() override {
    ModflowProgramFixture::SetUp();
    start({"zelt"});
    // The process id separates test processes running side by side.
    folder = std::filesystem::temp_directory_path() / ("zelt-flowseries-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  // Open plots and the selection are dropped before the base fixture takes the program down, and
  // the folder is deleted only after that, when the solution made from a path inside it is no
  // longer in use.
  void TearDown() override {
    plCloseAllPlots("Plots All");
    seClearSelectedFeatures(true);
    ModflowProgramFixture::TearDown();
    std::filesystem::remove_all(folder);
  }
  // A drain point of the active coverage of a MODFLOW model with steady flow observations.
  static fpointrec* drainPoint(coveragerec*& coverage, double x, double y) {
    // The coverage is created under a model already marked MODFLOW and is handed back through the
    // reference parameter, because the caller needs it to compute the point's key.
    ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
    model->GetModel()->m_model = "MODFLOW";
    feNewFeatureCoverage(&coverage, &feCoverageList, true, model);
    ECovAtts& atts = *fcGetCoverageAtts(coverage);
    atts.SetBcTypes({"Drain", "Observed Flow"});
    // Applies the types set above to the tables. It comes before the point is created and before
    // the table is fetched, so the row that gets its type belongs to the rebuilt table.
    atts.RebuildTables();
    fpointrec* point = nullptr;
    const Point3d at{x, y, 0.0};
    feNewFeaturePoint(coverage, &point, 'p', &at);
    EAttTable& table = *atts.GetTable(FK_POINT);
    table.SetStringValueByName(table.FindRowById(point->info->id), "Type", "drain");
    feSetActiveCoverage(coverage, false);
    return point;
  }
  // The heads of a MODFLOW solution of the 3D grid at the times, with the run's results beside them,
  // made the grid's active dataset as the explorer makes it.
  functionrec* modflowHeads(const std::vector<double>& times, const std::string& results) {
    ETreeItemSolution* solution = fnNewSolution(nullptr, MK_GRID3D, (folder / "site.hed").string(), SOLUTION_MODFLOW);
    // A function that returns a pointer cannot use ASSERT, which returns without a value; failures
    // are recorded here and the test asserts on the returned pointer.
    EXPECT_NE(solution, nullptr);
    EDataSetList::ScalarSteps steps;
    steps.name = "Head";
    // One value per step is enough, as the test builds no grid and plots only the flows from the
    // results file. The count has to match the one-element arrays pushed below.
    steps.nc = 1;
    for (double t : times) {
      steps.values.push_back({1.0f});
      steps.times.push_back(t);
      // Minimum and maximum equal the single value 1.0. All four lists must grow together, one
      // entry per time.
      steps.minima.push_back(1.0f), steps.maxima.push_back(1.0f);
    }
    functionrec* heads =
        fnNewFunctionToScalarList(&ge3DGrid().scalarData, MK_GRID3D, steps, solution, pool.Make(false), nullptr);
    EXPECT_NE(heads, nullptr);
    if (!heads) return nullptr;
    heads->dataCode = 8;  // the solution reader's head dataset
    // Written before the refresh, because activating the dataset is what loads the results. The
    // temporary stream is closed when the statement ends, so the whole text is on disk by the next
    // line.
    std::ofstream(heads->GetFilePath() + "._obs") << results;
    fnRefreshActiveFunction(false, MK_GRID3D);
    return heads;
  }
  // The result is null if the id is not a button's, and it is used without a check, so only button
  // ids may be passed.
  static QAbstractButton* button(QWidget* sheet, int id) {
    return qobject_cast<QAbstractButton*>(kitDialogItem(sheet, id));
  }

  std::filesystem::path folder;
  // Belongs to the fixture so that it lasts beyond modflowHeads and through TearDown.
  EDataSetNodePool pool;
};

TEST_F(FlowTimeseriesProgramTest, TheSelectedDrainPointShowsItsComputedFlows) {
  coveragerec* coverage = nullptr;
  fpointrec* point = drainPoint(coverage, 35.0, 55.0);
  // Built by the same function the program offers for such keys, from the id and position of the
  // point just made. Each results line repeats it, followed by the time and the computed flow: 2.0
  // and -4.5 give the second plotted pair.
  const std::string key = mfFeatureMapId(*coverage, "POINT", point->info->id, point->x, point->y);
  functionrec* heads = modflowHeads({0.5, 2.0, 4.0}, key + " 0.5 -3.25 0 0 0\n" + key + " 2.0 -4.5 0 0 0\n" + key +
                                                         " 4.0 -2.0 0 0 0\n");
  ASSERT_NE(heads, nullptr);
  ASSERT_EQ(obModflowResults().size(), 1u) << "activating the heads loads their results";
  seToggleFeaturePoint(seFeatureKind::Point, point->info->id);

  // Registered before the command is triggered, as it has to work on the wizard while that is
  // open. Its ASSERTs leave only the lambda; the wait for a plot below fails if the wizard was not
  // finished.
  whenModal([](QWidget* modal) {
    auto* wizard = dynamic_cast<CPshPlotWiz*>(modal);
    ASSERT_NE(wizard, nullptr);
    CDlgPlotWiz1* first = wizard->TypePage();
    // The list is filled only some time after the page exists, so the row is set once entries are
    // there.
    ASSERT_TRUE(processUntil([first] { return !first->Entries().empty(); }));
    first->TypeList()->setCurrentRow(10);
    ASSERT_EQ(first->TypeList()->currentItem()->text(), "S/S Flow vs. Time");
    // Finish becomes available on the type page itself for this plot type, so no further page is
    // visited.
    ASSERT_TRUE(processUntil([&] { return button(wizard, IDC_WIZARD_FINISH)->isEnabled(); }));
    wizard->PressFinish();
  });
  triggerWhenAccepted(kPlotWizard);
  // Requires exactly one plot and no open dialog, so the plot checked next is the one this wizard
  // made.
  ASSERT_TRUE(processUntil([] { return plPlotList().Plots().size() == 1 && !QApplication::activeModalWidget(); }));
  auto* plot = dynamic_cast<EPlotFlowTimeseries*>(plPlotList().Plots().front());
  ASSERT_NE(plot, nullptr);
  wnPlotWindow* window = wnFindPlotWindowByKey(plot->PlotId());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->title(), "S/S Flow vs. Time");
  auto* chart = dynamic_cast<CPlotWidget*>(plot->ChartWindow());
  ASSERT_NE(chart, nullptr);

  const EPlotChart shown = plDisplayedChart(chart->Data());
  EXPECT_EQ(shown.subtitle, "Point Id: " + std::to_string(point->info->id));
  ASSERT_EQ(shown.series.size(), 4u) << "computed, upper, lower and observed of the one point";
  EXPECT_EQ(shown.series[0].name, "Computed Flow");
  EXPECT_EQ(shown.series[0].x, (std::vector<double>{0.5, 2.0, 4.0}));
  EXPECT_EQ(shown.series[0].y, (std::vector<double>{-3.25, -4.5, -2.0}));
  // Series 0 holds the three computed flows; the other three exist but carry no values.
  for (std::size_t s = 1; s < shown.series.size(); ++s)
    EXPECT_TRUE(shown.series[s].y.empty()) << shown.series[s].name << " stays hidden in a new plot";
  // The results file is named after the dataset's own file, which may lie outside the folder
  // deleted in TearDown.
  std::remove((heads->GetFilePath() + "._obs").c_str());
}

}  // namespace
