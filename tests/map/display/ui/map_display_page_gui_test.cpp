// The "Map" page of Display > Display Options in the running program: its combo of models, its
// table of boundary-condition attributes, its sizing, and OK and Cancel of the whole dialog.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QPointer>

#include "app/frame/RunningProgramFixture.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "core/commands/FrameGate.h"
#include "core/shell/CurrentModule.h"
#include "core/view/DataExtents.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "display/ObservationDisplay.h"
#include "display/ui/DlgDisplayOptions.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "data/attributes/AttColumn.h"
#include "map/display/MapDisplaySettings.h"
#include "map/display/ui/CDlgDispOptsMap.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/TopologyLinks.h"
#include "support/EventWaits.h"
#include "support/LitColours.h"
#include "uikit/sheet/StyleCells.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/TabDialogZELT.h"

namespace {

constexpr int kDisplayOptions = 37322;
using Page = CDlgDispOptsMap;

class MapDisplayPageTest : public RunningProgramFixture {
 protected:
  // One test sets the observation display's colour mode directly, so that record is replaced by a
  // fresh one along with the map options.
  void TearDown() override {
    RunningProgramFixture::TearDown();
    feExchangeMapDisplayOptions(2);
    dpObservationDisplay() = ObservationDisplay{};
  }
  // A conceptual model of that flow model with one coverage, made active.
  static coveragerec* modelCoverage(const char* model) {
    ETreeItemConMod* item = fcNewConceptModel(ptGetMapRoot());
    item->GetModel()->m_model = model;
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, &feCoverageList, true, item);
    // With several calls the last coverage made is the active one, which decides the model that an
    // opened page selects.
    feSetActiveCoverage(coverage, false);
    return coverage;
  }
  static QStringList comboTexts(const Page& page) {
    QStringList texts;
    for (int i = 0; i < page.Combo()->count(); ++i) texts << page.Combo()->itemText(i);
    return texts;
  }
  // The text has to be in the combo already: findText gives -1 for an unknown one, and that index
  // would leave nothing selected. The page's handler is called here directly, so the table follows
  // without relying on a signal.
  static void select(Page& page, const QString& text) {
    page.Combo()->setCurrentIndex(page.Combo()->findText(text));
    page.OnCoverageTypeChange();
  }
  // A page as the dialog opens it: working copies loaded, then shown once.
  static std::unique_ptr<Page> openedPage() {
    auto page = std::make_unique<Page>();
    page->Exchange(kToDialog);
    page->OnSetActive();
    return page;
  }
  // Opens Display Options and runs the action on the "Map" page once shown.
  void withMapPage(std::function<void(CDlgDisplayOptions*, Page*)> action) {
    // Static, so the lambdas can share them without capturing locals, and reset on each call
    // because a test may open the dialog twice. The QPointer turns null when the dialog is
    // destroyed, so the last wait never looks at a deleted widget.
    static QPointer<CDlgDisplayOptions> shown;
    static bool acted;
    shown = nullptr;
    acted = false;
    // Registered before the command is triggered, so the action is already waiting when the modal
    // dialog comes up.
    whenReady(
        [] {
          for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<CDlgDisplayOptions*>(w); d && d->isVisible()) shown = d;
          return !shown.isNull();
        },
        [action] {
          // Set before the assertions, since a failed one leaves only this lambda. The action must
          // close the dialog itself with OK or Cancel, or the final wait below fails.
          acted = true;
          CTabDialogZELT* tabs = shown->TabOf(" Map Data");
          ASSERT_NE(tabs, nullptr) << "no Map entry";
          auto* page = dynamic_cast<Page*>(tabs->widget(0));
          ASSERT_NE(page, nullptr);
          page->OnSetActive();
          action(shown.data(), page);
        },
        "Display Options did not come up");
    tnSetCurrentModule(MK_MAP);
    // Both conditions are needed: the command must be enabled and the frame must be taking
    // commands.
    ASSERT_TRUE(processUntil([this] { return command(kDisplayOptions)->isEnabled() && FrameAcceptsCommands(); }));
    triggerWhenAccepted(kDisplayOptions);
    // Returns only when the action has run, no modal widget is left and the dialog is gone or
    // hidden, so the caller can check the settings as OK or Cancel left them.
    ASSERT_TRUE(
        processUntil([] { return acted && !QApplication::activeModalWidget() && (!shown || !shown->isVisible()); }));
  }
  static void press(QWidget* dialog, int id) { qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id))->click(); }
  // Gives the cell of an "Objects" or boundary-condition row a new line colour and reports the edit.
  static void editLineColour(Page& page, int row, GridColor colour) {
    // Column 2 holds the line cell; a row without one fails here. The style is copied, changed and
    // set back, and the page hears of the edit through the explicit OnGridNotify call. The width
    // of 4 goes along with the colour and gives the tests a second value to check.
    auto* cell = dynamic_cast<CGridCellLineCtrl*>(page.Sheet()->GetCell(row, 2));
    ASSERT_NE(cell, nullptr);
    LineStyle line = *cell->GetData();
    line.color = static_cast<int>(colour);
    line.width = 4;
    cell->SetData(line);
    page.OnGridNotify(page.Sheet(), GRID_CELL_CHANGED, row, 2);
  }
};

