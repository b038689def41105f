// The observation page of the plot wizard over the test double: what it offers, Finish making the
// plot, and "Data Options" taking the choices back into a plot.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <cstdlib>

#include "FakeObservations.h"
#include "plots/factory/PlotFactory.h"
#include "plots/factory/ui/CDlgPlotWiz1.h"
#include "plots/factory/ui/CPshPlotWiz.h"
#include "plots/observe/EPlotObserve.h"
#include "plots/observe/ui/CDlgPlotWizObserve2.h"
#include "plots/widget/PlotList.h"
#include "plots/widget/ui/PlotServices.h"
#include "plots/widget/ui/PlotWindowFixture.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/ListBoxZELT.h"
#include "uikit/ui/PropertySheetZELT.h"

namespace {

// Drives the wizard over a double whose coverage "wells" has two transient measurements. s2 is the
// current solution, and the two solutions share only the time 2.0.
class ObservationPage : public PlotWindowTest {
 protected:
  void SetUp() override {
    PlotWindowTest::SetUp();
    plInstallPlotServices(true);
    plRegisterObservationPlots();
    plInstallObservationDataOptions();
    auto fake = std::make_unique<FakeObservations>();
    obs = fake.get();
    FakeCoverage c{"wells", {"Head", "Flow"}, {true, true}, {}};
    for (int i = 1; i <= 3; ++i) c.points.push_back({i, "p" + std::to_string(i), true, 10.0 * i, 0.5, {}, {}});
    obs->coverages.push_back(c);
    obs->active = FakeObservations::Handle(obs->coverages[0]);
    obs->solutions = {"s1", "s2"};
    obs->currentSolution = 1;
    obs->times = {{"s1", {1.5, 2.0}}, {"s2", {1.0, 2.0, 3.0}}};
    obSetObservationServices(std::move(fake));
  }
  void TearDown() override {
    // The windows close while the services are still there, because plots hold handles into the
    // double's coverage.
    plCloseAllPlotWindows();
    obSetObservationServices(nullptr);
    plSetObservationDataEditor({});
    plInstallPlotServices(false);
    PlotWindowTest::TearDown();
  }
  // Runs the wizard on its observation page for the type, then what the test does there.
  void OnPage(const std::string& type, const std::function<void(CPshPlotWiz&, CDlgPlotWizObserve2&)>& act) {
    // The steps are queued before DoModal because that call blocks until the wizard is closed. act
    // has to close the wizard, as with wizard.done, or DoModal would not return.
    CPshPlotWiz wizard("", 0, nullptr, 0);
    whenModal([&](QWidget*) {
      CDlgPlotWiz1& types = *wizard.TypePage();
      for (std::size_t i = 0; i < types.Entries().size(); ++i)
        if (types.Entries()[i].typeName == type) types.TypeList()->setCurrentRow(int(i));
      // The type is chosen first, since what the observation page offers depends on it.
      wizard.SetActivePage(wizard.PageIndex(3358));
      act(wizard, *wizard.ObservePage());
    });
    wizard.DoModal();
  }
  static QString textOf(CDlgPlotWizObserve2& page, int id) { return static_cast<QLabel*>(page.Item(id))->text(); }

