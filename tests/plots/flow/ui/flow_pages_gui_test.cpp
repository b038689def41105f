// The sensitivity and flow time-series pages of the plot wizard: which controls show, what Finish
// makes and what OK keeps, over doubles of the observation services and the flow sources.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "FakeFlowSources.h"
#include "FakeObservations.h"
#include "plots/factory/ui/CPshPlotWiz.h"
#include "plots/flow/EPlotSensitivity.h"
#include "plots/flow/FlowPlotClasses.h"
#include "plots/flow/ui/CDlgPlotWiz2bSensitivity.h"
#include "plots/flow/ui/CDlgPlotWiz2cFlowTimeseries.h"
#include "plots/widget/PlotList.h"
#include "plots/widget/ui/PlotServices.h"
#include "plots/widget/ui/PlotWindowFixture.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/ListCtrlZELT.h"

namespace {

// Keeps the page tests on doubles: SetUp installs the plot services, then hands over the two
// fakes, and the tests go on steering them through the raw pointers obs and flow. Solutions fills
// both fakes and the folder with matching data and must run before a sensitivity page is shown.
// Input to a modal page goes through whenModal, because DoModal does not return until the page is
// closed.
class FlowPagesTest : public PlotWindowTest {
 protected:
  void SetUp() override {
    PlotWindowTest::SetUp();
    plInstallPlotServices(true);
    plRegisterFlowPlots();
    folder = std::filesystem::temp_directory_path() / "zelt_flow_pages";
    std::filesystem::create_directories(folder);
    auto fake = std::make_unique<FakeObservations>();
    // The address is taken before std::move gives the fake away. The pointer owns nothing, and
    // TearDown ends its use by installing null services.
    obs = fake.get();
    obs->coverages.push_back({"obs", {"Head"}, {false}, {{1, "p1", true, 1.0, 0.5, {}, {}}}});
    obSetObservationServices(std::move(fake));
    auto sources = std::make_unique<FakeFlowSources>();
    flow = sources.get();
    flow->parameters = {{"HK_1", "HK"}, {"RCH_1", "RCH"}};
    plSetFlowPlotSources(std::move(sources));
  }
  void TearDown() override {
    // Windows close first, while the sources their plots were made over are still installed.
    plCloseAllPlotWindows();
    obSetObservationServices(nullptr);
    plSetFlowPlotSources(nullptr);
    plInstallPlotServices(false);
    std::filesystem::remove_all(folder);
    PlotWindowTest::TearDown();
  }
  // The index current counts from 0 into names, so {"s1", "s2", "s3"} with 1 makes "s2" current.
  // Each name gets a .hed path in the flow fake, but only the ._sc file beside it is written. Its
  // two keys are the parameter names set in SetUp.
  void Solutions(const std::vector<std::string>& names, int current) {
    obs->solutions = names;
    obs->currentSolution = current;
    for (const std::string& name : names) {
      flow->solutionFiles[name] = (folder / (name + ".hed")).string();
      std::ofstream(folder / (name + "._sc")) << "HK_1 1\nRCH_1 2\n";
    }
  }
  // Holds copies, since the page belongs to a sheet that is gone when RunDataOptions returns.
  struct Kept {
    std::vector<std::string> solutions;
    bool useCurrent = false;
    std::string parameterType;
  };
  // Shows the sensitivity page alone as "Data Options" for a plot of "RCH", runs the check, then
  // OK; what the page kept.
  Kept RunDataOptions(const std::function<void(CDlgPlotWiz2bSensitivity&)>& check) {
    CPshPlotWiz sheet("Data Options", 0, nullptr, 2);
    CDlgPlotWiz2bSensitivity& page = *sheet.SensitivityPage();
    page.parameterType = "RCH";
    // Queued before DoModal, which blocks until the OK click in here. The lambda also gives
    // ASSERT_NE the void function it needs, as RunDataOptions itself returns a value.
    whenModal([&](QWidget*) {
      ASSERT_NE(page.coverage, nullptr);
      check(page);
      click(&sheet, IDC_KIT_OK);
    });
    sheet.DoModal();
    return {page.solutions, page.useCurrent, page.parameterType};
  }
  // The id must belong to a button of that dialog, because the cast result is used untested. Qt
  // ignores click() on a disabled button.
  static void click(QWidget* dialog, int id) { qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id))->click(); }

  std::filesystem::path folder;
  FakeObservations* obs = nullptr;
  FakeFlowSources* flow = nullptr;
};

TEST_F(FlowPagesTest, OneSolutionHidesTheChoiceOfSolutions) {
  Solutions({"s1"}, 0);
  const Kept kept = RunDataOptions([](CDlgPlotWiz2bSensitivity& page) {
    // isVisibleTo asks whether the control would show once the page does, so the answer does not
    // depend on the page being on screen.
    for (int id : {17666, 17667, 17646, 1026, 56, 55}) EXPECT_FALSE(kitDialogItem(&page, id)->isVisibleTo(&page)) << id;
    EXPECT_TRUE(page.TypeCombo()->isVisibleTo(&page));
    EXPECT_EQ(page.TypeCombo()->count(), 2);
    EXPECT_EQ(page.TypeCombo()->currentText(), "RCH") << "the plot's type stays chosen";
  });
  EXPECT_EQ(kept.solutions, std::vector<std::string>{"s1"});
  EXPECT_TRUE(kept.useCurrent);
}

