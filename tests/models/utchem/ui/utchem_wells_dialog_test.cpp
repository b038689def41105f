// The Wells dialog on its copies: schedules on the period times, new, copied and deleted wells with
// their injected series, the pressure cell and the phase panel each well type allows.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>

#include "UtchemDialogFixture.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemWellSeries.h"
#include "models/utchem/ui/CDlgUtWells.h"
#include "plots/series/XYSeries.h"
#include "support/ModalDialogs.h"
#include "support/SheetTyping.h"
#include "uikit/sheet/CurveCell.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { kGrid = 1783, kPhases = 26, kRateUnits = 20200, kComponents = 32, kConcentration = 1805, kPressure = 7, kRow = 3, kName = 1, kRadius = 8,
       kType = 2 };

// Most tests build the dialog on the simulation and check its own copies through Wells() and
// Species(). Only the last runs the command with OK and looks at what reaches the simulation.
class UtchemWellsDialogTest : public UtchemDialogFixture {
 protected:
  // Two periods of 10 put the boundaries at 0, 10 and 20, which is why each schedule in these
  // tests has three points.
  void SetUp() override {
    UtchemDialogFixture::SetUp();
    sim().time.periods.assign(2, chinjperiodrec{});
    sim().time.periods[0].duration = sim().time.periods[1].duration = 10;
  }
  static std::vector<double> yOf(int id) {
    std::vector<double> y;
    xyGetYValues(id, y);
    return y;
  }
};

TEST_F(UtchemWellsDialogTest, NewWellsGetEverySchedule) {
  // The well is added without any schedule, so the three points found below must come from the
  // dialog's constructor.
  sim().wells.emplace_back();
  CDlgUtWells dialog(sim());
  EXPECT_EQ(yOf(dialog.Wells()[0].PWF.id()), std::vector<double>(3, 0.0)) << "a pressure schedule on 0, 10, 20";
  std::vector<double> x;
  xyGetXValues(dialog.Wells()[0].PWF.id(), x);
  EXPECT_EQ(x, (std::vector<double>{0, 10, 20}));
  // Clears the vector directly, not through OnDelete(). The species' injected lists must still end
  // up with one entry per well after the two OnNew() calls.
  dialog.Wells().clear();
  dialog.OnNew();
  dialog.OnNew();
  ASSERT_EQ(dialog.Wells().size(), 2u);
  EXPECT_EQ(dialog.Wells()[0].WELLNAME, "well");
  // A name already in use gets a number, so that well names stay distinct.
  EXPECT_EQ(dialog.Wells()[1].WELLNAME, "well (2)");
  const chwellrec& well = dialog.Wells()[1];
  for (int id : {well.PWF.id(), well.QI[0].id(), well.QI[1].id(), well.QI[2].id()})
    EXPECT_EQ(yOf(id), std::vector<double>(3, 0.0));
  for (const chspeciesrec& s : dialog.Species())
    for (int phase = 0; phase < 3; ++phase) {
      // An ASSERT, because the next check indexes the second entry.
      ASSERT_EQ(s.injected[phase].size(), 2u) << s.SPNAME;
      // Injected chloride and calcium start at 0.009, every other species at 0.
      const double value = s.kind == CH_CHLORIDE || s.kind == CH_CALCIUM ? 0.009 : 0.0;
      EXPECT_EQ(yOf(s.injected[phase][1].id()), std::vector<double>(3, value)) << s.SPNAME;
    }
}

TEST_F(UtchemWellsDialogTest, DeletingAWellDropsItsInjectedSeries) {
  CDlgUtWells dialog(sim());
  for (int i = 0; i < 3; ++i) dialog.OnNew();
  std::vector<std::pair<int, int>> kept;
  // Remembers the series ids of the first and third wells, the two that survive the deletion.
  for (const chspeciesrec& s : dialog.Species()) kept.emplace_back(s.injected[2][0].id(), s.injected[2][2].id());
  dialog.Select(1);
  dialog.OnDelete();
  ASSERT_EQ(dialog.Wells().size(), 2u);
  EXPECT_EQ(dialog.Wells()[1].WELLNAME, "well (3)");
  for (std::size_t i = 0; i < dialog.Species().size(); ++i) {
    const chspeciesrec& s = dialog.Species()[i];
    for (int phase = 0; phase < 3; ++phase) EXPECT_EQ(s.injected[phase].size(), 2u) << s.SPNAME;
    EXPECT_EQ(s.injected[2][0].id(), kept[i].first) << s.SPNAME;
    // The third well is now at index 1, and its series must have moved with it. Comparing ids also
    // catches a series that was made anew with equal values.
    EXPECT_EQ(s.injected[2][1].id(), kept[i].second) << s.SPNAME;
  }
  dialog.Select(1);
  // The copy of well (3) becomes well (4), although well (2) is free again after the deletion. It
  // is appended at the end and selected.
  dialog.OnCopy();
  ASSERT_EQ(dialog.Wells().size(), 3u);
  EXPECT_EQ(dialog.Wells()[2].WELLNAME, "well (4)");
  EXPECT_EQ(dialog.Selected(), 2);
  EXPECT_EQ(dialog.Species()[0].injected[0].size(), 3u);
}