  FakeObservations* obs = nullptr;
};

TEST_F(ObservationPage, TimeSeriesOffersMeasurementsTimesAndFeatures) {
  OnPage("Plot Timeseries", [&](CPshPlotWiz& wizard, CDlgPlotWizObserve2& page) {
    // The picture is saved only when the variable is set, and its value is used as the folder.
    if (const char* keep = std::getenv("ZELT_KEEP_PICTURES")) wizard.grab().save(QString(keep) + "/observation_page.png");
    EXPECT_FALSE(page.Item(1015)->isVisibleTo(&page)) << "one coverage: plain text";
    EXPECT_EQ(textOf(page, 17560), "Coverage:  wells");
    auto* measurements = static_cast<CComboBoxZELT*>(page.Item(17547));
    // Head and Flow, and then the entry that stands for both.
    ASSERT_EQ(measurements->count(), 3);
    EXPECT_EQ(measurements->itemText(2), "All Measurements");
    auto* start = static_cast<CComboBoxZELT*>(page.Item(17648));
    auto* end = static_cast<CComboBoxZELT*>(page.Item(17649));
    // 1.5 and 2.0 joined with 1.0, 2.0 and 3.0 give four times, since the shared 2.0 counts once.
    // The first and the last become the suggested range.
    ASSERT_EQ(start->count(), 4) << "the times of both solutions, merged";
    EXPECT_EQ(start->currentText(), "1.0");
    EXPECT_EQ(end->currentText(), "3.0");
    EXPECT_EQ(static_cast<QListWidget*>(page.Item(1147))->count(), 3);
    EXPECT_TRUE(page.Item(17666)->isVisibleTo(&page)) << "two solutions: the radios";

    // A change of measurement fills the lists from the current solution's times.
    measurements->setCurrentIndex(1);
    page.OnSelChangeMeasurement();
    // s2 is current and has three times, so the 1.5 of s1 is gone.
    ASSERT_EQ(start->count(), 3);
    EXPECT_EQ(start->itemText(0), "1.00");
    EXPECT_EQ(end->currentText(), "3.00");

    // The starting step after the ending step: the plot takes the swapped range.
    start->setCurrentIndex(2), end->setCurrentIndex(0);
    // All features are ticked first, so unticking the second leaves points 1 and 3. The chosen
    // steps are 3.0 and 1.0, which the plot stores as 1.0 to 3.0.
    page.OnShowAll();
    static_cast<QListWidget*>(page.Item(1147))->item(1)->setCheckState(Qt::Unchecked);
    // Finish makes the plot while the wizard is still open; done(2) then ends the modal loop.
    EXPECT_TRUE(page.OnWizardFinish());
    wizard.done(2);
  });
  ASSERT_EQ(plPlotList().Plots().size(), 1u);
  auto* plot = dynamic_cast<EPlotObserve*>(plPlotList().Plots().front());
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(plot->measurementName, "Flow");
  EXPECT_DOUBLE_EQ(plot->timeRangeMin, 1.0);
  EXPECT_DOUBLE_EQ(plot->timeRangeMax, 3.0);
  EXPECT_EQ(plot->pointSelection, (std::vector<int>{1, 3}));
  EXPECT_EQ(plot->solutionNames, (std::vector<std::string>{"s2"})) << "the current solution";
  EXPECT_EQ(plot->coverageName, "wells");
}

// The list starts as a, b, c with c chosen. The move down changes nothing, the move up gives a, c,
// b, and moving the top row up changes nothing again, so the plot gets a, c, b.
TEST_F(ObservationPage, SimulationOrderFollowsMoveUpAndDown) {
  obs->solutions = {"a", "b", "c"};
  obs->currentSolution = 2;
  OnPage("Plot Simulation", [&](CPshPlotWiz& wizard, CDlgPlotWizObserve2& page) {
    auto* list = static_cast<QListWidget*>(page.Item(17554));
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentRow(), 2);
    page.OnMoveDown();  // the last one stays
    page.OnMoveUp();
    list->setCurrentRow(0);
    page.OnMoveUp();  // the first one stays
    EXPECT_TRUE(page.OnWizardFinish());
    wizard.done(2);
  });
  ASSERT_EQ(plPlotList().Plots().size(), 1u);
  auto* plot = dynamic_cast<EPlotObserve*>(plPlotList().Plots().front());
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(plot->solutionNames, (std::vector<std::string>{"a", "c", "b"}));
  EXPECT_EQ(plot->observationPoints.size(), 3u);
}

// EditPlotData opens the wizard sheet on the existing plot, and accepting it writes the page's
// choices into that same plot.
TEST_F(ObservationPage, DataOptionsTakesTheChoicesBack) {
  auto* plot = dynamic_cast<EPlotObserve*>(NewPlotWindowByType("Plot Timeseries", ""));
  ASSERT_NE(plot, nullptr);
  plot->coverageName = "wells";
  plot->measurementIndex = 0;
  plot->measurementName = "Head";
  plot->solutionNames = {"s1"};
  whenModal([](QWidget* sheet) {
    auto* wizard = dynamic_cast<CPshPlotWiz*>(sheet);
    ASSERT_NE(wizard, nullptr);
    CDlgPlotWizObserve2* page = wizard->ObservePage();
    auto* measurements = static_cast<CComboBoxZELT*>(page->Item(17547));
    // Choosing all measurements sets the flag and the name, while measurementIndex stays at 0 and
    // does not become the list row 2.
    measurements->setCurrentIndex(measurements->findText("All Measurements"));
    static_cast<QDialog*>(sheet)->accept();
  });
  plot->EditPlotData();
  EXPECT_TRUE(plot->allMeasurements);
  EXPECT_EQ(plot->measurementIndex, 0);
  EXPECT_EQ(plot->measurementName, "All Measurements");

  // No steps are queued for the next call: with no coverage of this name, EditPlotData returns
  // without opening a sheet and leaves the name alone.
  plot->coverageName = "gone";
  plot->EditPlotData();  // no sheet: a modal one would wait here for ever
  EXPECT_EQ(plot->coverageName, "gone");
}

}  // namespace
