// The recharge and ET dialogs on screen: the array list follows the option, the first array shown
// follows the launcher's code, and "Use previous" locks the array and its buttons.
#include <QApplication>
#include <QComboBox>
#include <QAbstractButton>
#include <QLineEdit>

#include "PackageFixture.h"
#include "core/drawing/DispAtt.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/DataSetNode.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/packages/ui/ArealDialogs.h"
#include "models/modflow/packages/ui/ArealLaunchers.h"
#include "support/Flat2DGrid.h"
#include "support/ModalDialogs.h"
#include "support/TextAnswers.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

// Both package records are created up front because the launchers open no dialog without one. The
// arrays have 2 rows and 3 columns over two stress periods.
class ArealDialogsTest : public PackageFixture {
 protected:
  // Qt needs its application object before the first widget is built, so it is made once for the
  // whole suite.
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    PackageFixture::SetUp();
    transient(3, 2, 2, 2);
    if (!mfPackages().recharge) { ASSERT_TRUE(mfInitializeRecharge()); }
    if (!mfPackages().evapotranspiration) { ASSERT_TRUE(mfInitializeET()); }
  }
  static QComboBox* combo(QWidget* dialog, int id) { return qobject_cast<QComboBox*>(kitDialogItem(dialog, id)); }
  static QStringList texts(QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
  }
};

TEST_F(ArealDialogsTest, TheLayerIndicatorIsListedOnlyForSpecifiedVerticalCells) {
  // Options count from 1 and the combo box from 0: option 1 is index 0, and index 1 below selects
  // option 2, which brings in the layer array.
  mfPackages().recharge->option = 1;
  CDlgMfRch dialog(std::make_unique<EMfBcRech>());
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "MODFLOW Recharge Package");
  QComboBox* arrays = combo(&dialog, CDlgMfAreal::IDC_ARRAY);
  EXPECT_EQ(texts(arrays), QStringList{"Flux"});
  combo(&dialog, CDlgMfAreal::IDC_OPTION)->setCurrentIndex(1);
  EXPECT_EQ(texts(arrays), (QStringList{"Flux", "Layer indicator"}));
  arrays->setCurrentIndex(1);
  EXPECT_EQ(dialog.Edit().Kind(), 5);
  EXPECT_EQ(dialog.Sheet()->GetItemText(1, 1), "1");
  // Going back removes the array being shown from the list, so the edit must fall back to the
  // flux, kind 4. Staying on kind 5 would leave the sheet on an array that the list no longer
  // offers.
  combo(&dialog, CDlgMfAreal::IDC_OPTION)->setCurrentIndex(0);
  EXPECT_EQ(dialog.Edit().Kind(), 4);
  EXPECT_EQ(arrays->currentText(), "Flux");
  dialog.OnCancel();
}

// A new option refills the list but keeps the array shown while the list still offers it.
TEST_F(ArealDialogsTest, ChangingTheOptionKeepsTheArrayShown) {
  mfPackages().evapotranspiration->option = 1;
  // A kind is not the position in the list: extinction depth is kind 1 but stands third, and the
  // maximum rate is kind 2 but stands second. Both the kind and the text are therefore checked
  // after the refill.
  for (auto [kind, text] : {std::pair{1, "ET extinction depth"}, {2, "Max ET rate"}, {0, "Elevation"}}) {
    CDlgMfET dialog(kind, std::make_unique<EMfBcET>());
    dialog.show();
    QComboBox* arrays = combo(&dialog, CDlgMfAreal::IDC_ARRAY);
    combo(&dialog, CDlgMfAreal::IDC_OPTION)->setCurrentIndex(1);
    EXPECT_EQ(texts(arrays), (QStringList{"Elevation", "Max ET rate", "ET extinction depth", "Layer indicator"}));
    EXPECT_EQ(dialog.Edit().Kind(), kind) << text;
    EXPECT_EQ(arrays->currentText().toStdString(), text);
    dialog.OnCancel();
  }
}

