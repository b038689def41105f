// The lake package dialog on screen: controls without lakes, the lake count, "Use previous" and the
// period locks, a refused number, Reset with Cancel and OK.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "PackageFixture.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/griddata/LakeRecord.h"
#include "models/modflow/packages/ui/CDlgMFLakePack.h"
#include "models/modflow/packages/ui/LakeCommands.h"
#include "models/modflow/simulation/CellArrayEditing.h"
#include "models/modflow/simulation/LakeData.h"
#include "core/project/ProjectState.h"
#include "support/ModalDialogs.h"
#include "support/SheetTyping.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

using Dlg = CDlgMFLakePack;

class LakeDialogTest : public PackageFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  // Two lakes over two periods; precipitation of lake l in period p = 10 l + p.
  void twoLakes() {
    transient(3, 2, 1, 2);
    ASSERT_TRUE(mfNewLakeData());
    mflakrec::Lakes lakes;
    lakes.names = {"North", "South"};
    lakes.parents = {"", "North"};
    lakes.initialStage = {5.0, 6.0};
    lakes.minimumStage = lakes.maximumStage = lakes.leakance = lakes.sillElevation = {1.0, 2.0};
    for (auto* f : {&lakes.fluxes.precipitation, &lakes.fluxes.evaporation, &lakes.fluxes.runoff,
                    &lakes.fluxes.withdrawal})
      *f = {{10.0, 11.0}, {20.0, 21.0}};
    ASSERT_TRUE(mfLakeRecord()->SetLakes(lakes));
  }
  static void click(QWidget* dialog, const QString& text) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == text) return button->click();
    ADD_FAILURE() << "no button " << text.toStdString();
  }
  static void setEdit(QWidget* dialog, int id, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(kitDialogItem(dialog, id));
    ASSERT_TRUE(edit);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  // Typed, then the edit left: the lake count takes its value only then.
  static void enterLakeCount(QWidget* dialog, const QString& text) {
    setEdit(dialog, Dlg::IDC_LAKE_COUNT, text);
    emit qobject_cast<QLineEdit*>(kitDialogItem(dialog, Dlg::IDC_LAKE_COUNT))->editingFinished();
  }
  static bool readOnly(const CSpreadSheetZELT* sheet, int row, int column) {
    return (sheet->GetCell(row, column)->GetState() & CELL_READONLY) != 0;
  }
};

TEST_F(LakeDialogTest, WithoutALakeRecordTheCommandShowsNothing) {
  transient(3, 2, 1, 2);
  mfEditLakePackage();  // a dialog would stop the test here
  EXPECT_FALSE(mfLakeRecord());
}