TEST_F(MapDisplayPageTest, TheComboListsEachFlowModelOnceAfterGeneralAndSelectsTheActiveCoveragesModel) {
  start({"zelt"});
  EXPECT_EQ(comboTexts(*openedPage()), QStringList{"General"}) << "no conceptual models";
  // "NONE" must not be listed, and the second MODFLOW model made below must not repeat the entry.
  // FEMWATER stands before MODFLOW although it was made later, and it is selected because its
  // coverage was activated last.
  fcNewConceptModel(ptGetMapRoot())->GetModel()->m_model = "NONE";
  modelCoverage("MODFLOW");
  modelCoverage("FEMWATER");
  fcNewConceptModel(ptGetMapRoot())->GetModel()->m_model = "MODFLOW";
  const auto page = openedPage();
  EXPECT_EQ(comboTexts(*page), (QStringList{"General", "FEMWATER", "MODFLOW"}));
  EXPECT_EQ(page->Combo()->currentText(), "FEMWATER");
  EXPECT_EQ(page->Sheet()->GetRowCount(), 12);
}

TEST_F(MapDisplayPageTest, TheTableFollowsTheSelectionAndAnEditReachesTheNamedMember) {
  start({"zelt"});
  modelCoverage("FEMWATER");
  const auto page = openedPage();
  struct Case {
    const char* model;
    int rows;
    bool wellScreens;
  };
  // The four rows of "General" are part of the larger tables too: in MODFLOW's 17 rows, row 3 is
  // still a general one and row 16 is the last. UTCHEM stays at 4, so it adds none.
  for (const Case& c : {Case{"General", 4, false}, Case{"MODFLOW", 17, true}, Case{"UTCHEM", 4, false},
                        Case{"SEEP2D", 8, false}, Case{"MODAEM", 13, false}}) {
    // The page lists only models found in the project, here FEMWATER, so the others are added by
    // hand before they are selected.
    if (page->Combo()->findText(c.model) < 0) page->Combo()->addItem(c.model);
    select(*page, c.model);
    EXPECT_EQ(page->Sheet()->GetRowCount(), c.rows) << c.model;
    EXPECT_EQ(!kitDialogItem(page.get(), Page::IDC_WELL_SCREENS)->isHidden(), c.wellScreens) << c.model;
    // The coverage belongs to FEMWATER: "Segment ID" stays hidden whatever is selected.
    EXPECT_TRUE(kitDialogItem(page.get(), Page::IDC_SEGMENT_IDS)->isHidden()) << c.model;
  }
  select(*page, "MODFLOW");
  EXPECT_EQ(page->Sheet()->GetItemText(16, 0), "MODAEM head");
  EXPECT_TRUE(page->Sheet()->GetCell(16, 1)->IsReadOnly()) << "no point cell";
  editLineColour(*page, 16, gridRgb(10, 20, 30));
  // The edit lands in the page's own working copy; the global record checked below still has its
  // width of 1.
  const EDispAttLine& head = page->m_records.modflow.lines[MapModflowBcDisplay::kLineHeadBoundary];
  EXPECT_EQ(head.GetColorRef(), gridRgb(10, 20, 30));
  EXPECT_EQ(head.width, 4);
  EXPECT_EQ(feMapModflowBcDisplay().lines[MapModflowBcDisplay::kLineHeadBoundary].width, 1) << "globals wait for OK";
  // Switching away and back shows the edited value of a general row.
  editLineColour(*page, 3, gridRgb(200, 0, 0));
  select(*page, "General");
  select(*page, "MODFLOW");
  EXPECT_EQ(dynamic_cast<CGridCellLineCtrl*>(page->Sheet()->GetCell(3, 2))->GetData()->color,
            static_cast<int>(gridRgb(200, 0, 0)));
}

TEST_F(MapDisplayPageTest, InactiveCoverageControlsAndGrowingThePageMoveTheRightHalf) {
  start({"zelt"});
  const auto page = openedPage();
  page->show();
  ASSERT_TRUE(processUntil([&] { return page->isVisible(); }));
  auto* inactive = qobject_cast<QAbstractButton*>(kitDialogItem(page.get(), Page::IDC_INACTIVE));
  inactive->setChecked(true);
  qobject_cast<QAbstractButton*>(kitDialogItem(page.get(), Page::IDC_COVERAGE_COLORS))->setChecked(true);
  // setChecked() does not emit clicked(), so the states are refreshed by hand here. The click()
  // below unticks the box through the button's own signal and needs no such call.
  page->UpdateControlStates();
  EXPECT_TRUE(kitDialogItem(page.get(), Page::IDC_SOLID_COLOR)->isEnabled());
  EXPECT_FALSE(kitDialogItem(page.get(), Page::IDC_INACTIVE_COLOR)->isEnabled());
  inactive->click();
  for (int id : {Page::IDC_COVERAGE_COLORS, Page::IDC_SOLID_COLOR, Page::IDC_INACTIVE_COLOR})
    EXPECT_FALSE(kitDialogItem(page.get(), id)->isEnabled()) << id;

  // Both rectangles are taken once the page is visible and serve as the base for the later
  // comparisons.
  const QRect sheet = page->Sheet()->geometry();
  const QRect segment = kitDialogItem(page.get(), Page::IDC_SEGMENT_IDS)->geometry();
  page->resize(page->width() + 40, page->height() + 30);
  // The sheet takes up the whole growth of 40 by 30, while the check box keeps its size and only
  // moves down by 30.
  EXPECT_EQ(page->Sheet()->geometry().size(), sheet.size() + QSize(40, 30));
  EXPECT_EQ(kitDialogItem(page.get(), Page::IDC_SEGMENT_IDS)->geometry(), segment.translated(0, 30));
  // A first argument of 1 is the Windows code for a minimised window. The larger sizes passed with
  // it must be ignored, so the sheet keeps just the earlier growth.
  page->OnSize(1, page->width() + 100, page->height() + 100);
  EXPECT_EQ(page->Sheet()->geometry().size(), sheet.size() + QSize(40, 30)) << "a minimise moves nothing";
}

