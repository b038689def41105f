// "Source/Sink Mixing Package" on screen: the count of the flow model's source cells, the entry
// edits that revert, Delete of the selected rows, the refusals of OK, and what OK stores.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>

#include "geom/mesh/ElementRecords.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/StressPeriodSpan.h"
#include "models/mt3d/TransportFixture.h"
#include "models/mt3d/simulation/PointSources.h"
#include "models/mt3d/ui/CDlgMtMixingPackage.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

using Dlg = CDlgMtMixingPackage;
// Exercises the mixing dialog against a small transient flow model and checks what reaches the
// model's transport sources. A test prepares the simulation, adds flow cells or a point source,
// then runs the command with a function that acts inside the open dialog. Edits go to the dialog's
// working copy, and the stored sources are checked once the command has returned. These constants
// are the flow package types passed when cells are added.
constexpr int kRiverList = 0, kWellList = 3, kSpecifiedHeadList = 5;

class MixingPackageDialogTest : public TransportFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  // Builds a transient flow model with two stress periods, then the transport simulation on top of
  // it. Species a is mobile and b is not, which lets the tests tell the columns shown from the
  // values stored.
  void simulation() {
    newSimulation(3, 2, 2);
    mfSimulation()->steadyState = 0;
    mfSetNumStressPeriods(2);
    mtNewSimulation();
    mtSimulation().packages[mtpkg::ssm] = true;
    mtSpecies() = speciesOf({{"a", true}, {"b", false}});
  }
  // Gives each cell two values of 1.0, one per stress period. The assertion only leaves this
  // helper, so callers wrap the call to stop the test as well.
  static void addCells(int type, const std::vector<int>& ids) {
    const BcCellSeries series(ids.size(), std::vector<double>(2, 1.0));
    ASSERT_TRUE(mfModelData()->AddBcCells(type, ids, {}, {}, {}, {}, &series, &series, &series));
  }
  static void type(Dlg* d, int row, int column, const std::string& text) {
    d->OnGridNotify(d->Grid(), GRID_BEGIN_EDIT, row, column);
    d->Grid()->SetItemText(row, column, text);
    d->OnGridNotify(d->Grid(), GRID_END_EDIT, row, column);
  }
  static void click(QWidget* w, int id) { qobject_cast<QAbstractButton*>(kitDialogItem(w, id))->click(); }
  // Runs the command with the dialog handled by inside; the dialog is closed afterwards when inside
  // left it open.
  static void run(const std::function<void(Dlg*)>& inside) {
    // Records that the handler met a dialog of the expected type. Without it, a command that
    // opened nothing would skip the checks inside and still pass.
    bool shown = false;
    whenModal([&](QWidget* w) {
      auto* d = dynamic_cast<Dlg*>(w);
      shown = d != nullptr;
      if (d) inside(d);
      if (w->isVisible()) w->close();
    });
    mtMixingPackageDialog();
    EXPECT_TRUE(shown);
  }
};

TEST_F(MixingPackageDialogTest, TheCountOfFlowCellsIsShownAndTheEntriesAreEditedAndStored) {
  simulation();
  // This cell adds one to the count: 1 here, 2 river, 1 well and 3 specified head cells make the 7
  // expected below.
  mfCellRecord(ge3DGrid().cells[0])->ibound = -1;
  ASSERT_NO_FATAL_FAILURE(addCells(kRiverList, {2, 3}));
  ASSERT_NO_FATAL_FAILURE(addCells(kWellList, {4}));
  ASSERT_NO_FATAL_FAILURE(addCells(kSpecifiedHeadList, {5, 6, 7}));
  // The inner list holds one value per stress period: 1.0 for the first and 2.0 for the second.
  mtSetCellPointSource(-1, 1, 1, 1, 1, {{1.0, 2.0}}, kPointSourceWell);
  run([](Dlg* d) {
    EXPECT_EQ(d->windowTitle(), "Source/Sink Mixing Package");
    EXPECT_EQ(qobject_cast<QLabel*>(kitDialogItem(d, 2023))->text(), " 7");
    // With a flow model the count is a label; the edit field for it stays hidden.
    EXPECT_FALSE(kitDialogItem(d, 38)->isVisible());
    ASSERT_EQ(d->Grid()->GetRowCount(), 2);
    EXPECT_EQ(d->Grid()->GetItemText(0, Dlg::kFirstSpeciesColumn), "a");
    auto* species = qobject_cast<QListWidget*>(kitDialogItem(d, 62));
    ASSERT_EQ(species->count(), 2);
    EXPECT_EQ(species->item(0)->text(), "a (mobile)");
    EXPECT_EQ(d->Grid()->GetColumnCount(), Dlg::kFirstSpeciesColumn + 1) << "mobile species only";
    EXPECT_EQ(d->Grid()->GetItemText(1, Dlg::kFirstSpeciesColumn), "1.0");
    type(d, 1, Dlg::kLayerColumn, "0");
    EXPECT_EQ(d->Grid()->GetItemText(1, Dlg::kLayerColumn), "1") << "layer 0 reverts";
    type(d, 1, Dlg::kLayerColumn, "3");
    EXPECT_EQ(d->Grid()->GetItemText(1, Dlg::kLayerColumn), "1") << "past the layers reverts";
    // The grid has two layers, so 2 is accepted where 0 and 3 were turned back to 1.
    type(d, 1, Dlg::kLayerColumn, "2");
    type(d, 1, Dlg::kFirstSpeciesColumn, "2.5e-3");
    EXPECT_EQ(d->Grid()->GetItemText(1, Dlg::kFirstSpeciesColumn), "0.0025");
    click(d, 1);
  });
  EXPECT_EQ(mtSimulation().sourceSink->maxPointSourceSinks, 7);
  const std::vector<mfpointsourcerec>& first = *mfModelData()->GetMt3dSources(0);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].cell, geGet3DCell(1, 1, 2));
  // Only the first period's concentration was edited, so it holds 0.0025 while the second period
  // keeps 2.0. The immobile b has no column but still gets a 0.0 in each.
  EXPECT_EQ(first[0].values, (std::vector<double>{0.0025, 0.0})) << "one value per species";
  EXPECT_EQ((*mfModelData()->GetMt3dSources(1))[0].values, (std::vector<double>{2.0, 0.0}));
  EXPECT_FALSE(mtSimulation().sourceSink->isNew);
}

