// "Point Source/Sink BC" on screen: its choices by the number of stress periods, the check boxes
// that exclude each other, what OK stores for ticked, unticked and constant-concentration cells,
// and the warning without species.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "edit/selection/GridSelections.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportFixture.h"
#include "models/mt3d/simulation/PointSources.h"
#include "models/mt3d/ui/CDlgPointSourceSink.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/CurveCell.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

using Dlg = CDlgPointSourceSink;

// Each test builds a simulation, selects cells by id, runs the command with a handler that works
// the dialog, then checks what the model data or the cell records hold after it closes.
class PointSourceDialogTest : public TransportFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  // A transport simulation with two species on a 3 x 2 x 1 grid, the given number of periods.
  void simulation(int periods) {
    // The grid and its stress periods are set up before the transport simulation, and the species
    // come last. With two species a stored source carries two values.
    newSimulation(3, 2, 1);
    mfSimulation()->steadyState = 0;
    mfSetNumStressPeriods(periods);
    mtNewSimulation();
    // Mass loading can be ticked only with this package on, and only for MT3DMS.
    mtSimulation().packages[mtpkg::ssm] = true;
    mtSpecies() = speciesOf({{"a", true}, {"b", true}});
  }
  // The selection outlives a test unless cleared, so it is emptied while the simulation still
  // stands, before the base class takes that down.
  void TearDown() override {
    seClearSelectedGridCells(false);
    TransportFixture::TearDown();
  }
  static void select(std::initializer_list<int> ids) {
    for (int id : ids) seSelectGridCell(id, false, false);
  }
  // Cell ids count from 1 and the vector from 0, so id 1 is cells[0].
  static gridcellrec* cell(int id) { return ge3DGrid().cells[static_cast<std::size_t>(id - 1)]; }
  // The row and type must lead to a check box cell, as the cast is used unchecked.
  static bool ticked(Dlg* d, int row, int type) {
    return dynamic_cast<CGridCellCheckbox*>(d->Grid()->GetCell(row, Dlg::checkColumn(type)))->GetData() != 0;
  }
  // The state is a set of bits, so only the disabled bit is tested.
  static bool enabled(Dlg* d, int row, int column) { return !(d->Grid()->GetItemState(row, column) & CELL_DISABLED); }
  // Ticks or clears a check box as a click does.
  static void tick(Dlg* d, int row, int type, bool on) {
    // SetData changes only the cell. The notification that follows makes the dialog react, and it
    // has to come second so that the dialog finds the new state.
    dynamic_cast<CGridCellCheckbox*>(d->Grid()->GetCell(row, Dlg::checkColumn(type)))->SetData(on ? 1 : 0);
    d->OnGridNotify(d->Grid(), GRID_CELL_CHANGED, row, Dlg::checkColumn(type));
  }
  static void ok(QWidget* w) { qobject_cast<QAbstractButton*>(kitDialogItem(w, 1))->click(); }
  // Runs the command with the dialog handled by inside.
  static void run(const std::function<void(Dlg*)>& inside) {
    // Stays false if no window opens or if it is another kind of dialog, so the check after the
    // command fails in both cases.
    bool shown = false;
    whenModal([&](QWidget* w) {
      auto* d = dynamic_cast<Dlg*>(w);
      shown = d != nullptr;
      if (d) inside(d);
      // A handler that pressed no button, or left early on a failed ASSERT, would leave the modal
      // call waiting for ever; closing the window lets the command return.
      if (w->isVisible()) w->close();
    });
    mtCellPointSourceSinkDialog();
    EXPECT_TRUE(shown);
  }
};