TEST_F(UtchemWellsDialogTest, TheGridAndThePhasePanelFollowTheWell) {
  // Unit system 1 is the one that shows rates in cubic metres per day.
  sim().title.IUNIT = 1;
  sim().wells.emplace_back();
  sim().wells[0].type = 1;
  CDlgUtWells dialog(sim());
  dialog.show();
  auto* grid = static_cast<CSpreadSheetZELT*>(kitDialogItem(&dialog, kGrid));
  EXPECT_EQ(static_cast<QLabel*>(kitDialogItem(&dialog, kRateUnits))->text(), "m^3/d");
  ASSERT_NO_FATAL_FAILURE(typeIntoSheet(grid, 1, kRow, "4"));
  QApplication::processEvents();  // the edit is applied once the editor has closed
  ASSERT_NO_FATAL_FAILURE(typeIntoSheet(grid, 1, kRadius, "0.25"));
  QApplication::processEvents();
  EXPECT_EQ(dialog.Wells()[0].JW, 4);
  EXPECT_EQ(dialog.Wells()[0].RW, 0.25);
  // A number typed into the cell is written to every point of the schedule, so all three become
  // 3000 and the cell stays in constant mode.
  ASSERT_NO_FATAL_FAILURE(typeIntoSheet(grid, 1, kPressure, "3000"));
  QApplication::processEvents();  // the edit is applied once the editor has closed
  EXPECT_EQ(yOf(dialog.Wells()[0].PWF.id()), std::vector<double>(3, 3000.0));
  EXPECT_EQ(dynamic_cast<CGridCellFltXYCrv*>(grid->GetCell(1, kPressure))->GetMode(), CURVE_CONSTANT);
  EXPECT_EQ(dynamic_cast<CGridCellFltXYCrv*>(grid->GetCell(1, kPressure))->GetConstant(), 3000);
  const double other = 5;
  // The middle point is changed behind the dialog's back, giving 3000, 5, 3000. The schedule is no
  // longer constant, but the cell shows that only after a refresh.
  xySetYValue(dialog.Wells()[0].PWF.id(), 1, &other);
  // The type is chosen by its text and stored as number 3; the notification stands in for the
  // editor that would have closed.
  grid->SetItemText(1, kType, "Rate constrained production well");
  grid->gridNotify(GRID_END_EDIT, 1, kType);
  QApplication::processEvents();  // the edit is applied once the editor has closed
  EXPECT_EQ(dialog.Wells()[0].type, 3);
  EXPECT_TRUE(grid->GetItemState(1, kPressure) & CELL_READONLY) << "a rate-constrained well has no pressure";
  dialog.OnNew();
  // Going to the new well and back rebuilds the display for well 0, so its cell now reads the
  // changed schedule. As a production well it injects nothing, so the phase controls are disabled.
  dialog.Select(0);
  EXPECT_EQ(grid->GetItemText(1, kPressure), "<transient>");
  EXPECT_EQ(dynamic_cast<CGridCellFltXYCrv*>(grid->GetCell(1, kPressure))->GetCurveId(), dialog.Wells()[0].PWF.id());
  EXPECT_FALSE(kitDialogItem(&dialog, kComponents)->isEnabled());
  EXPECT_FALSE(kitDialogItem(&dialog, kConcentration)->isEnabled());
  EXPECT_FALSE(kitDialogItem(&dialog, kPhases)->isEnabled());
  static bool editorOpened = false;
  // Queued before EditPressure(), which blocks while the series editor is open.
  whenModal([](QWidget* editor) {
    editorOpened = true;
    static_cast<QDialog*>(editor)->reject();
  });
  const int pressure = dialog.Wells()[0].PWF.id();
  dialog.EditPressure(0);
  EXPECT_TRUE(editorOpened) << "a transient pressure opens the series editor";
  EXPECT_EQ(dialog.Wells()[0].PWF.id(), pressure) << "cancelled: the schedule stays";
  // The new well has the default type, which allows injection, so the same controls are enabled
  // again.
  dialog.Select(1);
  EXPECT_TRUE(kitDialogItem(&dialog, kComponents)->isEnabled());
  EXPECT_TRUE(kitDialogItem(&dialog, kConcentration)->isEnabled());
  dialog.close();
}

TEST_F(UtchemWellsDialogTest, OkNeedsEveryWellNamed) {
  // Wells added straight to the simulation have no schedules, so the sync call below has to make
  // them before the command runs.
  sim().wells.resize(2);
  chSyncWellSeries(sim());
  static bool openAfterWarning = false;
  static std::string warning;
  // One handler plays the whole session: OK with an empty name is refused and the dialog stays
  // open, then the name is filled in, a third well is added and the second OK closes it.
  whenModal([this](QWidget* d) {
    auto* grid = static_cast<CSpreadSheetZELT*>(item(d, kGrid));
    grid->SetItemText(2, kName, "");
    click(d, IDC_KIT_OK);
    openAfterWarning = d->isVisible();
    warning = ui.messages.empty() ? "" : ui.messages.back().text;
    grid->SetItemText(2, kName, "producer");
    grid->gridNotify(GRID_END_EDIT, 2, kName);
    QApplication::processEvents();
    static_cast<CDlgUtWells*>(d)->OnNew();
    click(d, IDC_KIT_OK);
  });
  // Clears the display flags first, so that the dirty flags checked below can only come from the
  // command.
  gdUtchemDisp.gdSetUtchemDisplayDirty(false);
  EXPECT_TRUE(chWellsCommand());
  EXPECT_TRUE(gdUtchemDisp.wells.IsDirty() && gdUtchemDisp.wellNames.IsDirty()) << "the new wells are drawn";
  EXPECT_TRUE(openAfterWarning);
  EXPECT_EQ(warning, "All species need a name");
  ASSERT_EQ(sim().wells.size(), 3u);
  EXPECT_EQ(sim().wells[1].WELLNAME, "producer");
  // Only species in use are checked. Each needs one series per well, so three, counting the well
  // added in the dialog.
  for (const chspeciesrec& s : sim().standard)
    if (s.ICF) { EXPECT_EQ(s.injected[0].size(), 3u) << "the species copies are written back: " << s.SPNAME; }
}

}  // namespace
