// Plots in real plot windows: the right-click menu a plot builds pops up on its chart, "View
// Values..." shows the read-only table, and closing a plot's window deletes the plot.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/BusyState.h"
#include "plots/widget/EPlotBar.h"
#include "plots/widget/EPlotRealtime.h"
#include "plots/widget/PlotList.h"
#include "plots/widget/ui/CDlgPlotViewValues.h"
#include "plots/widget/ui/PlotWidget.h"
#include "plots/widget/ui/PlotWindowFixture.h"
#include "plots/widget/ui/PlotWindows.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

namespace {

// Plots are created with new and never deleted by the tests, so each test relies on TearDown to
// close what it opened.
class PlotBaseWindowTest : public PlotWindowTest {
 protected:
  void TearDown() override {
    // Closing has to come first, while the main window and MDI area still exist. A busy program
    // refuses to close plots and the base resets the busy state only afterwards, so a test must
    // clear it itself.
    plCloseAllPlots("Plots All");
    PlotWindowTest::TearDown();
  }
  static CPlotWidget* chartOf(const EPlot& plot) { return dynamic_cast<CPlotWidget*>(plot.ChartWindow()); }
  // The title of the plot window holding the chart.
  static QString titleOf(QWidget* chart) {
    // Starts at the chart itself and climbs its parents to the nearest CPlotHost. A chart outside
    // any host, or a null one, gives an empty title.
    for (QWidget* w = chart; w; w = w->parentWidget())
      if (dynamic_cast<CPlotHost*>(w)) return w->windowTitle();
    return {};
  }
};

void rightClick(QWidget* widget) {
  const QPointF at(20, 20);
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                    Qt::NoModifier);
  // sendEvent delivers the press before it returns, so a handler for the resulting popup must be
  // armed beforehand.
  QApplication::sendEvent(widget, &press);
}

}  // namespace

TEST_F(PlotBaseWindowTest, ABarPlotsRightClickListsExactlyTheBarItems) {
  auto* bar = new EPlotBar("Histogram");
  CPlotWidget* chart = chartOf(*bar);
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->Kind(), PLOT_KIND_BAR);
  EXPECT_EQ(titleOf(chart), "Histogram");
  QStringList items;
  whenPopup([&items](QWidget* popup) {
    for (QAction* action : popup->actions()) items << (action->isSeparator() ? "-" : action->text());
    popup->close();
  });
  rightClick(chart);
  EXPECT_EQ(items, (QStringList{"Plot Data...", "&Display Options...", "&Set As Display Defaults", "-", "&Frame Plot",
                                "&Maximize Plot", "-", "&Export/Print..."}));
}

TEST_F(PlotBaseWindowTest, ViewValuesShowsAReadOnlyTableWithACloseButton) {
  auto* live = new EPlotRealtime("Objective");
  // Empties the plot first, so the two points added next are its only ones.
  live->SetNumPoints(0);
  live->AddPoint(1.0, 10.0);
  live->AddPoint(2.0, 7.5);
  live->SetXAxisTitle("Iteration");
  bool seen = false;
  // A failed ASSERT leaves only this lambda, not the test; seen then stays false and the check at
  // the end fails.
  whenModal([&seen](QWidget* modal) {
    auto* dialog = dynamic_cast<CDlgPlotViewValues*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "View Values");
    CSpreadSheetZELT* sheet = dialog->Sheet();
    EXPECT_EQ(sheet->GetColumnCount(), 3);
    EXPECT_EQ(sheet->GetItemText(1, 1), "Iteration");
    // Row 1 holds the headings, so the second point (2.0, 7.5) is in row 3, with its y value in
    // column 2.
    EXPECT_EQ(sheet->GetItemText(3, 2), "7.5");
    EXPECT_TRUE(sheet->GetItemState(2, 1) & CELL_READONLY);
    QPushButton* close = nullptr;
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == "Close") close = button;
    ASSERT_NE(close, nullptr);
    seen = true;
    // Ends the modal dialog, so that RunMenuItem can return.
    close->click();
  });
  int number = 0;
  for (const plMenuLine& line : live->MenuLines())
    if (line.text == "&View Values...") number = line.number;
  ASSERT_TRUE(live->RunMenuItem(number));
  EXPECT_TRUE(seen);
}

TEST_F(PlotBaseWindowTest, ClosingAPlotWindowDeletesItsPlot) {
  // With an empty title the window is named after the plot's id instead.
  auto* plot = new EPlot(PLOT_KIND_XY, "");
  CPlotWidget* chart = chartOf(*plot);
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(titleOf(chart), QString("Plot %1").arg(plot->PlotId()));
  ASSERT_EQ(plPlotList().Plots().size(), 1u);
  ouSetBusy(true);
  plCloseAllPlots("Generic");
  EXPECT_EQ(plPlotList().Plots().size(), 1u) << "a busy program keeps its windows";
  ouSetBusy(false);
  plCloseAllPlots("Plots All");
  EXPECT_TRUE(plPlotList().Plots().empty());
  EXPECT_EQ(plPlotList().counter, 0);
}
