// Display > Plot Wizard... in the running program with flow sources installed as a loaded MODFLOW
// solution would: "Flow Budget vs. Time", its page of categories and zones, the plot it opens and
// its "Data Options".
#include <QAbstractButton>
#include <QHeaderView>
#include <QTableWidget>

#include "FakeFlowSources.h"
#include "RunningProgramFixture.h"
#include "plots/factory/PlotTypeEntries.h"
#include "plots/factory/ui/CDlgPlotWiz1.h"
#include "plots/factory/ui/CPshPlotWiz.h"
#include "plots/flow/EPlotFlowBudget.h"
#include "plots/flow/ui/CDlgPlotWiz2cFlowBudget.h"
#include "plots/widget/PlotChart.h"
#include "plots/widget/PlotList.h"
#include "plots/widget/ui/PlotWidget.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/ListBoxZELT.h"
#include "wingui/output/PlotWindowRegistry.h"

namespace {

constexpr int kPlotWizard = 37321;
// The finder registered in SetUp reads this each time it is called, so the simulation can be
// switched on and off without registering again.
bool gSimulation = false;

class FlowBudgetProgramTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    start({"zelt"});
    // The static's initialiser runs once per process, so the finder is added a single time however
    // many tests use this fixture. It captures nothing and so holds no pointer into a fixture that
    // is gone.
    static const bool told = [] {
      plAddPlotSourceFinder([] {
        plPlotSources found;
        found.modflowSimulation = gSimulation;
        return found;
      });
      return true;
    }();
    (void)told;
    gSimulation = true;
    auto sources = std::make_unique<FakeFlowSources>();
    // Times 1.0 to 12.0, which is where the 12 points of each curve come from. Zones 1 and 3 below
    // give the zone list "All", "1", "3".
    for (int k = 0; k < 12; ++k) sources->times.push_back(k + 1.0);
    sources->cells = {4, 5};
    sources->zoneIds = {1, 3};
    plSetFlowPlotSources(std::move(sources));
  }
  void TearDown() override {
    // Plots are closed while their flow sources are still installed; the sources are dropped next,
    // and the flag is cleared so that the finder no longer reports a simulation.
    plCloseAllPlots("Plots All");
    plSetFlowPlotSources(nullptr);
    gSimulation = false;
    RunningProgramFixture::TearDown();
  }
  static QAbstractButton* button(QWidget* sheet, int id) {
    return qobject_cast<QAbstractButton*>(kitDialogItem(sheet, id));
  }
};

