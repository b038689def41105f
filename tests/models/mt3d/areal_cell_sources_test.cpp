// The recharge and evapotranspiration concentrations of grid cells as the areal sources/sinks table
// holds them: which cells vary by stress period, and what storing the table writes back.
#include <gtest/gtest.h>

#include <vector>

#include "TransportFixture.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/mt3d/simulation/ArealCellSources.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"

namespace {

// The tests set one recharge concentration per stress period in a cell, build the table from those
// arrays, and either read its columns or edit it and store it back. Table rows follow the order of
// the cell list, so building and storing need the same list, and the same flags for the columns.
class ArealCellSourcesTest : public TransportFixture {
 protected:
  // Three stress periods, recharge in use, species "a": zero recharge arrays in every period.
  void SetUp() override {
    TransportFixture::SetUp();
    newSimulation(3, 2, 1);
    mfSimulation()->steadyState = 0;
    mfSetNumStressPeriods(3);
    mtNewSimulation();
    mtSpecies() = speciesOf({{"a", true}});
    // The species and the recharge switch are set before the sources and sinks are initialized,
    // since the concentration arrays are made from them.
    mfGetGridData()->rechargeInUse = true;
    ASSERT_EQ(mtInitializeSourceSink(), 1);
  }
  static EArrayControl& recharge(int period) { return mfModelData()->Period(period)->rechargeConcentration[0]; }
  // Cell indexes count from 1 and the arrays from 0, hence the subtraction. The values must hold
  // one entry for each of the three periods.
  static void setPeriods(const gridcellrec& cell, const std::vector<double>& values) {
    for (int p = 0; p < 3; ++p) recharge(p).SetValue(cell.i() - 1, cell.j() - 1, values[static_cast<std::size_t>(p)]);
  }
  static std::vector<double> periods(const gridcellrec& cell) {
    std::vector<double> values(3);
    for (int p = 0; p < 3; ++p) recharge(p).GetValue(cell.i() - 1, cell.j() - 1, values[static_cast<std::size_t>(p)]);
    return values;
  }
};

TEST_F(ArealCellSourcesTest, ACellVariesOnlyBeyondTheTolerance) {
  struct Case {
    std::vector<double> values;
    // The code expected in the TS column: -1 for a constant cell, -2 for one that varies without a
    // curve. A difference of 0.00005 still counts as constant, a difference of 1 does not.
    int series;
  } const cases[] = {{{1.0, 1.00005, 1.0}, -1}, {{1.0, 1.0, 2.0}, -2}, {{3.0, 3.0, 3.0}, -1}};
  std::vector<gridcellrec*> cells;
  for (std::size_t c = 0; c < std::size(cases); ++c) {
    cells.push_back(ge3DGrid().cells[c]);
    setPeriods(*cells.back(), cases[c].values);
  }
  const mtarealtableflags flags = mtGetArealTableFlags();
  ASSERT_TRUE(flags.hasRecharge && flags.hasTimeSeries);
  EXPECT_FALSE(flags.hasEvapotranspiration);
  const EAttTable table = mtBuildArealSourceTable(cells, flags);
  ASSERT_EQ(table.GetNumColumns(), 3);
  EXPECT_EQ(table.GetColumnName(2), "a RCH TS");
  for (std::size_t c = 0; c < std::size(cases); ++c) {
    // Zero is neither expected code, so a lookup that fails to set it is noticed.
    int series = 0;
    double value = 0.0;
    table.GetIntValueByName(static_cast<int>(c), "a RCH TS", series);
    table.GetDoubleValueByName(static_cast<int>(c), "a RCH", value);
    EXPECT_EQ(series, cases[c].series) << c;
    // Even for a varying cell the value column shows the first period's concentration, 1.0 for the
    // second case.
    EXPECT_EQ(value, cases[c].values.front());
  }
}

TEST_F(ArealCellSourcesTest, StoringWritesConstantsIntoEveryPeriodAndKeepsUneditedVaryingCells) {
  std::vector<gridcellrec*> cells{ge3DGrid().cells[0], ge3DGrid().cells[1]};
  setPeriods(*cells[0], {1.0, 2.0, 3.0});
  setPeriods(*cells[1], {1.0, 2.0, 3.0});
  const mtarealtableflags flags = mtGetArealTableFlags();
  EAttTable table = mtBuildArealSourceTable(cells, flags);
  table.SetDoubleValueByName(1, "a RCH", 0.0025);
  // Marking the row constant is what spreads 0.0025 over all three periods. Row 0 keeps its -2, so
  // its 1, 2, 3 must not be flattened to the 1 shown in the table.
  table.SetIntValueByName(1, "a RCH TS", -1);
  mtStoreArealSourceTable(table, cells, flags);
  EXPECT_EQ(periods(*cells[0]), (std::vector<double>{1.0, 2.0, 3.0})) << "varying without a curve";
  EXPECT_EQ(periods(*cells[1]), (std::vector<double>{0.0025, 0.0025, 0.0025}));
}

}  // namespace
