// The plot wizard sheet: the pages of each mode, its title, and the type page's preview plot, which
// is freed before the next one is drawn and with the page.
#include <gtest/gtest.h>

#include "plots/factory/ui/CDlgPlotWiz1.h"
#include "plots/factory/ui/CPshPlotWiz.h"
#include "plots/widget/PlotList.h"
#include "plots/widget/ui/PlotServices.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/ListBoxZELT.h"

namespace {

TEST(PlotWizardSheet, ModesGiveTheirPages) {
  ensureApplication();
  struct Case {
    int mode, pages;
  } cases[] = {{0, 5}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 0}};
  // Mode 0 is the wizard with its five pages, modes 1 to 4 have a single page, and 5 is past the
  // last mode and gets none.
  for (const Case& c : cases) {
    CPshPlotWiz sheet(c.mode == 1 ? "Data Options" : "", 0, nullptr, c.mode);
    EXPECT_EQ(sheet.PageCount(), c.pages) << c.mode;
  }
}

TEST(PlotWizardSheet, TheWizardIsTitledByItsStepAndDataOptionsByTheirCaption) {
  ensureApplication();
  plInstallPlotServices(true);
  // The titles are copied out while the sheets are up and compared after both are gone.
  QString first, second, options;
  {
    CPshPlotWiz wizard("", 0, nullptr, 0);
    // DoModal returns only once the sheet is closed, so the steps are queued before it and run
    // while it is up; done ends the wait.
    whenModal([&](QWidget*) {
      first = wizard.windowTitle();
      // The title has to follow the active page, so it is read again after the change.
      wizard.SetActivePage(wizard.PageIndex(3358));
      second = wizard.windowTitle();
      wizard.done(2);
    });
    wizard.DoModal();
  }
  {
    CPshPlotWiz sheet("Data Options", 0, nullptr, 4);
    whenModal([&](QWidget*) {
      options = sheet.windowTitle();
      sheet.done(2);
    });
    sheet.DoModal();
  }
  EXPECT_EQ(first, "Plot Wizard - Step 1 of 2");
  EXPECT_EQ(second, "Plot Wizard - Step 2 of 2");
  EXPECT_EQ(options, "Data Options");
  plInstallPlotServices(false);
}

TEST(PlotWizardSheet, TheTypePageKeepsOnePreviewPlot) {
  ensureApplication();
  plInstallPlotServices(true);
  {
    CPshPlotWiz wizard("", 0, nullptr, 0);
    whenModal([&wizard](QWidget*) {
      CDlgPlotWiz1* page = wizard.TypePage();
      ASSERT_EQ(page->Entries().size(), 13u);
      ASSERT_NE(page->Preview(), nullptr);
      EXPECT_EQ(page->Preview()->Kind(), PLOT_KIND_XY);
      // Changing the row replaces the preview, so the pointer is fetched from the page anew each
      // time instead of being kept.
      page->TypeList()->setCurrentRow(7);  // "Error Summary"
      EXPECT_EQ(page->Preview()->Kind(), PLOT_KIND_BAR);
      EXPECT_EQ(page->Preview()->PlotId(), 1038);
      EXPECT_EQ(plPlotList().Plots().size(), 1u) << "the previous preview is gone";
      wizard.done(2);
    });
    wizard.DoModal();
  }
  // Checked outside the block, since the page and its preview live as long as the wizard object.
  EXPECT_TRUE(plPlotList().Plots().empty()) << "the last preview went with the page";
  plInstallPlotServices(false);
}

}  // namespace
