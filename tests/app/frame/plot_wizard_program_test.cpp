// Display > Plot Wizard... in the running program: the type list with its reasons and buttons, and
// Finish on a type without a page of its own opening a plot window of that title.
#include <QAbstractButton>
#include <QLabel>

#include "RunningProgramFixture.h"
#include "plots/factory/ui/CDlgPlotWiz1.h"
#include "plots/factory/ui/CPshPlotWiz.h"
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
    plCloseAllPlots("Plots All");
    RunningProgramFixture::TearDown();
  }
  static QAbstractButton* button(QWidget* sheet, int id) {
    return qobject_cast<QAbstractButton*>(kitDialogItem(sheet, id));
  }
};

TEST_F(PlotWizardProgramTest, TheTypeListShowsReasonsAndFinishOpensTheChosenPlot) {
  QString firstTitle, reason;
  bool nextOffered = true, finishOffered = false;
  whenModal([&](QWidget* modal) {
    auto* wizard = dynamic_cast<CPshPlotWiz*>(modal);
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->PageCount(), 5);
    CDlgPlotWiz1* page = wizard->TypePage();
    ASSERT_TRUE(processUntil([page] { return page->Preview() != nullptr; }));
    firstTitle = page->TypeList()->currentItem()->text();
    reason = static_cast<QLabel*>(kitDialogItem(page, 17621))->text();
    ASSERT_TRUE(processUntil([&] { return !button(wizard, IDC_WIZARD_NEXT)->isEnabled(); }));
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
  EXPECT_TRUE(reason.startsWith("No observation coverage exists.")) << reason.toStdString();
  EXPECT_FALSE(nextOffered);
  EXPECT_TRUE(finishOffered);
  ASSERT_EQ(plPlotList().Plots().size(), 1u) << "the preview went with the wizard";
  EPlot* plot = plPlotList().Plots().front();
  wnPlotWindow* window = wnFindPlotWindowByKey(plot->PlotId());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->title(), "Active Data Set Time Series");
}

}  // namespace
