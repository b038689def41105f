// Display > Plot Wizard... in the running program: the type list with its reasons and buttons, and
// Finish on a type without a page of its own opening a plot window of that title.
#include <QAbstractButton>
#include <cmath>
#include <cstdlib>
#include <QLabel>
#include <QKeyEvent>
#include <QMenu>

#include "RunningProgramFixture.h"
#include "core/shell/CurrentModule.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/SelectionState.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "plots/widget/PlotChart.h"
#include "plots/widget/ui/PlotWidget.h"
#include "support/Flat2DGrid.h"
#include "plots/factory/ui/CDlgPlotWiz1.h"
#include "plots/factory/ui/CPshPlotWiz.h"
#include "plots/observe/EPlotObserve.h"
#include "plots/widget/ChartOverlays.h"
#include "plots/widget/PlotList.h"
#include "plots/widget/ui/PlotWindows.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/ListBoxZELT.h"
#include "wingui/output/PlotWindowRegistry.h"

namespace {

constexpr int kPlotWizard = 37321;

class PlotWizardProgramTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    start({"zelt"});
  }
  void TearDown() override {
    // The plots close before the grid is deleted, since they show its datasets, and all of this
    // happens while the program is still running.
    plCloseAllPlots("Plots All");
    tnSetCurrentTool(0);
    daDelete2DGridData();
    RunningProgramFixture::TearDown();
  }
  // Runs the wizard to Finish on "Active Data Set Time Series"; the plot it opened.
  EPlot* finishDataSetTimeSeries() {
    whenModal([](QWidget* modal) {
      auto* wizard = dynamic_cast<CPshPlotWiz*>(modal);
      ASSERT_NE(wizard, nullptr);
      wizard->TypePage()->TypeList()->setCurrentRow(9);
      // The buttons follow the chosen row with a delay, so Finish is awaited before it is pressed.
      ASSERT_TRUE(processUntil([&] { return button(wizard, IDC_WIZARD_FINISH)->isEnabled(); }));
      wizard->PressFinish();
    });
    triggerWhenAccepted(kPlotWizard);
    // The wizard's preview is itself in the plot list while the wizard is up, so a count of one
    // proves nothing until the modal window has gone as well.
    EXPECT_TRUE(processUntil([] { return plPlotList().Plots().size() == 1 && !QApplication::activeModalWidget(); }));
    // Null when no plot was opened; the callers check for it before they go on.
    return plPlotList().Plots().empty() ? nullptr : plPlotList().Plots().front();
  }
  // A 2D grid whose active dataset has ten steps, with node 5 selected by the grid's "Select Node".
  static void selectANodeWithTenSteps() {
    ASSERT_TRUE(buildFlat2DGrid(3, 3, 30.0, 30.0));
    gridrec& grid = ge2DGrid();
    grid.gridType = kMeshCentred;
    EDataSetList::ScalarSteps steps;
    steps.name = "head";
    for (int s = 0; s < 10; ++s) {
      steps.times.push_back(s + 1);
      // Step s gets time s + 1 and one value, s * s + 5, at all nodes: 5 at time 1, 6 at time 2, 9
      // at time 3 and 86 at time 10. No two steps share a value, so the ten points lie apart.
      steps.values.emplace_back(std::size_t(grid.NumNodes()), float(s * s + 5));
    }
    functionrec* dataset = grid.scalarData.NewScalarDataSet(kGridModule2D, steps, nullptr, nullptr);
    ASSERT_NE(dataset, nullptr);
    // The plot type draws the active dataset, so the new one has to be made active before the
    // wizard runs.
    grid.scalarData.SetActive(dataset);
    tnSetCurrentTool(34051);  // the 2D grid's "Select Node", before selecting: a change of tool clears
    // Nodes are stored from 0 but numbered from 1: index 4 is the node the legend calls 5.
    seInsertGridNodeIntoSelecteds(grid.nodes[4], SE_NO_DRAW, kGridModule2D);
  }
  // Whether a pixel within one of the point is dark.
  static bool darkNear(const QImage& picture, QPoint at) {
    // Looking at a square of 3 x 3 pixels allows for the rounding of the point and of the drawn
    // line to whole pixels.
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (picture.pixelColor(at + QPoint(dx, dy)).lightness() < 128) return true;
    return false;
  }
  static QAbstractButton* button(QWidget* sheet, int id) {
    return qobject_cast<QAbstractButton*>(kitDialogItem(sheet, id));
  }
};