TEST_F(FlowBudgetProgramTest, TheWizardOpensTheBudgetPlotAndDataOptionsHideACurve) {
  QStringList categories, headers, zones;
  whenModal([&](QWidget* modal) {
    auto* wizard = dynamic_cast<CPshPlotWiz*>(modal);
    ASSERT_NE(wizard, nullptr);
    CDlgPlotWiz1* first = wizard->TypePage();
    ASSERT_TRUE(processUntil([first] { return !first->Entries().empty(); }));
    // Rows count from 0, so this is the twelfth type. Its text is checked at once, so a change in
    // the list's order fails here and not on some later page.
    first->TypeList()->setCurrentRow(11);
    ASSERT_EQ(first->TypeList()->currentItem()->text(), "Flow Budget vs. Time");
    // PressNext and PressFinish each come after a wait for their button, as its enabled state may
    // follow the selection with some delay.
    ASSERT_TRUE(processUntil([&] { return button(wizard, IDC_WIZARD_NEXT)->isEnabled(); }));
    wizard->PressNext();
    CDlgPlotWiz2cFlowBudget* page = wizard->FlowBudgetPage();
    ASSERT_TRUE(processUntil([&] { return wizard->GetActivePage() == page && page->isVisible(); }));
    QTableWidget* sheet = page->Categories();
    for (int row = 0; row < sheet->rowCount(); ++row) categories << sheet->item(row, 0)->text();
    for (int column = 0; column < sheet->columnCount(); ++column)
      headers << sheet->horizontalHeaderItem(column)->text();
    headers << page->Zones()->horizontalHeaderItem(0)->text();
    for (int row = 0; row < page->Zones()->rowCount(); ++row) zones << page->Zones()->item(row, 0)->text();
    EXPECT_FALSE(page->Zones()->isEnabled()) << "cells are the first choice";
    ASSERT_TRUE(processUntil([&] { return button(wizard, IDC_WIZARD_FINISH)->isEnabled(); }));
    wizard->PressFinish();
  });
  triggerWhenAccepted(kPlotWizard);
  ASSERT_TRUE(processUntil([] { return plPlotList().Plots().size() == 1 && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(categories, (QStringList{"All", "Storage", "Constant Head", "Drains", "General Heads", "Rivers", "Streams",
                                     "Wells", "Recharge", "Evapotranspiration", "Lake"}));
  EXPECT_EQ(headers, (QStringList{"Source/Sinks", "Flow In", "Flow Out", "Zone ID"}));
  EXPECT_EQ(zones, (QStringList{"All", "1", "3"}));

  auto* plot = dynamic_cast<EPlotFlowBudget*>(plPlotList().Plots().front());
  ASSERT_NE(plot, nullptr);
  wnPlotWindow* window = wnFindPlotWindowByKey(plot->PlotId());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->title(), "Flow Budget vs. Time");
  auto* chart = dynamic_cast<CPlotWidget*>(plot->ChartWindow());
  ASSERT_NE(chart, nullptr);
  EPlotChart shown = plDisplayedChart(chart->Data());
  // The 11 categories less "All" make 10, and each has an In and an Out curve: 10 x 2 = 20.
  EXPECT_EQ(plLegendLines(shown).size(), 20u);
  ASSERT_EQ(shown.series.size(), 20u);
  for (const plSeries& s : shown.series) EXPECT_EQ(s.y.size(), 12u) << s.name;

  // "Data Options": clear "Rivers" In; the curve goes, its legend line stays.
  whenModal([](QWidget* modal) {
    auto* sheet = dynamic_cast<CPshPlotWiz*>(modal);
    ASSERT_NE(button(modal, IDC_KIT_OK), nullptr);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->PageCount(), 1);
    QTableWidget* categories = sheet->FlowBudgetPage()->Categories();
    ASSERT_TRUE(processUntil([categories] { return categories->rowCount() == 11; }));
    ASSERT_EQ(categories->item(5, 0)->text(), "Rivers");
    // Row 5 is Rivers because row 0 is "All"; column 1 is Flow In, after the names in column 0.
    categories->item(5, 1)->setCheckState(Qt::Unchecked);
    button(sheet, IDC_KIT_OK)->click();
  });
  // The item is looked up by its text, since RunMenuItem takes the line's number; -1 stands for
  // not found.
  int dataItem = -1;
  for (const plMenuLine& line : plot->MenuLines())
    if (line.text == "Plot Data...") dataItem = line.number;
  ASSERT_NE(dataItem, -1);
  ASSERT_TRUE(plot->RunMenuItem(dataItem));
  ASSERT_TRUE(processUntil([] { return !QApplication::activeModalWidget(); }));
  // Rivers is sheet row 5, but the choice leaves out "All", so its index is 5 - 1 = 4. The curves
  // come in pairs, In before Out: 2 x 4 = 8 is Rivers In, and 9 is Rivers Out, which must keep its
  // 12 points.
  EXPECT_FALSE(plot->choice.flowIn[4]);
  shown = plDisplayedChart(chart->Data());
  EXPECT_TRUE(shown.series.at(8).y.empty()) << "Rivers In is hidden";
  EXPECT_EQ(shown.series.at(9).y.size(), 12u);
  EXPECT_EQ(plLegendLines(shown).size(), 20u);
}

}  // namespace
