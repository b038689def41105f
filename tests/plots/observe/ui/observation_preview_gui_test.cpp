// The plot wizard's preview of the observation kinds, drawn in the type page's chart control.
#include <gtest/gtest.h>

#include "plots/factory/ui/CDlgPlotWiz1.h"
#include "plots/factory/ui/CPshPlotWiz.h"
#include "plots/observe/EPlotObserve.h"
#include "plots/widget/ChartModel.h"
#include "plots/widget/ui/PlotServices.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/ListBoxZELT.h"

namespace {

// Entries and list rows run in the same order, so the index found here can be used as the row; -1
// means that no entry has the title.
int rowOf(CDlgPlotWiz1& page, const std::string& title) {
  for (std::size_t i = 0; i < page.Entries().size(); ++i)
    if (page.Entries()[i].title == title) return int(i);
  return -1;
}

// The test installs no observation services, so the preview has to draw its sample figures without
// a project.
TEST(ObservationPreview, SummaryBarsAndTheResidualZeroLine) {
  ensureApplication();
  plInstallPlotServices(true);
  plRegisterObservationPlots();
  CPshPlotWiz wizard("", 0, nullptr, 0);
  whenModal([&wizard](QWidget*) {
    CDlgPlotWiz1& page = *wizard.TypePage();
    page.TypeList()->setCurrentRow(rowOf(page, "Error Summary"));
    ASSERT_NE(dynamic_cast<EPlotObserve*>(page.Preview()), nullptr);
    const EPlotChart& summary = *page.Preview()->Chart();
    EXPECT_EQ(summary.GetRealArray(PLOT_Y_VALUES), (std::vector<double>{-13.23, 15.18, 22.96}));
    EXPECT_EQ(summary.GetStringArray(PLOT_SUBSET_LABELS),
              (std::vector<std::string>{"Mean Error:", "Mean Abs. Error:", "Root Mean Sq. Error:"}));
    EXPECT_TRUE(summary.IsBarChart());

    // Choosing a row changes the preview, so the chart is fetched again after each choice.
    page.TypeList()->setCurrentRow(rowOf(page, "Residual vs. Observed Data"));
    const EPlotChart& residual = *page.Preview()->Chart();
    EXPECT_EQ(residual.GetIntProperty(3290), 1) << "the zero line is shown";
    EXPECT_EQ(residual.GetRealArray(3292), (std::vector<double>{0, 0}));
    // The range has to reach to both sides of zero, or the zero line would lie on the edge or
    // outside the chart.
    EXPECT_LT(residual.yMin, 0.0);
    EXPECT_GT(residual.yMax, 0.0);
    wizard.done(2);
  });
  wizard.DoModal();
  plInstallPlotServices(false);
}

}  // namespace