TEST_F(PlotWizardProgramTest, TheTypeListShowsReasonsAndFinishOpensTheChosenPlot) {
  QString firstTitle, reason, windowTitle;
  // Both flags start opposite to what is expected, so the test fails if the callback never reaches
  // the lines that set them.
  bool nextOffered = true, finishOffered = false;
  whenModal([&](QWidget* modal) {
    auto* wizard = dynamic_cast<CPshPlotWiz*>(modal);
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->PageCount(), 5);
    windowTitle = wizard->windowTitle();
    CDlgPlotWiz1* page = wizard->TypePage();
    // The preview is built after the page comes up, so it is awaited before the page's texts are
    // read.
    ASSERT_TRUE(processUntil([page] { return page->Preview() != nullptr; }));
    firstTitle = page->TypeList()->currentItem()->text();
    reason = static_cast<QLabel*>(kitDialogItem(page, 17621))->text();
    ASSERT_TRUE(processUntil([&] { return !button(wizard, IDC_WIZARD_NEXT)->isEnabled(); }));
    // For the first type neither button may be offered, as the reason on the page says what it
    // lacks; one flag covers both.
    nextOffered = button(wizard, IDC_WIZARD_NEXT)->isEnabled() || button(wizard, IDC_WIZARD_FINISH)->isEnabled();
    page->TypeList()->setCurrentRow(9);
    ASSERT_TRUE(processUntil([&] { return button(wizard, IDC_WIZARD_FINISH)->isEnabled(); }));
    finishOffered = true;
    EXPECT_EQ(gPlotWizardType, "Data Set Time Series");
    wizard->PressFinish();
  });
  triggerWhenAccepted(kPlotWizard);
  ASSERT_TRUE(processUntil([] { return !plPlotList().Plots().empty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(firstTitle, "Computed vs. Observed Data");
  EXPECT_EQ(windowTitle, "Plot Wizard - Step 1 of 2") << "a wizard without a caption takes its page's";
  EXPECT_TRUE(reason.startsWith("No observation coverage exists.\nNo measurement types")) << reason.toStdString();
  EXPECT_FALSE(nextOffered);
  EXPECT_TRUE(finishOffered);
  ASSERT_EQ(plPlotList().Plots().size(), 1u) << "the preview went with the wizard";
  EPlot* plot = plPlotList().Plots().front();
  // The plot's id is the key that ties the plot to its window in the registry.
  wnPlotWindow* window = wnFindPlotWindowByKey(plot->PlotId());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->title(), "Active Data Set Time Series");
}

TEST_F(PlotWizardProgramTest, TheObservationPreviewsShowTheirSampleData) {
  std::vector<double> bars;
  std::vector<std::string> labels;
  int zeroLine = 0;
  // An inverted range to start with: both checks on it fail unless the callback fills it in.
  double yMin = 1, yMax = -1;
  whenModal([&](QWidget* modal) {
    auto* wizard = dynamic_cast<CPshPlotWiz*>(modal);
    ASSERT_NE(wizard, nullptr);
    CDlgPlotWiz1* page = wizard->TypePage();
    page->TypeList()->setCurrentRow(7);  // "Error Summary"
    ASSERT_TRUE(processUntil([page] { return dynamic_cast<EPlotObserve*>(page->Preview()) != nullptr; }));
    // The values are copied out while the wizard is up, because the preview goes away with it.
    bars = page->Preview()->Chart()->GetRealArray(PLOT_Y_VALUES);
    labels = page->Preview()->Chart()->GetStringArray(PLOT_SUBSET_LABELS);
    page->TypeList()->setCurrentRow(2);  // "Residual vs. Observed Data"
    // The preview of the row chosen before stays until the new one replaces it, so the wait is for
    // the type's name and not just for any preview.
    ASSERT_TRUE(processUntil([page] { return page->Preview()->GetTypeName() == "Plot Residual"; }));
    zeroLine = page->Preview()->Chart()->GetIntProperty(3290);
    yMin = page->Preview()->Chart()->yMin, yMax = page->Preview()->Chart()->yMax;
    // Ends the wizard without Finish, so no plot window is opened.
    wizard->done(2);
  });
  triggerWhenAccepted(kPlotWizard);
  ASSERT_TRUE(processUntil([] { return !QApplication::activeModalWidget(); }));
  EXPECT_EQ(bars, (std::vector<double>{-13.23, 15.18, 22.96}));
  EXPECT_EQ(labels, (std::vector<std::string>{"Mean Error:", "Mean Abs. Error:", "Root Mean Sq. Error:"}));
  EXPECT_EQ(zeroLine, 1);
  // The value axis has to reach below and above zero, or a line at zero would lie at its edge or
  // outside the graph.
  EXPECT_LT(yMin, 0.0);
  EXPECT_GT(yMax, 0.0);
}

TEST_F(PlotWizardProgramTest, TheDataSetTimeSeriesOfASelectedNodeShowsItsTenSteps) {
  ASSERT_NO_FATAL_FAILURE(selectANodeWithTenSteps());

  EPlot* plot = finishDataSetTimeSeries();
  ASSERT_NE(plot, nullptr);
  auto* chart = dynamic_cast<CPlotWidget*>(plot->ChartWindow());
  ASSERT_NE(chart, nullptr);
  // Climbs from the chart through its parents until the host window is met; the loop ends with
  // null if there is none.
  QWidget* plotWindow = chart;  // the plot's own window, not the main frame that holds it
  while (plotWindow && !dynamic_cast<CPlotHost*>(plotWindow)) plotWindow = plotWindow->parentWidget();
  ASSERT_NE(plotWindow, nullptr);
  plotWindow->resize(640, 480);
  // The chart takes its new width when the layout has run, and the pixel positions below depend on
  // it.
  ASSERT_TRUE(processUntil([chart] { return chart->width() > 400; }));
  const EPlotChart shown = plDisplayedChart(chart->Data());
  EXPECT_EQ(shown.xTitle, "Time");
  EXPECT_EQ(shown.yTitle, "Value");
  const std::vector<plLegendLine> legend = plLegendLines(shown);
  ASSERT_EQ(legend.size(), 1u);
  EXPECT_EQ(legend[0].text, "Node Id: 5");
  ASSERT_EQ(shown.series.size(), 1u);
  ASSERT_EQ(shown.series[0].x.size(), 10u);

  // The picture: a point square of the subset's colour at each of the ten points, and tick numbers
  // (dark pixels) under the x axis and left of the y axis.
  const QImage picture = chart->grab().toImage();
  // With this variable set to a folder, the picture is also saved there to be looked at; the
  // checks are the same either way.
  if (const char* keep = std::getenv("ZELT_KEEP_PICTURES")) picture.save(QString(keep) + "/timeseries.png");
  const plChartLayout layout = chart->Layout();
  const QColor colour = plColour(shown.series[0].colour);
  int inside = 0;
  for (std::size_t i = 0; i < 10; ++i) {
    // The chart's own axis maps turn time and value into pixels, so the test looks exactly where
    // the layout puts each point.
    const QPoint at(int(std::lround(layout.xMap.toPixel(shown.series[0].x[i]))),
                    int(std::lround(layout.yMap.toPixel(shown.series[0].y[i]))));
    if (at.x() <= layout.plot.x || at.x() >= layout.plot.right()) continue;  // the frame covers a point on it
    ++inside;
    EXPECT_EQ(picture.pixelColor(at), colour) << "point " << i;
  }
  // Of the ten points one may be passed over for lying on the frame; more than that would mean
  // that the axis does not fit the data.
  EXPECT_GE(inside, 9);
  const auto darkIn = [&picture](const QRect& band) {
    for (int y = band.top(); y <= band.bottom(); ++y)
      for (int x = band.left(); x <= band.right(); ++x)
        if (picture.pixelColor(x, y).lightness() < 128) return true;
    return false;
  };
  const plRect& box = layout.plot;
  // The band starts 2 pixels beyond the end of the ticks, so neither the axis nor a tick can pass
  // for a number. The next check does the same from the left edge of the chart up to the ticks.
  EXPECT_TRUE(darkIn(QRect(box.x, box.bottom() + kPlotTickLength + 2, box.width, 10))) << "x tick numbers";
  EXPECT_TRUE(darkIn(QRect(0, box.y, box.x - kPlotTickLength - 2, box.height))) << "y tick numbers";
}

// The preview of computed against observed values draws the one-to-one line of its annotations.
TEST_F(PlotWizardProgramTest, TheComputedVersusObservedPreviewDrawsItsOneToOneLine) {
  QImage picture;
  plChartLayout layout;
  std::vector<plAnnotationLine> lines;
  whenModal([&](QWidget* modal) {
    auto* wizard = dynamic_cast<CPshPlotWiz*>(modal);
    ASSERT_NE(wizard, nullptr);
    CDlgPlotWiz1* page = wizard->TypePage();
    page->TypeList()->setCurrentRow(0);  // "Computed vs. Observed Data"
    ASSERT_TRUE(processUntil([page] { return page->Preview() && page->Preview()->GetTypeName() == "Plot Computed"; }));
    auto* chart = dynamic_cast<CPlotWidget*>(page->Preview()->ChartWindow());
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(processUntil([chart] { return chart->isVisible() && chart->width() > 100; }));
    // Picture, layout and lines are taken together while the chart is alive, so that they describe
    // the same size and range.
    picture = chart->grab().toImage();
    layout = chart->Layout();
    lines = plAnnotationLines(plDisplayedChart(chart->Data()), layout);
    wizard->done(2);
  });
  triggerWhenAccepted(kPlotWizard);
  ASSERT_TRUE(processUntil([] { return !QApplication::activeModalWidget(); }));
  ASSERT_EQ(lines.size(), 1u);
  const plAnnotationLine& line = lines[0];
  // In data units the line rises as much as it runs, for example from (10, 10) to (30, 30). The
  // tolerance is relative to its length.
  EXPECT_NEAR(line.x1 - line.x0, line.y1 - line.y0, 1e-9 * std::fabs(line.x1 - line.x0)) << "one to one";
  // Three points inside the line are tested, away from its ends where it may meet the frame.
  for (double t : {0.25, 0.5, 0.75}) {
    const QPoint at(int(std::lround(layout.xMap.toPixel(line.x0 + t * (line.x1 - line.x0)))),
                    int(std::lround(layout.yMap.toPixel(line.y0 + t * (line.y1 - line.y0)))));
    EXPECT_TRUE(darkNear(picture, at)) << "along the line at " << t;
  }
}

// A drag over a plot's graph zooms onto the dragged part; the plot menu's "Frame Plot" shows the whole again.
TEST_F(PlotWizardProgramTest, ADragZoomsThePlotAndFramePlotShowsItWhole) {
  ASSERT_NO_FATAL_FAILURE(selectANodeWithTenSteps());
  EPlot* plot = finishDataSetTimeSeries();
  ASSERT_NE(plot, nullptr);
  auto* chart = dynamic_cast<CPlotWidget*>(plot->ChartWindow());
  ASSERT_NE(chart, nullptr);
  ASSERT_TRUE(processUntil([chart] { return chart->isVisible() && chart->width() > 200 && chart->height() > 150; }));
  // The axes' ticks follow the chart's height: a window still settling must not change the whole view.
  chart->setFixedSize(chart->size());
  // The layout before the zoom is kept for two uses: it turns the drag's pixels into the expected
  // limits, and it is the view that has to come back.
  const plChartLayout whole = chart->Layout();
  // The drag runs from a quarter to half of the graph in both directions. For a graph of 400 x 300
  // at (50, 20) that is from (150, 95) to (250, 170).
  const QPoint from(whole.plot.x + whole.plot.width / 4, whole.plot.y + whole.plot.height / 4);
  const QPoint to(whole.plot.x + whole.plot.width / 2, whole.plot.y + whole.plot.height / 2);
  postMouse(*chart, QEvent::MouseButtonPress, from, Qt::LeftButton);
  postMouse(*chart, QEvent::MouseMove, to, Qt::LeftButton);
  postMouse(*chart, QEvent::MouseButtonRelease, to, Qt::LeftButton);
  ASSERT_TRUE(processUntil([chart] { return chart->Data().GetIntProperty(3283) != 0; }));
  const plChartLayout zoomed = chart->Layout();
  EXPECT_NEAR(zoomed.x.min, whole.xMap.toValue(from.x()), 1e-9 * (1 + std::fabs(zoomed.x.min)));
  EXPECT_NEAR(zoomed.x.max, whole.xMap.toValue(to.x()), 1e-9 * (1 + std::fabs(zoomed.x.max)));
  // Pixels count downwards while values grow upwards, so the upper point, where the drag began,
  // gives the largest y and the lower one the smallest. The 1 added in the tolerance keeps it
  // above zero for limits near 0.
  EXPECT_NEAR(zoomed.y.max, whole.yMap.toValue(from.y()), 1e-9 * (1 + std::fabs(zoomed.y.max)));
  EXPECT_NEAR(zoomed.y.min, whole.yMap.toValue(to.y()), 1e-9 * (1 + std::fabs(zoomed.y.min)));

  bool framed = false;
  // Armed before the right click, because the menu has to be answered while it is up.
  whenPopup([&framed](QWidget* popup) {
    auto* menu = qobject_cast<QMenu*>(popup);
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions())
      if (action->text() == "&Frame Plot") {
        EXPECT_TRUE(action->isEnabled()) << "the chart is zoomed";
        framed = true;
        // Chosen as a user chooses it: the menu closes on it.
        menu->setActiveAction(action);
        // The key is posted, so it reaches the menu after this callback has returned; the event
        // queue owns the event and deletes it.
        QCoreApplication::postEvent(menu, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
      }
    // Without the item the menu is closed, so the test goes on to fail instead of waiting behind
    // an open menu.
    if (!framed) menu->close();
  });
  postMouse(*chart, QEvent::MouseButtonPress, to, Qt::RightButton);
  ASSERT_TRUE(processUntil([chart] { return chart->Data().GetIntProperty(3283) == 0; }));
  EXPECT_TRUE(framed);
  const plChartLayout again = chart->Layout();
  // Exact equality is meant: with the chart's size fixed and the data unchanged, the whole view is
  // worked out from the same numbers as before.
  EXPECT_EQ(again.x.min, whole.x.min);
  EXPECT_EQ(again.x.max, whole.x.max);
  EXPECT_EQ(again.y.min, whole.y.min);
  EXPECT_EQ(again.y.max, whole.y.max);
}

}  // namespace
