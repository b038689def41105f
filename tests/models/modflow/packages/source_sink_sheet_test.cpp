// The sources/sinks sheet of selected cells: its pages read from the store, New/Delete/Delete All,
// and the write-back that leaves unselected cells alone and restores nothing it did not write.
#include <gtest/gtest.h>

#include "PackageFixture.h"
#include "base/units/Units.h"
#include "data/RefTime.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/packages/BcUseLastFlags.h"
#include "models/modflow/packages/SourceSinkSheet.h"
#include "models/modflow/simulation/PackageRecords.h"

namespace {

using SourceSinkSheetTest = PackageFixture;
using V = std::vector<double>;

// Ids count from 1 and the grid's cell array from 0, hence id - 1; an id outside the grid would
// index past the array.
std::vector<gridcellrec*> cells(const std::vector<int>& ids) {
  std::vector<gridcellrec*> out;
  for (int id : ids) out.push_back(ge3DGrid().cells[id - 1]);
  return out;
}

// Command 0 is New, which makes one entry for each id passed, so with no ids it adds nothing on
// any page. With every page empty the first-page search falls back to page 0.
TEST_F(SourceSinkSheetTest, NoSelectedCellLeavesEveryPageEmptyAndOkChangesNothing) {
  transient(3, 2, 2, 2);
  addCells(0, {1, 2});
  ESourceSinkSheetData sheet(cells({}));
  for (int k = 0; k < kSourceSinkPages; ++k) {
    sheet.Page(k).EditCommand(0, sheet.SelectedIds(), sheet.NumPeriods());
    EXPECT_TRUE(sheet.Page(k).entries.empty()) << k;
  }
  EXPECT_EQ(sheet.FirstPageWithEntries(), 0);
  ASSERT_TRUE(sheet.ApplyToModel());
  EXPECT_EQ(storedIds(0), (std::vector<int>{1, 2}));
  EXPECT_EQ(stored(0, 2, 1), (V{201, 211}));
}

// Page numbers are not the store's kinds: rivers are page 3 here but kind 0 in the store. The
// selection is given as 3, 1, yet the entries come out as 1, 3, and each list holds one value per
// period.
TEST_F(SourceSinkSheetTest, ARiverPageListsOnlyTheSelectedRiversAndOkKeepsTheOthers) {
  transient(3, 2, 2, 2);
  addCells(0, {1, 2, 3}, {"a", "b", "c"});
  ESourceSinkSheetData sheet(cells({3, 1}));
  EXPECT_EQ(sheet.FirstPageWithEntries(), 3);
  SourceSinkPageData& river = sheet.Page(3);
  ASSERT_EQ(river.entries.size(), 2u);
  EXPECT_EQ(river.names, (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(river.entries[1].cellId, 3);
  EXPECT_EQ(river.entries[1].lists[2], (V{220, 221}));
  EXPECT_EQ(river.current, 0);
  river.entries[1].lists[0] = {5, 6};
  ASSERT_TRUE(sheet.ApplyToModel());
  // The unselected river comes first and the sheet's entries follow it, so the order changes from
  // 1, 2, 3 to 2, 1, 3. Values and names have to move with their cells: in the second period cell
  // 2 keeps 11, cell 1 keeps 1 and cell 3 gets the edited 6.
  EXPECT_EQ(storedIds(0), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(stored(0, 0, 1), (V{11, 1, 6}));
  std::vector<std::string> names;
  mfModelData()->GetBcNames(0, &names);
  EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "c"}));
}

// Commands 0, 1 and 2 are New, Delete and Delete All. Names, iface and factors are arrays beside
// the entries, matched by index, so each command must change them together or a later entry would
// take another one's attributes.
TEST_F(SourceSinkSheetTest, NewNamesWellsAndDefaultsTheAttributesDeleteAndDeleteAllKeepThemParallel) {
  transient(3, 2, 2, 2);
  ESourceSinkSheetData sheet(cells({4, 5, 6}));
  SourceSinkPageData& well = sheet.Page(0);
  well.EditCommand(0, sheet.SelectedIds(), sheet.NumPeriods());
  EXPECT_EQ(well.names, (std::vector<std::string>{"w0", "w1", "w2"}));
  EXPECT_EQ(well.iface, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(well.factors, (V{1, 1, 1}));
  // New makes the last entry added the current one, and Delete removes the current entry: of
  // indices 0 to 2 the last goes, and the selection falls back to 1.
  EXPECT_EQ(well.current, 2);
  well.EditCommand(1, {}, 0);
  EXPECT_EQ(well.entries.size(), 2u);
  EXPECT_EQ(well.names.size(), 2u);
  EXPECT_EQ(well.current, 1);
  SourceSinkPageData& drain = sheet.Page(2);
  drain.EditCommand(0, sheet.SelectedIds(), sheet.NumPeriods());
  drain.EditCommand(2, {}, 0);
  // An empty page has no current entry, shown as -1, and New must still work from there. A drain
  // starts with an empty name and iface 6, where a well starts with a numbered name and iface 0.
  EXPECT_EQ(drain.current, -1);
  drain.EditCommand(0, {4}, sheet.NumPeriods());
  EXPECT_EQ(drain.names, (std::vector<std::string>{""}));
  EXPECT_EQ(drain.iface, (std::vector<int>{6}));
  EXPECT_EQ(drain.entries[0].lists[0], (V{0, 0}));
}

TEST_F(SourceSinkSheetTest, OkStoresDrainsInTheirValueOrderAndSwitchesOnTheirPackage) {
  transient(3, 2, 2, 2);
  // With the drain record gone and its IUNIT entry at 0 the package is fully off, so both must
  // come from the OK below.
  mfPackages().drain.reset();
  mfPackages().basic->iunit[mfIunitSlots().drn1] = 0;
  ESourceSinkSheetData sheet(cells({2}));
  SourceSinkPageData& drain = sheet.Page(2);
  drain.EditCommand(0, sheet.SelectedIds(), sheet.NumPeriods());
  drain.entries[0].lists[0] = {7, 7};  // elevation
  drain.entries[0].lists[1] = {3, 4};  // conductance
  ASSERT_TRUE(sheet.ApplyToModel());
  // The page lists elevation before conductance, while the store keeps conductance as property 0
  // and elevation as property 1. Copying the lists by index would swap the two.
  EXPECT_EQ(stored(1, 0, 1), (V{4}));
  EXPECT_EQ(stored(1, 1, 0), (V{7}));
  EXPECT_NE(mfPackages().drain, nullptr);
  EXPECT_EQ(mfPackages().basic->iunit[mfIunitSlots().drn1], 14);
  // Period 2 differs from period 1 only in the conductance.
  EXPECT_FALSE(mfModelData()->GetBcUseLast(1, 1));
}

// The tolerance scales with the values: next to 1.0 a difference of 2^-51 still counts as equal
// and 2^-50 does not, while next to 0 even 1e-300 is a difference.
TEST_F(SourceSinkSheetTest, UseLastFlagsFollowTheValuesWithinTheRelativeTolerance) {
  struct Case {
    double a, b;
    bool equal;
  } cases[] = {{1.0, 1.0, true},     {1.0, 1.0 + 0x1p-52, true}, {1.0, 1.0 + 0x1p-51, true},
               {1.0, 1.0 + 0x1p-50, false}, {0.0, 0.0, true},          {0.0, 1e-300, false},
               {-2.0, -2.0, true},   {-3.0, 3.0, false}};
  for (const Case& c : cases) EXPECT_EQ(mfBcPeriodsEqual(c.a, c.b), c.equal) << c.a << " " << c.b;
  transient(3, 2, 2, 3);
  ESourceSinkSheetData sheet(cells({1}));
  SourceSinkPageData& well = sheet.Page(0);
  well.EditCommand(0, sheet.SelectedIds(), sheet.NumPeriods());
  // The second period repeats the first, so its flag goes on. The third differs, so the flag set
  // beforehand on index 2 has to be cleared; a flag left on would hide the 3 behind the 2.
  well.entries[0].lists[0] = {2, 2, 3};
  mfModelData()->SetBcUseLast(2, 3, true);
  ASSERT_TRUE(sheet.ApplyToModel());
  EXPECT_TRUE(mfModelData()->GetBcUseLast(1, 3));
  EXPECT_FALSE(mfModelData()->GetBcUseLast(2, 3));
}

// The flags of every kind follow an OK: recharge rates and layers, the stream by its segment
// inflows; a kind without cells keeps its flags.
TEST_F(SourceSinkSheetTest, OkRecomputesTheArealAndStreamFlagsAndLeavesEmptyKinds) {
  transient(3, 2, 2, 3);
  mfPackages().basic->iunit[mfIunitSlots().rch1] = 19;
  if (!mfPackages().recharge) mfInitializeRecharge();
  mfPackages().recharge->option = 2;
  ASSERT_TRUE(mfModelData()->InitRechargeBc(2, 3, 3));
  addStream({1}, {{}});  // segment inflows 0, 1, 2: no period repeats
  // The flags start as true so that a cleared one shows that OK worked it out anew.
  for (int p : {1, 2}) {
    mfModelData()->SetArealUseLast(p, 4, true);
    mfModelData()->SetArealUseLast(p, 5, true);
    mfModelData()->SetBcUseLast(p, 4, true);
  }
  // The river flag starts as false because a comparison over no cells would find no difference and
  // turn it on.
  mfModelData()->SetBcUseLast(1, 0, false);  // no river cells
  ESourceSinkSheetData sheet(cells({2}));
  SourceSinkPageData& recharge = sheet.Page(kRechargePage);
  ASSERT_EQ(recharge.entries.size(), 1u);
  // Rates and layers get separate flags from their own lists: the rate repeats in the third period
  // (0.25, 0.25), the layer in the second (1, 1).
  recharge.entries[0].lists[0] = {0.5, 0.25, 0.25};
  recharge.entries[0].lists[1] = {1, 1, 2};
  ASSERT_TRUE(sheet.ApplyToModel());
  struct Case {
    bool areal;
    int kind, period;
    bool useLast;
  } cases[] = {{true, 4, 1, false}, {true, 4, 2, true},  {true, 5, 1, true},
               {true, 5, 2, false}, {false, 4, 1, false}, {false, 4, 2, false}, {false, 0, 1, false}};
  for (const Case& c : cases)
    EXPECT_EQ(c.areal ? mfModelData()->GetArealUseLast(c.period, c.kind) : mfModelData()->GetBcUseLast(c.period, c.kind),
              c.useLast)
        << c.areal << " kind " << c.kind << " period " << c.period;
}

}  // namespace

namespace {

// Recharge belongs to a cell's column and not to a list of boundary cells, so the selected cell
// has its entry without New. Under option 2 that entry carries a second list, the layer, stored as
// kind 5 beside the flux of kind 4.
TEST_F(SourceSinkSheetTest, RechargeWithItsLayerOptionWritesFluxAndLayerOfTheSelectedCells) {
  transient(3, 2, 2, 2);
  mfPackages().basic->iunit[mfIunitSlots().rch1] = 19;
  if (!mfPackages().recharge) mfInitializeRecharge();
  mfPackages().recharge->option = 2;
  ASSERT_TRUE(mfModelData()->InitRechargeBc(2, 3, 2));
  ESourceSinkSheetData sheet(cells({2}));
  SourceSinkPageData& recharge = sheet.Page(kRechargePage);
  ASSERT_EQ(recharge.entries.size(), 1u);
  recharge.entries[0].lists[0] = {0.5, 0.25};
  recharge.entries[0].lists[1] = {2, 1};
  ASSERT_TRUE(sheet.ApplyToModel());
  BcCellSeries flux, layer;
  ASSERT_TRUE(mfModelData()->GetArealValues(4, {2}, &flux));
  ASSERT_TRUE(mfModelData()->GetArealValues(5, {2}, &layer));
  EXPECT_EQ(flux, (BcCellSeries{{0.5, 0.25}}));
  EXPECT_EQ(layer, (BcCellSeries{{2, 1}}));
}

}  // namespace

namespace {

// The curves of a transient sheet run over the period boundaries: times from 0 without a reference
// time, calendar dates (days from 30 December 1899) once the simulation's reference time is used.
TEST_F(SourceSinkSheetTest, PeriodTimesAreDatesOnlyWhenTheReferenceTimeIsUsed) {
  struct Case {
    bool used;
    V times;
  };
  const Case cases[] = {
      {false, {0, 10, 20}},
      {true, {36526, 36536, 36546}},  // 1 January 2000 and ten days on, twice
  };
  // The time unit is shared by the whole program, so it is kept here and put back at the end. Days
  // are needed for the period length of 10 to advance the dates by ten days.
  const int units = gnGetCurrentUnits(nullptr);
  gnSetTimeUnits(TIME_DAYS);
  transient(3, 2, 2, 2);
  for (const Case& c : cases) {
    mfReferenceTime() = reftimerec{2000, 1, 1, 0, 0, 0.0, c.used};
    ESourceSinkSheetData sheet(cells({1}));
    // The flag starts with the wrong answer, so the check passes only if PeriodTimes writes it in
    // both cases. Two periods have three boundaries, hence three times.
    bool dates = !c.used;
    EXPECT_EQ(sheet.PeriodTimes(&dates), c.times) << c.used;
    EXPECT_EQ(dates, c.used);
  }
  gnSetTimeUnits(units);
}

}  // namespace

namespace {

// Evapotranspiration arrays of one cell take no values for cell 2: the write fails after the river
// and the recharge were written, and both go back to what they held.
TEST_F(SourceSinkSheetTest, AFailedWriteLeavesTheListsAndTheArealValuesAsTheyWere) {
  transient(3, 2, 2, 2);
  addCells(0, {2});
  mfPackages().basic->iunit[mfIunitSlots().rch1] = 19;
  mfPackages().basic->iunit[mfIunitSlots().evt1] = 18;
  if (!mfPackages().recharge) mfInitializeRecharge();
  if (!mfPackages().evapotranspiration) mfInitializeET();
  ASSERT_TRUE(mfModelData()->InitRechargeBc(2, 3, 2));
  ASSERT_TRUE(mfModelData()->SetArealValues(4, {2}, BcCellSeries{{0.5, 0.25}}));
  ASSERT_TRUE(mfModelData()->InitEtBc(1, 1, 2));
  ESourceSinkSheetData sheet(cells({2}));
  // The new values 7 and 9 differ from those held before, so a write that was not taken back would
  // show in the checks below.
  sheet.Page(3).entries[0].lists[0] = {7, 7};
  sheet.Page(kRechargePage).entries[0].lists[0] = {9, 9};
  sheet.Page(kEtPage).entries[0].lists[0] = {1, 1};
  ASSERT_FALSE(sheet.ApplyToModel());
  EXPECT_EQ(stored(0, 0, 0), (V{0}));
  EXPECT_EQ(stored(0, 0, 1), (V{1}));
  BcCellSeries flux;
  ASSERT_TRUE(mfModelData()->GetArealValues(4, {2}, &flux));
  EXPECT_EQ(flux, (BcCellSeries{{0.5, 0.25}}));
}

}  // namespace