TEST_F(ArealDialogsTest, EtShowsTheArrayOfTheCodeItWasOpenedWith) {
  for (auto [code, text] : {std::pair{-11, "Max ET rate"}, {-6, "ET extinction depth"}, {-8, "Elevation"}}) {
    QString shown, title;
    // The handler has to be in place before the launcher is called, since the launcher returns
    // only after its modal dialog closes. It reads what is shown and then cancels, which makes
    // mfEditET return false.
    whenModal([&](QWidget* w) {
      title = w->windowTitle();
      shown = combo(w, CDlgMfAreal::IDC_ARRAY)->currentText();
      static_cast<CDialogZELT*>(w)->OnCancel();
    });
    EXPECT_FALSE(mfEditET(code));
    EXPECT_EQ(title, "MODFLOW ET Package");
    EXPECT_EQ(shown, text);
  }
  // Without the ET record the launcher returns false at once; no handler waits here, so a dialog
  // would block the test.
  mfDeleteET();
  EXPECT_FALSE(mfEditET(-11));
}

// An edit kept with OK is a change of the project that asks to be saved; Cancel changes nothing.
TEST_F(ArealDialogsTest, OkMarksTheProjectModifiedAndCancelDoesNot) {
  struct Case {
    const char* package;
    bool (*launch)();
  };
  const Case cases[] = {{"recharge", mfEditRecharge}, {"ET", [] { return mfEditET(-11); }}};
  for (const Case& c : cases)
    for (bool ok : {false, true}) {
      // The flags are cleared for each run, so what is found afterwards comes from this launch
      // alone and not from the fixture or the run before.
      setProjectModifiedFlags(PM_ALL, 0);
      whenModal([ok](QWidget* w) {
        auto* dialog = static_cast<CDialogZELT*>(w);
        ok ? dialog->OnOK() : dialog->OnCancel();
      });
      EXPECT_EQ(c.launch(), ok) << c.package;
      EXPECT_EQ(testProjectModifiedFlags(PM_DATA) != 0, ok) << c.package;
    }
  setProjectModifiedFlags(PM_ALL, 0);
  dpSetRebuildAll(0);  // set by the recharge dialog's OK
}

TEST_F(ArealDialogsTest, UsePreviousShowsPeriodOneReadOnlyAndDisablesTheArrayButtons) {
  ASSERT_TRUE(mfModelData()->SetArealPeriodArray(0, 4, {{1, 2, 3}, {4, 5, 6}}, 1.0));
  // Index 1 is the second period. It has no array of its own here, so what it shows must come from
  // the array set for index 0.
  mfModelData()->SetArealUseLast(1, 4, true);
  CDlgMfRch dialog(std::make_unique<EMfBcRech>());
  dialog.show();
  QWidget* usePrevious = kitDialogItem(&dialog, CDlgMfAreal::IDC_USE_PREVIOUS);
  // The first period has nothing before it to repeat, so the box is off there and becomes
  // available in period 2.
  EXPECT_FALSE(usePrevious->isEnabled());
  EXPECT_TRUE(kitDialogItem(&dialog, CDlgMfAreal::IDC_CONSTANT)->isEnabled());
  // No 2D grid of the arrays' size: no dataset exchange.
  EXPECT_FALSE(kitDialogItem(&dialog, CDlgMfAreal::IDC_FROM_DATASET)->isEnabled());
  EXPECT_FALSE(kitDialogItem(&dialog, CDlgMfAreal::IDC_TO_DATASET)->isEnabled());
  qobject_cast<QLineEdit*>(kitDialogItem(&dialog, CDlgMfAreal::IDC_PERIOD))->setText("2");
  EXPECT_EQ(dialog.Edit().CurrentPeriod(), 2);
  EXPECT_TRUE(usePrevious->isEnabled());
  // Row 0 and column 0 are headers, so (2, 3) is the last value of the 2 by 3 array: period 1's 6.
  // It is read-only because an edit would otherwise go to a period whose own values are not in
  // use.
  EXPECT_EQ(dialog.Sheet()->GetItemText(2, 3), "6.0");
  EXPECT_FALSE(isEditableCell(*dialog.Sheet()->GetCell(2, 3)));
  for (int id : {CDlgMfAreal::IDC_MULTIPLIER, CDlgMfAreal::IDC_CONSTANT, CDlgMfAreal::IDC_FROM_DATASET,
                 CDlgMfAreal::IDC_TO_DATASET})
    EXPECT_FALSE(kitDialogItem(&dialog, id)->isEnabled()) << id;
  dialog.OnCancel();
}

}  // namespace