TEST_F(PointSourceDialogTest, OnePeriodOffersOnlyConstantAndATickedNewConcentrationIsStoredAsMinusOne) {
  simulation(1);
  select({1, 2});
  run([](Dlg* d) {
    EXPECT_EQ(d->windowTitle(), "Point Source/Sink BC");
    // Two selected cells and two further rows above them make four.
    ASSERT_EQ(d->Grid()->GetRowCount(), 4);
    EXPECT_EQ(d->Grid()->GetItemText(0, 0), "Cell ID");
    EXPECT_EQ(d->Grid()->GetItemText(Dlg::kFirstCellRow + 1, 0), "2");
    const auto* value =
        dynamic_cast<CGridCellFltXYCrv*>(d->Grid()->GetCell(Dlg::kFirstCellRow, Dlg::valueColumn(kPointSourceWell)));
    ASSERT_TRUE(value);
    // With a single stress period nothing can vary in time, so the list has no transient entry.
    EXPECT_EQ(value->GetListOptions(), (std::vector<std::string>{"<constant>"}));
    // The box is ticked but no value is typed, which is the case that stores -1.
    tick(d, Dlg::kFirstCellRow, kPointSourceSpecifiedConc, true);
    ok(d);
  });
  const std::vector<mfpointsourcerec>& list = *mfModelData()->GetMt3dSources(0);
  // Cell 2 was selected too but never ticked, so it adds no source.
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].cell, cell(1));
  EXPECT_EQ(list[0].typeCode, kPointSourceSpecifiedConc);
  // One -1 for each of the two species.
  EXPECT_EQ(list[0].values, (std::vector<double>{-1.0, -1.0}));
  EXPECT_TRUE(testProjectModifiedFlags(PM_TRANSPORT));
}

TEST_F(PointSourceDialogTest, ATickStaysWhenAnotherSpeciesIsShownAndEachKeepsItsValue) {
  simulation(1);
  select({1});
  run([](Dlg* d) {
    const int row = Dlg::kFirstCellRow, value = Dlg::valueColumn(kPointSourceSpecifiedConc);
    tick(d, row, kPointSourceSpecifiedConc, true);
    // The tick belongs to the cell and the value to the species: changing the species keeps the
    // box ticked while the value column takes a different number.
    for (auto [species, text] : {std::pair{0, "100"}, {1, "50"}}) {
      d->OnSpeciesChange(species);
      EXPECT_TRUE(ticked(d, row, kPointSourceSpecifiedConc)) << "species " << species;
      ASSERT_TRUE(enabled(d, row, value));
      d->Grid()->SetItemText(row, value, text);
      // Ending the edit hands the text to the dialog before the loop goes on to the next species.
      d->OnGridNotify(d->Grid(), GRID_END_EDIT, row, value);
    }
    ok(d);
  });
  const std::vector<mfpointsourcerec>& list = *mfModelData()->GetMt3dSources(0);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].typeCode, kPointSourceSpecifiedConc);
  // Values stand in species order, 100 for species 0 and 50 for species 1.
  EXPECT_EQ(list[0].values, (std::vector<double>{100.0, 50.0}));
}

TEST_F(PointSourceDialogTest, ConstantHeadExcludesTheFlowHeadsAndAConstantConcentrationCellKeepsItsSources) {
  simulation(3);
  // The outer list has one entry per species, the inner one a value per period. The well's first
  // species runs 1, 2, 3, which is why its value cell reads "<transient>".
  mtSetCellPointSource(-1, 1, 1, 1, 2, {{1.0, 2.0, 3.0}, {4.0, 4.0, 4.0}}, kPointSourceWell);
  mtSetCellPointSource(-1, 1, 2, 1, 2, {{5.0, 5.0, 5.0}, {6.0, 6.0, 6.0}}, kPointSourceRiver);
  // ICBUND -1 makes this a constant-concentration cell: its river is shown unticked although it is
  // stored, and OK must not take that for a removal.
  mtCellRecord(geGet3DCell(1, 2, 1))->icbund = -1;
  select({static_cast<int>(geGet3DCell(1, 1, 1)->id()), static_cast<int>(geGet3DCell(1, 2, 1)->id())});
  run([](Dlg* d) {
    const int well = Dlg::kFirstCellRow, constant = Dlg::kFirstCellRow + 1;
    EXPECT_TRUE(ticked(d, well, kPointSourceWell));
    EXPECT_EQ(d->Grid()->GetItemText(well, Dlg::valueColumn(kPointSourceWell)), "<transient>");
    EXPECT_FALSE(ticked(d, constant, kPointSourceRiver)) << "ICBUND -1 shows unticked";
    EXPECT_FALSE(enabled(d, well, Dlg::checkColumn(kPointSourceConstantHead))) << "a well excludes constant head";

    // The well has to go first, because constant head cannot be ticked while it is on.
    tick(d, well, kPointSourceWell, false);
    tick(d, well, kPointSourceConstantHead, true);
    // The exclusion also works the other way round: constant head shuts out the flow boundaries,
    // while a specified concentration stays possible.
    for (int type : {kPointSourceWell, kPointSourceRiver, kPointSourceGeneralHead})
      EXPECT_FALSE(enabled(d, well, Dlg::checkColumn(type))) << type;
    EXPECT_TRUE(enabled(d, well, Dlg::checkColumn(kPointSourceSpecifiedConc)));
    EXPECT_TRUE(enabled(d, well, Dlg::valueColumn(kPointSourceConstantHead)));
    // Clearing constant head opens the others again and leaves the cell with nothing ticked, so OK
    // removes its well.
    tick(d, well, kPointSourceConstantHead, false);
    EXPECT_TRUE(enabled(d, well, Dlg::checkColumn(kPointSourceRiver)));
    EXPECT_TRUE(enabled(d, well, Dlg::checkColumn(kPointSourceMassLoading))) << "MT3DMS with SSM";
    ok(d);
  });
  // Periods count from 0 here, so 2 is the last of the three.
  const std::vector<mfpointsourcerec>& list = *mfModelData()->GetMt3dSources(2);
  ASSERT_EQ(list.size(), 1u) << "the unticked well went; the constant-concentration cell's river stays";
  EXPECT_EQ(list[0].typeCode, kPointSourceRiver);
  // The river's values for that period, 5 for the first species and 6 for the second.
  EXPECT_EQ(list[0].values, (std::vector<double>{5.0, 6.0}));
}

