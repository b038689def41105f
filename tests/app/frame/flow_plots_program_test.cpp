// Display > Plot Wizard... in the running program over the flow sources the program installs:
// "S/S Flow vs. Time" of a selected drain point of the active MODFLOW coverage shows the computed
// flows that the active MODFLOW solution's results hold under its key, and "Parameter Sensitivities"
// plots the sensitivities stored beside a MODFLOW solution by the simulation's parameter types.
#include <QAbstractButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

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
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/observations/results/Mf2kObservationResults.h"
#include "plots/factory/ui/CDlgPlotWiz1.h"
#include "plots/factory/ui/CPshPlotWiz.h"
#include "plots/flow/EPlotFlowTimeseries.h"
#include "plots/flow/EPlotSensitivity.h"
#include "plots/flow/ui/CDlgPlotWiz2bSensitivity.h"
#include "plots/widget/PlotChart.h"
#include "plots/widget/PlotList.h"
#include "plots/widget/ui/PlotWidget.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/ListBoxZELT.h"
#include "wingui/output/PlotWindowRegistry.h"

namespace {

constexpr int kFlowPlotsProgramPlotWizard = 37321;

// The helpers build on one another in a fixed order: coveragePoint leaves an active MODFLOW
// coverage behind, modflowHeads writes the results and makes the dataset active, and runWizard
// comes last, because it requires that the wizard has no reason left to refuse the chosen plot
// type.
class FlowPlotsProgramTest : public ModflowProgramFixture {
 protected:
  void SetUp() override {
    ModflowProgramFixture::SetUp();
    start({"zelt"});
    // The process id keeps the folders of test processes that run at the same time apart.
    folder = std::filesystem::temp_directory_path() / ("zelt-flowseries-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  // Plots and selection are cleared while the program is still up. The folder goes last, when the
  // program that was given a solution path inside it has been torn down.
  void TearDown() override {
    plCloseAllPlots("Plots All");
    seClearSelectedFeatures(true);
    ModflowProgramFixture::TearDown();
    std::filesystem::remove_all(folder);
  }
  // A point of the type in the active coverage of a MODFLOW model with the measurements and the
  // source/sink types.
  static fpointrec* coveragePoint(coveragerec*& coverage, const std::set<std::string>& measurements,
                                  const std::set<std::string>& types, const std::string& type) {
    ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
    model->GetModel()->m_model = "MODFLOW";
    feNewFeatureCoverage(&coverage, &feCoverageList, true, model);
    ECovAtts& atts = *fcGetCoverageAtts(coverage);
    // Both type sets are in place before RebuildTables, and the point is created only afterwards,
    // so the table looked up below is the rebuilt one and has a row for the point.
    atts.SetObsTypes(measurements);
    atts.SetBcTypes(types);
    atts.RebuildTables();
    fpointrec* point = nullptr;
    const Point3d at{35.0, 55.0, 0.0};
    feNewFeaturePoint(coverage, &point, 'p', &at);
    EAttTable& table = *atts.GetTable(FK_POINT);
    // The row is looked up by the point's id, so nothing here depends on the order of the rows.
    table.SetStringValueByName(table.FindRowById(point->info->id), "Type", type);
    feSetActiveCoverage(coverage, false);
    return point;
  }
  // The heads of a MODFLOW solution of the 3D grid at the times, with the run's results beside them,
  // made the grid's active dataset as the explorer makes it.
  functionrec* modflowHeads(const std::vector<double>& times, const std::string& results) {
    ETreeItemSolution* solution = fnNewSolution(nullptr, MK_GRID3D, (folder / "site.hed").string(), SOLUTION_MODFLOW);
    // EXPECT is used instead of ASSERT because an ASSERT returns without a value and so does not
    // compile in a function that returns a pointer. The callers assert on the result.
    EXPECT_NE(solution, nullptr);
    EDataSetList::ScalarSteps steps;
    steps.name = "Head";
    // A grid without cells would give steps without values, so at least one value per step is
    // kept.
    const std::size_t cells = std::max<std::size_t>(ge3DGrid().cells.size(), 1);
    steps.nc = int(cells);
    for (double t : times) {
      // The four lists run in parallel, one entry per time: the times 0.5, 2.0 and 4.0 give three
      // value arrays, three times, three minima and three maxima. As the heads are all 1.0, both
      // limits are 1.0 too.
      steps.values.emplace_back(cells, 1.0f);
      steps.times.push_back(t);
      steps.minima.push_back(1.0f), steps.maxima.push_back(1.0f);
    }
    functionrec* heads =
        fnNewFunctionToScalarList(&ge3DGrid().scalarData, MK_GRID3D, steps, solution, pool.Make(false), nullptr);
    EXPECT_NE(heads, nullptr);
    if (!heads) return nullptr;
    heads->dataCode = 8;  // the solution reader's head dataset
    // The results have to be on disk before the refresh below, which loads them as it activates
    // the dataset. The unnamed stream closes at the end of this statement, so the text is written
    // out by then. An empty string leaves an empty file.
    std::ofstream(heads->GetFilePath() + "._obs") << results;
    fnRefreshActiveFunction(false, MK_GRID3D);
    return heads;
  }
  // Runs the wizard on the type of the list's row and text and, when given, on its own page, to
  // Finish; the plot it opened in a window of the title.
  EPlot* runWizard(int row, const std::string& text, const std::string& title,
                   const std::function<void(CPshPlotWiz&)>& page = {}) {
    // The handler is registered before the command is sent, since it must act while the wizard is
    // open. A failing ASSERT inside it leaves only the lambda; runWizard then goes on to its own
    // wait for the plot.
    whenModal([&](QWidget* modal) {
      auto* wizard = dynamic_cast<CPshPlotWiz*>(modal);
      ASSERT_NE(wizard, nullptr);
      CDlgPlotWiz1* first = wizard->TypePage();
      // The entries may arrive after the page is shown, so a row is chosen only once there are
      // some.
      ASSERT_TRUE(processUntil([first] { return !first->Entries().empty(); }));
      first->TypeList()->setCurrentRow(row);
      // Checking the text along with the row makes a changed list order fail here instead of
      // running another plot type. The same row also indexes Entries.
      ASSERT_EQ(first->TypeList()->currentItem()->text().toStdString(), text);
      ASSERT_EQ(first->Entries().at(std::size_t(row)).reason, "") << "the project holds what the type needs";
      if (page) {
        ASSERT_TRUE(processUntil([&] { return button(wizard, IDC_WIZARD_NEXT)->isEnabled(); }));
        wizard->PressNext();
        // An ASSERT in the callback ends only the callback; this wrapper carries the failure on,
        // so that Finish is not pressed after it. Without a callback the wizard goes from the type
        // page straight to Finish.
        ASSERT_NO_FATAL_FAILURE(page(*wizard));
      }
      ASSERT_TRUE(processUntil([&] { return button(wizard, IDC_WIZARD_FINISH)->isEnabled(); }));
      wizard->PressFinish();
    });
    triggerWhenAccepted(kFlowPlotsProgramPlotWizard);
    // The count must be exactly one, so no plot may be open when runWizard is called. Waiting for
    // the modal widget to go as well means the wizard has closed before the plot is examined.
    EXPECT_TRUE(processUntil([] { return plPlotList().Plots().size() == 1 && !QApplication::activeModalWidget(); }));
    // After a timeout there is no front element to take; the null passes through the caller's
    // dynamic_cast and fails its ASSERT_NE.
    if (plPlotList().Plots().empty()) return nullptr;
    EPlot* plot = plPlotList().Plots().front();
    wnPlotWindow* window = wnFindPlotWindowByKey(plot->PlotId());
    EXPECT_NE(window, nullptr);
    if (window) { EXPECT_EQ(window->title(), title); }
    return plot;
  }
  // Yields null when the id names something other than a button, and the callers use the result
  // directly, so the id must belong to a button of the sheet.
  static QAbstractButton* button(QWidget* sheet, int id) {
    return qobject_cast<QAbstractButton*>(kitDialogItem(sheet, id));
  }

  std::filesystem::path folder;
  // A fixture member is destroyed only after TearDown, so the pool exists throughout the test and
  // the program's teardown.
  EDataSetNodePool pool;
};

TEST_F(FlowPlotsProgramTest, TheSelectedDrainPointShowsItsComputedFlows) {
  coveragerec* coverage = nullptr;
  fpointrec* point = coveragePoint(coverage, {}, {"Drain", "Observed Flow"}, "drain");
  // The results lines must start with exactly this key to be matched to the point, so it is
  // computed from the created point and not written out. In the line with 0.5 and -3.25, the first
  // number becomes the x value and the second the y value of the computed series.
  const std::string key = mfFeatureMapId(*coverage, "POINT", point->info->id, point->x, point->y);
  functionrec* heads = modflowHeads({0.5, 2.0, 4.0}, key + " 0.5 -3.25 0 0 0\n" + key + " 2.0 -4.5 0 0 0\n" + key +
                                                         " 4.0 -2.0 0 0 0\n");
  ASSERT_NE(heads, nullptr);
  ASSERT_EQ(obModflowResults().size(), 1u) << "activating the heads loads their results";
  // The selection decides which point is plotted, so it is made before the wizard opens; the
  // subtitle checked below carries this point's id.
  seToggleFeaturePoint(seFeatureKind::Point, point->info->id);

  auto* plot = dynamic_cast<EPlotFlowTimeseries*>(runWizard(10, "S/S Flow vs. Time", "S/S Flow vs. Time"));
  ASSERT_NE(plot, nullptr);
  auto* chart = dynamic_cast<CPlotWidget*>(plot->ChartWindow());
  ASSERT_NE(chart, nullptr);
  const EPlotChart shown = plDisplayedChart(chart->Data());
  EXPECT_EQ(shown.subtitle, "Point Id: " + std::to_string(point->info->id));
  ASSERT_EQ(shown.series.size(), 4u) << "computed, upper, lower and observed of the one point";
  EXPECT_EQ(shown.series[0].name, "Computed Flow");
  EXPECT_EQ(shown.series[0].x, (std::vector<double>{0.5, 2.0, 4.0}));
  EXPECT_EQ(shown.series[0].y, (std::vector<double>{-3.25, -4.5, -2.0}));
  // Starts at 1 because series 0 is the computed flow, the one series that has values.
  for (std::size_t s = 1; s < shown.series.size(); ++s)
    EXPECT_TRUE(shown.series[s].y.empty()) << shown.series[s].name << " stays hidden in a new plot";
  // This path is derived from the dataset's own file, which need not lie in the folder that
  // TearDown removes.
  std::remove((heads->GetFilePath() + "._obs").c_str());
}

TEST_F(FlowPlotsProgramTest, TheSensitivitiesBesideAModflowSolutionArePlottedByParameterType) {
  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({3, 3, 1, 30.0, 30.0, 10.0}));
  // Two parameters share the type HK and one is recharge, so a plot by type has something to keep
  // and something to leave out.
  mfSimulation()->parameters.emplace_back("Kzone", kParamHK, -10, 1.0);
  mfSimulation()->parameters.emplace_back("Kedge", kParamHK, -11, 1.0);
  mfSimulation()->parameters.emplace_back("rch_1", kParamRecharge, -12, 1.0);
  coveragerec* coverage = nullptr;
  // The returned point is not needed; the call is made for the active MODFLOW coverage it leaves
  // behind.
  coveragePoint(coverage, {"Head"}, {}, "obs. pt");
  functionrec* heads = modflowHeads({1.0}, "");
  ASSERT_NE(heads, nullptr);
  // The file shares folder and stem with the solution's site.hed. The recharge line stands between
  // the two HK lines, so choosing HK has to skip it: 0.25 and 2.0 remain and 1.5 is dropped.
  std::ofstream(folder / "site._sc") << "Kzone 0.25\nrch_1 1.5\nKedge 2.0\n";

  // Filled inside the callback, while the page exists, and compared after the wizard has closed.
  std::vector<std::string> types;
  auto* plot = dynamic_cast<EPlotSensitivity*>(runWizard(4, "Parameter Sensitivities", "Sensitivity Plot", [&](CPshPlotWiz& wizard) {
    CDlgPlotWiz2bSensitivity* page = wizard.SensitivityPage();
    // Next may switch the page before its combo box is filled, so both are awaited.
    ASSERT_TRUE(processUntil([&] { return wizard.GetActivePage() == page && page->TypeCombo()->count() > 0; }));
    for (int i = 0; i < page->TypeCombo()->count(); ++i) types.push_back(page->TypeCombo()->itemText(i).toStdString());
    page->TypeCombo()->setCurrentIndex(page->TypeCombo()->findText("HK"));
  }));
  EXPECT_EQ(types, (std::vector<std::string>{"HK", "RCH"})) << "the types of the parameters the file names";
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(plot->parameterType, "HK");
  const EPlotChart& chart = *plot->Chart();
  ASSERT_EQ(chart.GetIntProperty(PLOT_NUM_SUBSETS), 1) << "one solution";
  ASSERT_EQ(chart.GetIntProperty(PLOT_NUM_POINTS), 2);
  EXPECT_EQ(chart.GetStringArray(PLOT_POINT_LABELS), (std::vector<std::string>{"Kzone", "Kedge"}));
  EXPECT_EQ(chart.GetRealArray(PLOT_Y_VALUES), (std::vector<double>{0.25, 2.0}));
}

}  // namespace