TEST_F(MixingPackageDialogTest, OkRefusesDuplicatesAndInactiveCellsAndDeleteTakesTheSelectedRows) {
  simulation();
  run([this](Dlg* d) {
    for (int n = 0; n < 4; ++n) click(d, 48);
    ASSERT_EQ(d->copy.numEntries(), 4);
    // Each entry carries one type per stress period, hence the pair.
    for (int e = 0; e < 4; ++e) d->copy.entryTypes[static_cast<std::size_t>(e)] = {kPointSourceWell, kPointSourceWell};
    // The first two entries share row, column and type, which makes them the duplicate that OK
    // names, counting from 1.
    d->copy.entryRows = {1, 1, 2, 3};
    d->copy.entryCols = {1, 1, 1, 1};
    click(d, 1);
    EXPECT_EQ(texts().back(),
              "BC numbers 1 and 2 define two instances of the same type of point source sink BC for the same cell.  "
              "This is not allowed.");
    // A different type in the same cell is allowed, so the duplicate check passes and OK gets as
    // far as the inactive cell.
    d->copy.entryTypes[1] = {kPointSourceRiver, kPointSourceRiver};
    // Static storage lets the query below read the id without a capture.
    static uint32_t inactive = 0;
    inactive = geGet3DCell(1, 1, 1)->id();
    elSetCellActivityQuery([](uint32_t id, bool) { return id != inactive; });
    click(d, 1);
    // The query is global, so it is removed right after the click and before any assertion could
    // leave the function.
    elSetCellActivityQuery(nullptr);
    EXPECT_EQ(texts().back(), "BC number 1 refers to a cell which is inactive.  This is not allowed.");
    EXPECT_TRUE(d->isVisible());

    d->copy.entryConc[3][0] = {4.0, 4.0};
    QItemSelectionModel* selection = d->Grid()->selectionModel();
    selection->clearSelection();
    // Rows 2 and 4 are not adjacent, so removing one must not shift the other out of reach. Of the
    // entry rows 1, 1, 2, 3 the first and third remain, giving 1 and 2.
    for (int row : {2, 4}) selection->select(d->Grid()->model()->index(row, 2), QItemSelectionModel::Select);
    click(d, 47);
    ASSERT_EQ(d->copy.numEntries(), 2);
    EXPECT_EQ(d->copy.entryRows, (std::vector<int>{1, 2}));
    EXPECT_EQ(d->Grid()->GetItemText(2, 0), "2") << "renumbered";
    selection->clearSelection();
    click(d, 47);
    EXPECT_EQ(d->copy.numEntries(), 1) << "nothing selected: the last goes";
    // Leaves by button 2 with one entry still in the working copy, which must not reach the model.
    click(d, 2);
  });
  EXPECT_EQ(mfModelData()->GetNumMt3dSources(), 0) << "Cancel stores nothing";
}

// Without MODFLOW the edit once showed the count and OK dropped what was typed.
TEST_F(MixingPackageDialogTest, WithoutModflowOkStoresTheEditedCount) {
  // No flow model is built in this test, so the count comes from the preferences and can be
  // edited.
  mtSsmPreferences().maxPointSourceSinks = 50;
  run([](Dlg* d) {
    auto* edit = dynamic_cast<CEditZELTInt*>(kitDialogItem(d, 38));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->GetInt(), 50);
    edit->SetInt(12);
    click(d, 1);
  });
  EXPECT_EQ(mtSimulation().sourceSink->maxPointSourceSinks, 12);
}

TEST_F(MixingPackageDialogTest, PeriodTimesAreDatesWhenThePeriodsUseThem) {
  simulation();
  mfModelData()->SetPeriodLength(0, 10.0);
  mfModelData()->SetPeriodLength(1, 5.0);
  mfReferenceTime() = reftimerec{2001, 3, 4, 0, 0, 0.0, true};
  mtSetCellPointSource(-1, 1, 1, 1, 1, {{1.0, 2.0}}, kPointSourceWell);
  // The expected texts are computed for period 2 from the same reference time and lengths, so the
  // test does not depend on how a date is written.
  const auto [start, end] = mfStressPeriodSpanTexts(mfReferenceTime(), 2, {10.0, 5.0});
  run([&start, &end](Dlg* d) {
    // Changing the period number is enough to refresh both labels.
    dynamic_cast<CEditZELTInt*>(kitDialogItem(d, 16))->SetInt(2);
    EXPECT_EQ(qobject_cast<QLabel*>(kitDialogItem(d, 1995))->text().toStdString(), start);
    EXPECT_EQ(qobject_cast<QLabel*>(kitDialogItem(d, 1996))->text().toStdString(), end);
  });
  // The reference time is shared state; it is put back so that later tests do not start with
  // dates.
  mfResetReferenceTime();
}

}  // namespace