TEST_F(PointSourceDialogTest, MassLoadingIsOffOutsideMt3dmsAndNoSpeciesIsRefused) {
  simulation(2);
  mtSimulation().flavour = kRt3d;
  select({1});
  run([](Dlg* d) {
    // The simulation switched the SSM package on, so it is the RT3D flavour that keeps mass
    // loading off.
    EXPECT_FALSE(enabled(d, Dlg::kFirstCellRow, Dlg::checkColumn(kPointSourceMassLoading)));
    EXPECT_FALSE(d->NaplGrid()->isVisible()) << "no NAPL package";
    // Id 2 is Cancel.
    qobject_cast<QAbstractButton*>(kitDialogItem(d, 2))->click();
  });
  mtSpecies().clear();
  // Called without a handler, since the command only gives its message and opens no dialog.
  mtCellPointSourceSinkDialog();
  EXPECT_EQ(texts(), (std::vector<std::string>{
                         "You must define species before you can assign the concentrations to a point source/sink."}));
}

TEST_F(PointSourceDialogTest, Seam3dNaplOnlyEditsTheNaplSourcesOfTheCells) {
  simulation(1);
  mtSimulation().flavour = kSeam3d;
  mtSimulation().packages[mtpkg::npl] = true;
  // With the NAPL package on, SEAM3D opens the dialog even without species; the point source boxes
  // are then disabled.
  mtSpecies().clear();
  // The pair holds the initial concentration first and the rate second.
  mtCellRecord(cell(2))->napl = std::array<double, 2>{3.0, 0.5};
  select({1, 2});
  run([](Dlg* d) {
    ASSERT_TRUE(d->NaplGrid()->isVisible());
    EXPECT_EQ(d->NaplGrid()->GetItemText(Dlg::kFirstCellRow + 1, Dlg::kNaplInitialConc), "3.0");
    EXPECT_FALSE(enabled(d, Dlg::kFirstCellRow, Dlg::checkColumn(kPointSourceWell))) << "no species to hold";
    dynamic_cast<CGridCellCheckbox*>(d->NaplGrid()->GetCell(Dlg::kFirstCellRow, Dlg::kNaplUsed))->SetData(1);
    // The used box is ticked and reported before the rate is typed into the same row.
    d->OnGridNotify(d->NaplGrid(), GRID_CELL_CHANGED, Dlg::kFirstCellRow, Dlg::kNaplUsed);
    d->NaplGrid()->SetItemText(Dlg::kFirstCellRow, Dlg::kNaplRate, "0.25");
    // This box is cleared without a notification, so the result below rests on OK reading the box
    // itself.
    dynamic_cast<CGridCellCheckbox*>(d->NaplGrid()->GetCell(Dlg::kFirstCellRow + 1, Dlg::kNaplUsed))->SetData(0);
    ok(d);
  });
  ASSERT_TRUE(mtCellRecord(cell(1))->napl);
  // Only the rate was typed, so the initial concentration is stored as 0.
  EXPECT_EQ(*mtCellRecord(cell(1))->napl, (std::array<double, 2>{0.0, 0.25}));
  EXPECT_FALSE(mtCellRecord(cell(2))->napl) << "unticked: the pair goes";
}

}  // namespace
