/*
 * Checks how histogram labels and settings follow the precision and information dialogs, and what
 * the chart's right-click menu offers. The settings and the plot services are shared by the whole
 * program, so the fixture resets the settings and installs the services before a chart is built,
 * and undoes both afterwards. Dialogs run modally, with the checks made from a callback while they
 * are open. Some choices take effect at the click and others only on OK, and the tests keep the
 * two apart.
 */
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTimer>
#include <functional>

#include "DialogFixture.h"
#include "DataSetItemsFixture.h"
#include "data/tools/HistogramPlot.h"
#include "data/tools/ui/DlgFnDataSetInfo.h"
#include "data/tools/ui/DlgHistogramPrec.h"
#include "data/tools/ui/PlotHistogram.h"
#include "plots/widget/PlotList.h"
#include "plots/widget/ui/PlotServices.h"
#include "plots/widget/ui/PlotWidget.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

namespace {
class HistogramGuiTest : public DialogFixture<DataSetItemsFixture> {
 protected:
  void SetUp() override {
    DataSetItemsFixture::SetUp();
    fnResetHistogramSettings();
    plInstallPlotServices(true);  // as the program does at start-up: charts go into dialog controls
  }
  // Goes backwards through SetUp, with the base fixture last, so that no later test inherits chart
  // services or changed intervals and precision.
  void TearDown() override {
    plInstallPlotServices(false);
    fnResetHistogramSettings();
    DataSetItemsFixture::TearDown();
  }
};

TEST_F(HistogramGuiTest, UncheckingAutoKeepsFixedPrecisionEvenOnCancel) {
  HistogramSettings settings{20, PRECISION_AUTO, 3};
  // The dialog works on the caller's settings, so a change made before OK can be seen in them even
  // when the dialog is cancelled.
  CDlgHistogramPrec dialog(settings);
  whenModal([&](QWidget*) {
    EXPECT_TRUE(dialog.AutoPrecision()->isChecked());
    EXPECT_FALSE(dialog.Precision()->isEnabled());
    EXPECT_FALSE(dialog.Scientific()->isEnabled());
    dialog.AutoPrecision()->click();
    EXPECT_TRUE(dialog.Precision()->isEnabled());
    EXPECT_TRUE(dialog.Scientific()->isEnabled());
    dialog.Precision()->setValue(9);
    dialog.EndDialog(2);
  });
  EXPECT_EQ(dialog.DoModal(), 2);
  EXPECT_EQ(settings.precisionOption, PRECISION_FIXED);
  EXPECT_EQ(settings.precision, 3);  // only OK stores the digits
}

TEST_F(HistogramGuiTest, XAxisOptionRelabelsOnOkOnly) {
  QWidget owner;
  // The control with id 1010 has to exist before the chart is built, because the chart gets only
  // the owner and this id to find its place.
  setKitControlId(new QWidget(&owner), 1010);
  EPlotHistogram chart("Histogram", 1010, static_cast<QWidget*>(&owner), 1010);
  ASSERT_NE(chart.ChartWindow(), nullptr);
  Histogram h;
  // Two counts need three edges, and the labels belong to the edges: 12.3456 is shown as 12.35
  // with two digits.
  h.edges = {0.0, 12.3456, 24.6912};
  h.counts = {1, 1};
  chart.SetHistogram(h, "Frequency");
  EXPECT_EQ(chart.BoundaryLabels(), (std::vector<std::string>{"0.00", "12.35", "24.69"}));
  whenModal([](QWidget* w) {
    auto* dialog = dynamic_cast<CDlgHistogramPrec*>(w);
    ASSERT_TRUE(dialog);
    dialog->Scientific()->click();
    dialog->Precision()->setValue(1);
    dialog->EndDialog(2);
  });
  // Cancel leaves the drawn labels alone, although the click on Scientific has already changed the
  // option, as the second visit shows.
  EXPECT_FALSE(chart.OnXAxisOption());
  EXPECT_EQ(chart.BoundaryLabels()[1], "12.35");
  whenModal([](QWidget* w) {
    auto* dialog = dynamic_cast<CDlgHistogramPrec*>(w);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->Scientific()->isChecked());  // the option changed at the click
    dialog->Precision()->setValue(1);
    static_cast<CDialogZELT*>(dialog)->OnOK();
  });
  EXPECT_TRUE(chart.OnXAxisOption());
  // One digit after the point turns 12.3456 into 1.2e+001; the exponent is written with three
  // digits.
  EXPECT_EQ(chart.BoundaryLabels()[1], "1.2e+001");
}

TEST_F(HistogramGuiTest, InformationDialogDrawsItsHistogramOnTheChart) {
  functionrec* d = scalar("head", root, {{10, 20, 30, 40, 50}});
  CDlgFnDataSetInfo dialog(d, 1000, 5, 5);
  whenModal([&](QWidget*) {
    EXPECT_EQ(dialog.Intervals()->value(), 20);
    // Twenty intervals have 21 boundaries, one more than the number of bars.
    EXPECT_EQ(dialog.HistogramChart()->Boundaries().size(), 21u);
    EXPECT_EQ(dialog.HistogramChart()->BoundaryLabels().front(), "10.00");
    EXPECT_EQ(dialog.HistogramChart()->GetYAxisTitle(), "Frequency");
    // The chart follows the spin box at once, before OK: (50 - 10) / 4 gives steps of 10, so the
    // labels run 10, 20, 30, 40, 50. OK then keeps the 4 in the shared settings.
    dialog.Intervals()->setValue(4);
    EXPECT_EQ(dialog.HistogramChart()->BoundaryLabels(),
              (std::vector<std::string>{"10.00", "20.00", "30.00", "40.00", "50.00"}));
    static_cast<CDialogZELT&>(dialog).OnOK();
  });
  EXPECT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(fnHistogramSettings().intervals, 4);
}

TEST_F(HistogramGuiTest, TheDataSetHistogramsRightClickListsExactlyTheBarItems) {
  functionrec* d = scalar("head", root, {{10, 20, 30, 40, 50}});
  CDlgFnDataSetInfo dialog(d, 1000, 5, 5);
  QStringList items;
  whenModal([&](QWidget*) {
    EPlotHistogram* histogram = dialog.HistogramChart();
    ASSERT_EQ(plPlotList().FindByWindow(histogram->ChartWindow()), histogram);
    auto* chart = dynamic_cast<CPlotWidget*>(histogram->ChartWindow());
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->Kind(), PLOT_KIND_BAR);
    // Must be set up before the press, since the menu may hold up that call until it is closed.
    // Separators are noted as "-", so the comparison covers grouping and order as well as the
    // texts.
    whenPopup([&items](QWidget* popup) {
      for (QAction* action : popup->actions()) items << (action->isSeparator() ? "-" : action->text());
      popup->close();
    });
    const QPointF at(20, 20);
    QMouseEvent press(QEvent::MouseButtonPress, at, chart->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    // sendEvent delivers the event before it returns, which is why the event may live on the
    // stack.
    QApplication::sendEvent(chart, &press);
    static_cast<CDialogZELT&>(dialog).OnOK();
  });
  EXPECT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(items, (QStringList{"Plot Data...", "&Display Options...", "&Set As Display Defaults", "-", "&Frame Plot",
                                "&Maximize Plot", "-", "&Export/Print..."}));
}

}  // namespace