// Like the other package items, Lake Package... serves a simulation whose package is on, and only
// once there are lake data to edit.
TEST_F(LakeDialogTest, TheLakeItemIsEnabledWithThePackageOnAndLakeData) {
  constexpr int kLakePackage = 38193;
  transient(3, 2, 1, 2);
  mfInstallLakeCommands();
  int& unit = mfPackages().basic->iunit[mfIunitSlots().lak3];
  const struct {
    const char* name;
    int unit;
    bool record, enabled;
  } cases[] = {
      {"package on with lake data", 30, true, true},
      {"package off with lake data", 0, true, false},
      {"package on without lake data", 30, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    unit = c.unit;
    if (c.record)
      ASSERT_TRUE(mfNewLakeData());
    else
      mfDeleteLakeData();
    EXPECT_EQ(cmUpdateCommand(kLakePackage).enabled.value_or(false), c.enabled);
  }
  mfDeleteLakeData();
  cmRemoveCommandHandler(kLakePackage);
  cmRemoveCommandRules(kLakePackage);
}

TEST_F(LakeDialogTest, WithoutLakesThePeriodTableResetAndUsePreviousAreDisabledAndNewLakesStartAtZero) {
  transient(3, 2, 1, 2);
  ASSERT_TRUE(mfNewLakeData());
  whenModal([](QWidget* w) {
    auto* dialog = static_cast<Dlg*>(w);
    for (int id : {Dlg::IDC_PERIOD, Dlg::IDC_SHEET, Dlg::IDC_RESET, Dlg::IDC_USE_PREVIOUS})
      EXPECT_FALSE(kitDialogItem(w, id)->isEnabled()) << id;
    EXPECT_EQ(dialog->Sheet()->GetRowCount(), 1);
    enterLakeCount(w, "2");
    EXPECT_EQ(static_cast<Dlg*>(w)->Sheet()->GetRowCount(), 3);
    enterLakeCount(w, "5");
    EXPECT_TRUE(kitDialogItem(w, Dlg::IDC_SHEET)->isEnabled());
    click(w, "OK");
  });
  mfEditLakePackage();
  const mflakrec& r = *mfLakeRecord();
  EXPECT_EQ(r.GetNames(), (std::vector<std::string>{"Lake 1", "Lake 2", "Lake 3", "Lake 4", "Lake 5"}));
  EXPECT_EQ(r.GetParents(), std::vector<std::string>(5));
  EXPECT_EQ(r.GetInitialStages(), std::vector<double>(5, 0.0));
  EXPECT_EQ(r.GetFluxes().runoff, std::vector<std::vector<double>>(5, std::vector<double>(2, 0.0)));
}

// The period's arrows go with its edit: without lakes they turn no period on, so lakes added then
// start in period 1, where their names and stages can be typed.
TEST_F(LakeDialogTest, WithoutLakesThePeriodArrowsAreDisabledWithTheirEdit) {
  transient(3, 2, 1, 3);
  ASSERT_TRUE(mfNewLakeData());
  whenModal([](QWidget* w) {
    auto* dialog = static_cast<Dlg*>(w);
    QWidget* arrows = kitDialogItem(w, Dlg::IDC_PERIOD_SPIN);
    ASSERT_TRUE(arrows);
    auto* period = qobject_cast<QLineEdit*>(kitDialogItem(w, Dlg::IDC_PERIOD));
    ASSERT_TRUE(period);
    EXPECT_FALSE(arrows->isEnabled());
    const QList<QToolButton*> buttons = arrows->findChildren<QToolButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    for (QToolButton* up : buttons)
      if (up->arrowType() == Qt::UpArrow) QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(period->text(), "1");
    enterLakeCount(w, "2");
    EXPECT_TRUE(arrows->isEnabled());
    EXPECT_EQ(period->text(), "1");
    EXPECT_FALSE(readOnly(dialog->Sheet(), 1, Dlg::COLUMN_NAME));
    EXPECT_FALSE(readOnly(dialog->Sheet(), 2, Dlg::COLUMN_INIT_STAGE));
    click(w, "Cancel");
  });
  mfEditLakePackage();
}

// A steady simulation shows one period, while the table it keeps for a later transient run has
// more: lakes added there still get one flux per kept period, and OK stores them.
TEST_F(LakeDialogTest, LakesAddedInASteadySimulationWithSeveralPeriodsAreStored) {
  transient(3, 2, 1, 3);
  mfSimulation()->steadyState = 1;
  ASSERT_TRUE(mfNewLakeData());
  whenModal([](QWidget* w) {
    enterLakeCount(w, "2");
    click(w, "OK");
  });
  mfEditLakePackage();
  const mflakrec& r = *mfLakeRecord();
  EXPECT_EQ(r.GetNames(), (std::vector<std::string>{"Lake 1", "Lake 2"}));
  EXPECT_EQ(r.GetFluxes().precipitation, std::vector<std::vector<double>>(2, std::vector<double>(3, 0.0)));
  EXPECT_EQ(r.GetUsePrevious().size(), 3u);
}

// Typing 12 over 2 lakes passes through 1: the second lake must still be there afterwards. An arrow
// of the spin button applies its step at once, down as well as up.
TEST_F(LakeDialogTest, ACountTypedOverTheLakesKeepsThemAndTheSpinStepsAtOnce) {
  twoLakes();
  whenModal([](QWidget* w) {
    CSpreadSheetZELT* sheet = static_cast<Dlg*>(w)->Sheet();
    setEdit(w, Dlg::IDC_LAKE_COUNT, "12");
    EXPECT_EQ(sheet->GetRowCount(), 3) << "nothing changes while the count is typed";
    emit qobject_cast<QLineEdit*>(kitDialogItem(w, Dlg::IDC_LAKE_COUNT))->editingFinished();
    EXPECT_EQ(sheet->GetRowCount(), 13);
    auto* spin = dynamic_cast<CSpinButtonCtrlZELT*>(kitDialogItem(w, Dlg::IDC_LAKE_COUNT_SPIN));
    ASSERT_TRUE(spin);
    spin->Step(-1);
    EXPECT_EQ(sheet->GetRowCount(), 12);
    spin->Step(1);
    EXPECT_EQ(sheet->GetRowCount(), 13);
    click(w, "OK");
  });
  mfEditLakePackage();
  const mflakrec& r = *mfLakeRecord();
  ASSERT_EQ(r.GetNumLakes(), 12);
  EXPECT_EQ(r.GetNames()[1], "South");
  EXPECT_EQ(r.GetParents()[1], "North");
  EXPECT_EQ(r.GetFluxes().precipitation[1], (std::vector<double>{20.0, 21.0}));
  EXPECT_EQ(r.GetNames()[11], "Lake 12");
}

TEST_F(LakeDialogTest, UsePreviousInPeriodTwoShowsAndLocksPeriodOneFluxesAndPerLakeColumnsLockAfterPeriodOne) {
  twoLakes();
  whenModal([this](QWidget* w) {
    CSpreadSheetZELT* sheet = static_cast<Dlg*>(w)->Sheet();
    EXPECT_EQ(sheet->GetItemText(2, Dlg::COLUMN_PRECIPITATION), "20.0");
    EXPECT_FALSE(readOnly(sheet, 1, Dlg::COLUMN_NAME));
    // A text that is not a number leaves the stage as it was.
    typeIntoSheet(sheet, 1, Dlg::COLUMN_INIT_STAGE, "abc");
    EXPECT_EQ(sheet->GetItemText(1, Dlg::COLUMN_INIT_STAGE), "5.0");
    setEdit(w, Dlg::IDC_PERIOD, "2");
    EXPECT_EQ(sheet->GetItemText(2, Dlg::COLUMN_PRECIPITATION), "21.0");
    for (int c : {1, 2, 3, 4, 5, 10, 11}) EXPECT_TRUE(readOnly(sheet, 1, c)) << c;
    EXPECT_FALSE(readOnly(sheet, 1, Dlg::COLUMN_RUNOFF));
    auto* box = dynamic_cast<CToggleBoxZELT*>(kitDialogItem(w, Dlg::IDC_USE_PREVIOUS));
    ASSERT_TRUE(box && box->isEnabled());
    box->click();
    for (int c = Dlg::COLUMN_PRECIPITATION; c <= Dlg::COLUMN_WITHDRAWAL; ++c) {
      EXPECT_EQ(sheet->GetItemText(2, c), "20.0") << c;
      EXPECT_TRUE(readOnly(sheet, 2, c)) << c;
    }
    setEdit(w, Dlg::IDC_THETA, "0.5");
    click(w, "OK");
  });
  mfEditLakePackage();
  const mflakrec& r = *mfLakeRecord();
  EXPECT_EQ(r.GetUsePrevious(), (std::vector<bool>{false, true}));
  EXPECT_EQ(r.GetFluxes().withdrawal[1], (std::vector<double>{20.0, 20.0}));
  EXPECT_EQ(r.GetInitialStages()[0], 5.0);
  EXPECT_EQ(r.theta, 0.5);
}

TEST_F(LakeDialogTest, ResetThenCancelKeepsTheLakesAndResetThenOkStoresNone) {
  twoLakes();
  for (const char* button : {"Cancel", "OK"}) {
    whenModal([button](QWidget* w) {
      click(w, "Reset");
      EXPECT_EQ(static_cast<Dlg*>(w)->Sheet()->GetRowCount(), 1);
      EXPECT_FALSE(kitDialogItem(w, Dlg::IDC_RESET)->isEnabled());
      click(w, button);
    });
    setProjectModifiedFlags(PM_ALL, 0);
    mfEditLakePackage();
    const bool cancelled = std::string(button) == "Cancel";
    if (cancelled) { EXPECT_EQ(mfLakeRecord()->GetNumLakes(), 2); }
    EXPECT_EQ(testProjectModifiedFlags(PM_DATA) == 0, cancelled) << "only OK asks for the project to be saved";
  }
  setProjectModifiedFlags(PM_ALL, 0);
  EXPECT_EQ(mfLakeRecord()->GetNumLakes(), 0);
  EXPECT_EQ(mfLakeRecord()->GetUsePrevious(), (std::vector<bool>{false, false}));
}

// "Lake IDs" writes the cells' lake numbers at once: kept in the array editor, they ask for the
// project to be saved even when the lake dialog is then cancelled.
TEST_F(LakeDialogTest, LakeIdsKeptInTheArrayEditorMarkTheProjectModified) {
  twoLakes();
  for (bool kept : {false, true}) {
    mfSetArrayEditors({[kept](ArrayEditRequest&) { return kept; }, {}});
    setProjectModifiedFlags(PM_ALL, 0);
    whenModal([](QWidget* w) {
      click(w, "Lake IDs");
      click(w, "Cancel");
    });
    mfEditLakePackage();
    EXPECT_EQ(testProjectModifiedFlags(PM_DATA) != 0, kept);
  }
  mfSetArrayEditors({});
  setProjectModifiedFlags(PM_ALL, 0);
}

}  // namespace