namespace {

TEST_F(ArealDialogsTest, ArrayToDataSetMakesOneStepPerPeriodAtItsStart) {
  // The fixture made two periods; the third is added so that the dataset must follow the current
  // number of periods.
  mfSetNumStressPeriods(3);
  mfSetStressPeriod(2, kCallerInitialisation, mfstressperiodrec{});
  ASSERT_TRUE(mfModelData()->SetArealPeriodArray(1, 4, {{1, 2, 3}, {4, 5, 6}}, 1.0));
  // The exchange buttons need a 2D grid of the arrays' size, so this one gets the same 3 columns
  // and 2 rows.
  ASSERT_TRUE(buildFlat2DGrid(3, 2, 30.0, 20.0));
  ge2DGrid().gridType = kCellCentred;  // one value a cell, as the arrays hold
  TextAnswers asker;
  asker.answer = "rch";
  setQuestionAsker(&asker);
  {
    CDlgMfRch dialog(std::make_unique<EMfBcRech>());
    dialog.show();
    QWidget* toDataset = kitDialogItem(&dialog, CDlgMfAreal::IDC_TO_DATASET);
    ASSERT_TRUE(toDataset->isEnabled());
    static_cast<QAbstractButton*>(toDataset)->click();
    dialog.OnCancel();
  }
  // The asker is a local object, so it is taken out again before the test ends; otherwise a later
  // question would reach a destroyed object.
  setQuestionAsker(nullptr);
  EXPECT_EQ(asker.prompts, std::vector<std::string>{"Input new dataset name:"});
  functionrec* made = ge2DGrid().scalarData.head();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->GetName(), "rch");
  // The explorer shows it under the grid.
  ASSERT_NE(made->GetTreeItem(), nullptr);
  EXPECT_EQ(made->GetTreeItem()->GetParentItem(), ge2DGrid().treeItem);
  ASSERT_EQ(made->GetNumTimesteps(), 3);
  // A step stands at the start of its period: with the first two periods ten days long the steps
  // fall at 0, 10 and 20, and the length of the third does not matter.
  EXPECT_EQ(made->GetTime(1), 10.0);
  EXPECT_EQ(made->GetTime(2), 20.0);
  std::vector<float> values;
  std::vector<unsigned char> active;
  // Step 1 is the second period, whose two rows come out one after the other as 1 to 6.
  ASSERT_TRUE(made->GetScalarValues(1, values, active));
  EXPECT_EQ(values, (std::vector<float>{1, 2, 3, 4, 5, 6}));
}

}  // namespace

namespace {

// The grid is 4 by 4 and the arrays 3 by 2, so values could not be matched cell by cell. Filling
// with a constant needs no 2D grid and stays available.
TEST_F(ArealDialogsTest, A2DGridOfOtherDimensionsAllowsNoDatasetExchange) {
  ASSERT_TRUE(buildFlat2DGrid(4, 4, 40.0, 40.0));
  CDlgMfRch dialog(std::make_unique<EMfBcRech>());
  dialog.show();
  EXPECT_TRUE(kitDialogItem(&dialog, CDlgMfAreal::IDC_CONSTANT)->isEnabled());
  EXPECT_FALSE(kitDialogItem(&dialog, CDlgMfAreal::IDC_FROM_DATASET)->isEnabled());
  EXPECT_FALSE(kitDialogItem(&dialog, CDlgMfAreal::IDC_TO_DATASET)->isEnabled());
  dialog.OnCancel();
}

}  // namespace
