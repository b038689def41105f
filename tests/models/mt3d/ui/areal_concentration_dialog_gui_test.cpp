// "Areal Source/Sink" on screen: a typed number in exponent form is shown reformatted and stored,
// letters restore the cell, "Use previous" is off in the first period and copies the previous
// period in a later one, and OK writes the arrays and flags back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

#include "data/DataSet.h"
#include "data/DataSetNode.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/StressPeriodSpan.h"
#include "models/mt3d/TransportFixture.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"
#include "models/mt3d/ui/CDlgMtArealSS.h"
#include "support/Flat2DGrid.h"
#include "support/ModalDialogs.h"
#include "support/TextAnswers.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

class ArealConcentrationDialogTest : public TransportFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  static void type(CDlgMtArealSS* d, int row, int column, const std::string& text) {
    d->OnGridNotify(d->Grid(), GRID_BEGIN_EDIT, row, column);
    d->Grid()->SetItemText(row, column, text);
    d->OnGridNotify(d->Grid(), GRID_END_EDIT, row, column);
  }
};

TEST_F(ArealConcentrationDialogTest, EditsPerPeriodAndOkWritesBack) {
  newSimulation(3, 2, 1);
  mfSimulation()->steadyState = 0;
  mfSetNumStressPeriods(2);
  mtNewSimulation();
  mtSpecies() = speciesOf({{"a", true}});
  mfGetGridData()->rechargeInUse = true;
  ASSERT_EQ(mtInitializeSourceSink(), 1);
  whenModal([](QWidget* w) {
    auto* d = dynamic_cast<CDlgMtArealSS*>(w);
    ASSERT_TRUE(d);
    EXPECT_EQ(w->windowTitle(), "Areal Source/Sink");
    EXPECT_FALSE(kitDialogItem(w, 19)->isEnabled()) << "period 1 has no previous";
    type(d, 1, 1, "2.5e-3");
    EXPECT_EQ(d->Grid()->GetItemText(1, 1), "0.0025");
    type(d, 1, 2, "abc");
    EXPECT_EQ(d->Grid()->GetItemText(1, 2), "0.0");
    dynamic_cast<CEditZELTInt*>(kitDialogItem(w, 16))->SetInt(2);
    EXPECT_EQ(d->currentPeriod, 1);
    auto* usePrevious = qobject_cast<QAbstractButton*>(kitDialogItem(w, 19));
    EXPECT_TRUE(usePrevious->isEnabled());
    if (!usePrevious->isChecked()) usePrevious->click();
    EXPECT_EQ(d->Grid()->GetItemText(1, 1), "0.0025") << "period 1's values";
    EXPECT_TRUE(d->Grid()->GetItemState(1, 1) & CELL_READONLY);
    EXPECT_FALSE(kitDialogItem(w, 42)->isEnabled());
    qobject_cast<QAbstractButton*>(kitDialogItem(w, 1))->click();
  });
  CDlgMtArealSS dialog(kRechargeConcentration, 0);
  ASSERT_EQ(dialog.DoModal(), 1);
  for (int p = 0; p < 2; ++p) {
    double value = 0.0;
    mfModelData()->Period(p)->rechargeConcentration[0].GetValue(0, 0, value);
    EXPECT_EQ(value, 0.0025) << p;
  }
  EXPECT_TRUE(mfModelData()->GetRechargeConcFlag(1));
}

// The start and end of the period shown are dates from the reference time when the periods use dates,
// else the summed lengths.
TEST_F(ArealConcentrationDialogTest, PeriodTimesFollowTheReferenceTime) {
  ASSERT_NO_FATAL_FAILURE(newTwoPeriodRechargeTransport(2));
  for (const bool dates : {false, true}) {
    SCOPED_TRACE(dates);
    mfReferenceTime() = reftimerec{2001, 3, 4, 0, 0, 0.0, dates};
    const auto [start, end] = mfStressPeriodSpanTexts(mfReferenceTime(), 2, {10.0, 5.0});
    EXPECT_EQ(dates, start != "10.0") << start;
    std::string shown[2];
    whenModal([&shown](QWidget* w) {
      dynamic_cast<CEditZELTInt*>(kitDialogItem(w, 16))->SetInt(2);
      for (int k = 0; k < 2; ++k) shown[k] = qobject_cast<QLabel*>(kitDialogItem(w, 1995 + k))->text().toStdString();
      w->close();
    });
    CDlgMtArealSS dialog(kRechargeConcentration, 0);
    dialog.DoModal();
    EXPECT_EQ(shown[0], start);
    EXPECT_EQ(shown[1], end);
  }
  mfResetReferenceTime();
}

// "Array -> Data Set" makes a 2D grid data set of the period's array, shown under the grid.
TEST_F(ArealConcentrationDialogTest, ArrayToDataSetShowsUnderTheGrid) {
  ASSERT_NO_FATAL_FAILURE(newTwoPeriodRechargeTransport(3));
  ASSERT_TRUE(buildFlat2DGrid(3, 2, 30.0, 20.0));
  TextAnswers asker;
  asker.answer = "conc";
  setQuestionAsker(&asker);
  {
    CDlgMtArealSS dialog(kRechargeConcentration, 0);
    dialog.show();
    QWidget* toDataset = kitDialogItem(&dialog, 43);
    ASSERT_TRUE(toDataset->isEnabled());
    static_cast<QAbstractButton*>(toDataset)->click();
    dialog.OnCancel();
  }
  setQuestionAsker(nullptr);
  const functionrec* made = ge2DGrid().scalarData.head();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->GetName(), "conc");
  ASSERT_NE(made->GetTreeItem(), nullptr);
  EXPECT_EQ(made->GetTreeItem()->GetParentItem(), ge2DGrid().treeItem);
}

}  // namespace