TEST_F(MapDisplayPageTest, OkAfterAColourEditRedrawsTheArcAndCancelChangesNothing) {
  CGraphicsWindow& graphics = startAndShowGraphics();
  graphics.runCurrent([] {
    coveragerec* coverage = modelCoverage("MODFLOW");
    farcrec* arc = nullptr;
    feNewFeatureArc(coverage, &arc);
    const Point3d a{10, 20, 0}, b{90, 20, 0};
    feNewFeaturePoint(coverage, &arc->startNode, 'n', &a);
    feNewFeaturePoint(coverage, &arc->endNode, 'n', &b);
    feLinkArcToNodes(arc);
    FrameAllData(0, 0);
  });
  graphics.redrawNow();
  const GridColor red = gridRgb(255, 0, 0);
  // Set before the dialog opens, so the 1 expected after Cancel is the value the page started
  // from.
  dpObservationDisplay().inactiveColorMode = 1;
  // Cancel: the records and the observation display keep what they held, though a cell was edited.
  withMapPage([&](CDlgDisplayOptions* dialog, Page* page) {
    qobject_cast<QAbstractButton*>(kitDialogItem(page, Page::IDC_COVERAGE_COLORS))->click();
    page->UpdateData(true);
    editLineColour(*page, 3, red);
    press(dialog, IDC_KIT_CANCEL);
  });
  // Row 3 of the table stands for the general arc line. It is still black here, and the same edit
  // followed by OK turns it red below.
  EXPECT_EQ(feMapDisplayOptions().arcs.GetColorRef(), gridRgb(0, 0, 0));
  EXPECT_EQ(dpObservationDisplay().inactiveColorMode, 1) << "Cancel gives back the opening mode";
  QStringList entries;
  withMapPage([&](CDlgDisplayOptions* dialog, Page* page) {
    // The entries are copied out while the dialog is open, because it is closed by the time
    // withMapPage returns.
    for (const std::string& text : dialog->ListTexts()) entries << QString::fromStdString(text);
    editLineColour(*page, 3, red);
    press(dialog, IDC_KIT_OK);
  });
  EXPECT_TRUE(entries.contains(" Map Data"));
  EXPECT_EQ(feMapDisplayOptions().arcs.GetColorRef(), red);
  EXPECT_TRUE(processUntil([&] {
    // The arc was given no boundary type, so it is drawn in the general arc line whose colour was
    // edited.
    return litColourNear(graphics.grabPicture(), worldOnScreen(30, 20), drColor{255, 0, 0});
  })) << "OK redraws the arc in the new colour";
}

TEST_F(MapDisplayPageTest, TickingLegendShowsTheMapSymbols) {
  CGraphicsWindow& graphics = startAndShowGraphics();
  graphics.runCurrent([] {
    coveragerec* coverage = modelCoverage("MODFLOW");
    fpointrec* p = nullptr;
    const Point3d at{50, 50, 0};
    feNewFeaturePoint(coverage, &p, 'p', &at);
    EAttTable& table = *fcGetCoverageAtts(coverage)->GetTable(FK_POINT);
    if (table.GetColumnIndex("Type") < 0) table.AddColumn(EAttColumn({"Type", ATT_STRING, ATT_EDIT_COMBOBOX, 0}));
    table.SetStringValueByName(fcGetCoverageAtts(coverage)->FindRow(FK_POINT, p->info->id), "Type", "river");
    FrameAllData(0, 0);
  });
  graphics.redrawNow();
  settledPicture();
  // The legend has to be absent first; otherwise the wait at the end would succeed without the
  // tick having done anything.
  EXPECT_FALSE(displayListShown("Legend_Map"));
  withMapPage([&](CDlgDisplayOptions* dialog, Page* page) {
    // A click toggles the box, so this turns the legend on only because it starts unticked.
    press(page, Page::IDC_LEGEND);
    press(dialog, IDC_KIT_OK);
  });
  EXPECT_TRUE(processUntil([this] { return displayListShown("Legend_Map"); }));
}

}  // namespace