TEST_F(FlowPagesTest, OkAppliesTheTypeAndFallsBackToTheCurrentSolution) {
  Solutions({"s1", "s2", "s3"}, 1);
  const Kept kept = RunDataOptions([](CDlgPlotWiz2bSensitivity& page) {
    EXPECT_TRUE(page.SolutionList()->isVisibleTo(&page));
    EXPECT_FALSE(page.SolutionList()->isEnabled()) << "the current solution is the first choice";
    click(&page, 17667);
    EXPECT_TRUE(page.SolutionList()->isEnabled());
    click(&page, 56);  // "All on"
    EXPECT_EQ(page.SolutionList()->item(2)->checkState(), Qt::Checked);
    // The list stays enabled but empty of checks, so OK has to fall back to index 1, "s2", and set
    // useCurrent again.
    click(&page, 55);  // "All off"
    page.TypeCombo()->setCurrentIndex(page.TypeCombo()->findText("HK"));
  });
  EXPECT_EQ(kept.solutions, std::vector<std::string>{"s2"}) << "nothing checked: the current solution";
  EXPECT_TRUE(kept.useCurrent);
  EXPECT_EQ(kept.parameterType, "HK") << "OK applies the chosen type";
}

TEST_F(FlowPagesTest, FinishMakesTheSensitivityPlotOfTheCheckedSolutions) {
  Solutions({"s1", "s2", "s3"}, 0);
  CPshPlotWiz wizard("", 0, nullptr, 0);
  whenModal([&](QWidget*) {
    wizard.SetActivePage(wizard.PageIndex(4474));
    CDlgPlotWiz2bSensitivity& page = *wizard.SensitivityPage();
    ASSERT_NE(page.coverage, nullptr);
    click(&page, 17667);
    page.SolutionList()->item(0)->setCheckState(Qt::Checked);
    // Checking items 0 and 2 leaves a gap at "s2", which tells the checked solutions apart from a
    // mere count or the current one.
    page.SolutionList()->item(2)->setCheckState(Qt::Checked);
    page.TypeCombo()->setCurrentIndex(page.TypeCombo()->findText("HK"));
    auto* next = qobject_cast<QAbstractButton*>(kitDialogItem(&wizard, IDC_WIZARD_NEXT));
    // Next becomes enabled through events, so the wait must pump them by hand. The deadline makes
    // a button that stays disabled fail the test after 10 seconds instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!next->isEnabled() && std::chrono::steady_clock::now() < deadline) QApplication::processEvents();
    ASSERT_TRUE(next->isEnabled());
    wizard.PressNext();
    EXPECT_EQ(wizard.GetActivePage(), &page) << "Next stays on the type's own page";
    // Finish is called directly and does not end the modal loop here; done(2) does that.
    EXPECT_TRUE(page.OnWizardFinish());
    wizard.done(2);
  });
  wizard.DoModal();
  EPlotSensitivity* plot = nullptr;
  for (EPlot* made : plPlotList().Plots())
    if (auto* bars = dynamic_cast<EPlotSensitivity*>(made)) plot = bars;
  ASSERT_NE(plot, nullptr);
  EXPECT_FALSE(plot->useCurrentSolution);
  EXPECT_EQ(plot->solutions, (std::vector<std::string>{"s1", "s3"}));
  EXPECT_EQ(plot->parameterType, "HK");
  EXPECT_EQ(plot->coverageName, "obs");
  EXPECT_EQ(plot->Chart()->GetIntProperty(PLOT_NUM_SUBSETS), 2);
}

TEST_F(FlowPagesTest, TheFlowSeriesPageKeepsItsThreeFlags) {
  CPshPlotWiz sheet("Data Options", 0, nullptr, 3);
  CDlgPlotWiz2cFlowTimeseries& page = *sheet.FlowTimeseriesPage();
  // Set before DoModal so that the boxes start from it. Clicking the first two turns {1, 0, 1}
  // into {0, 1, 1}, and the third shows that an untouched flag survives OK.
  page.show = {1, 0, 1};
  whenModal([&](QWidget*) {
    auto box = [&page](int id) { return qobject_cast<QAbstractButton*>(kitDialogItem(&page, id)); };
    EXPECT_TRUE(box(2851)->isChecked());
    EXPECT_FALSE(box(2852)->isChecked());
    EXPECT_TRUE(box(2853)->isChecked());
    box(2851)->click(), box(2852)->click();
    click(&sheet, IDC_KIT_OK);
  });
  sheet.DoModal();
  EXPECT_EQ(page.show, (std::vector<int>{0, 1, 1}));
}

}  // namespace
