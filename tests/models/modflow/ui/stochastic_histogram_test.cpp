// "Stochastic Histogram": the intervals of the values given, one interval for identical values, and
// the axis title that says the values are logarithms.
#include <gtest/gtest.h>

#include <QSpinBox>

#include "data/tools/ui/PlotHistogram.h"
#include "models/modflow/runs/ui/CDlgStoHist.h"
#include "plots/widget/ui/PlotServices.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

namespace {

class StochasticHistogramTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override { plInstallPlotServices(true); }
  void TearDown() override { plInstallPlotServices(false); }
  // Opens the dialog and runs the check while it is up.
  static void open(CDlgStoHist& dialog, const std::function<void()>& check) {
    whenModal([&](QWidget* w) {
      check();
      static_cast<QDialog*>(w)->reject();
    });
    dialog.DoModal();
  }
};

TEST_F(StochasticHistogramTest, IntervalsFollowTheEditAndIdenticalValuesMakeOne) {
  CDlgStoHist dialog({1.0, 2.0, 2.0, 3.0}, 2, "HK_1", true);
  open(dialog, [&] {
    EXPECT_EQ(dialog.windowTitle(), "Stochastic Histogram");
    EXPECT_EQ(dialog.Intervals().edges, (std::vector<double>{1.0, 2.0, 3.0}));
    EXPECT_EQ(dialog.Intervals().counts, (std::vector<int>{1, 3}));
    EXPECT_EQ(dialog.Plot()->GetXAxisTitle(), "Stochastic Values (LOG of actual values)");
    EXPECT_EQ(dialog.Plot()->BoundaryLabels(), (std::vector<std::string>{"1.00", "2.00", "3.00"}));
    auto* intervals = qobject_cast<QSpinBox*>(kitDialogItem(&dialog, IDC_STO_HIST_INTERVALS));
    intervals->setValue(4);
    EXPECT_EQ(dialog.Intervals().counts.size(), 4u);
    intervals->setValue(500);  // beyond what a histogram draws: the edit shows the intervals drawn
    EXPECT_EQ(intervals->value(), 100);
    EXPECT_EQ(dialog.Intervals().counts.size(), 100u);
  });

  CDlgStoHist same({5.0, 5.0, 5.0}, 20, "RCH_1", false);
  open(same, [&] {
    EXPECT_EQ(same.Intervals().counts, (std::vector<int>{3}));
    EXPECT_EQ(qobject_cast<QSpinBox*>(kitDialogItem(&same, IDC_STO_HIST_INTERVALS))->value(), 1);
    EXPECT_EQ(same.Plot()->GetXAxisTitle(), "Stochastic Values");
  });
}

}  // namespace
