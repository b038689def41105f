// Solids -> HUF: the units of each column from the solids under it, the columns without solids filled
// from their neighbours, the refusals without HUF, and the grid adjusted to the units.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "SolidsModflowFixture.h"
#include "models/modflow/griddata/HufUnits.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/solids/HufGridAdjust.h"
#include "models/modflow/solids/SolidsToHuf.h"

namespace {

class SolidsToHuf : public SolidsModflowFixture {
 protected:
  // One unit per column of a grid of one column: its top and thickness.
  static void setUnits(const std::vector<std::pair<double, double>>& surfaces) {
    // The layer count is read from the grid, so hufSimulation has to run before this.
    mfhufrec* huf = mfNewHUFData(ge3DGrid().countZ);
    for (const auto& [top, thickness] : surfaces) {
      mfhufunitrec& unit = mfAppendHufUnit(*huf, 1);
      unit.arrays[kHufTop] = {1, 1, {top}};
      unit.arrays[kHufThickness] = {1, 1, {thickness}};
    }
  }
  // The layer boundaries of the only column, from the top.
  static std::vector<double> boundaries() {
    // Each cell gives its top and the last cell closes the list with its bottom, so n layers give
    // n + 1 values. This holds for one column only: with more, the tops of different columns would
    // mix.
    std::vector<double> z = tops();
    z.push_back(block(ge3DGrid().cells.size() - 1).bottom);
    return z;
  }
};

// Only a change of material ends a unit: 50 to 100 and 20 to 50 of material 1 join into one unit
// with top 100 and thickness 80. Material 1 coming back below material 2 starts a third unit
// instead of joining the first.
TEST_F(SolidsToHuf, EachRunOfOneMaterialDownAColumnIsAUnit) {
  struct Case {
    const char* label;
    std::vector<std::array<double, 3>> boxes;  // bottom, top, material
    std::vector<hufunitsummary> expected;
  } cases[] = {
      {"stacked solids of one material", {{50, 100, 1}, {20, 50, 1}}, {{1, 1, {100, 100}, {80, 80}}}},
      {"one material around another",
       {{70, 100, 1}, {40, 70, 2}, {10, 40, 1}},
       {{1, 1, {100, 100}, {30, 30}}, {2, 2, {70, 70}, {30, 30}}, {3, 1, {40, 40}, {30, 30}}}},
  };
  for (const Case& c : cases) {
    hufSimulation(2, 1, 2);
    for (const auto& b : c.boxes) box(-1, 21, -1, 11, b[0], b[1], static_cast<int>(b[2]));
    EXPECT_TRUE(goSolidsToHUF(nullptr)) << c.label;
    EXPECT_EQ(hufUnitSummaries(), c.expected) << c.label;
    // Solids left from this case would lie under the next case's columns as well and change its
    // units.
    soDeleteAllSolids();
    mfDeleteSimulation(false);
    daDelete3DGridData(0);
  }
}

// The third column does not touch the first, yet it ends with the same top and thickness of 30, so
// the filling reaches past direct neighbours.
TEST_F(SolidsToHuf, AColumnWithoutSolidsCopiesItsNeighbourAndNoDataAnywhereEnds) {
  hufSimulation(3, 1, 1);
  // Only the first column along x lies under the solid.
  box(-1, 9, -1, 11, 0, 30, 4);
  ASSERT_TRUE(goSolidsToHUF(nullptr));
  EXPECT_EQ(hufUnitSummaries(), (std::vector<hufunitsummary>{{1, 4, {30, 30, 30}, {30, 30, 30}}}));

  soDeleteAllSolids();
  // This box lies outside the grid's plan, so no column has data to copy. The run still succeeds,
  // and the unit of the first run is gone.
  box(100, 110, 100, 110, 0, 30, 4);
  ASSERT_TRUE(goSolidsToHUF(nullptr));
  EXPECT_TRUE(hufUnitSummaries().empty());
}

// The MODFLOW check is met with a bare grid, the HUF check with a simulation that does not use
// HUF. Neither refusal may create HUF data as a side effect.
TEST_F(SolidsToHuf, WithoutMODFLOWOrHUFNothingIsMade) {
  box(-1, 21, -1, 11, 0, 30, 1);
  build3D(2, 1, 1);
  EXPECT_FALSE(goSolidsToHUF(nullptr));
  EXPECT_TRUE(asked("You must initialize MODFLOW to use this command."));
  daDelete3DGridData(0);
  newSimulation(2, 1, 1);
  EXPECT_FALSE(goSolidsToHUF(nullptr));
  EXPECT_TRUE(asked("You must initialize HUF to use this command."));
  EXPECT_FALSE(mfHasHUFData());
}

TEST_F(SolidsToHuf, AnErrorInAColumnLeavesNoUnits) {
  hufSimulation(2, 1, 1);
  // The upper box covers both columns, the lower one only the second, below a gap: the first column
  // makes its unit, the second's list fails.
  box(-1, 21, -1, 11, 50, 100, 1);
  box(11, 21, -1, 11, 0, 40, 2);
  EXPECT_FALSE(goSolidsToHUF(nullptr));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("error creating the solids intersection list"), std::string::npos);
  // The HUF data outlast the failure; only the units are gone, the first column's among them.
  ASSERT_TRUE(mfHasHUFData());
  EXPECT_TRUE(mfGetHUFData()->units.empty());
}

// The units' total thickness is split by the fractions: 60 below 100 in quarters gives layers of
// 15. With a minimum of 2, a tenth of 10 is too thin, so the two other layers take 5 each and the
// dropped one lies inactive below the column, from 0 to -1. A column only 1 thick still keeps its
// first layer, at the minimum thickness, from 10 to 8.
TEST_F(SolidsToHuf, TheGridFollowsTheUnitsByTheLayerFractions) {
  struct Case {
    const char* label;
    int layers;
    std::vector<double> fractions;
    double minimum;
    std::vector<std::pair<double, double>> units;
    std::vector<double> boundaries;
    std::vector<int32_t> ibound;
  } cases[] = {
      {"equal fractions", 4, {0.25, 0.25, 0.25, 0.25}, 1e-7, {{100, 20}, {80, 20}, {60, 20}},
       {100, 85, 70, 55, 40}, {1, 1, 1, 1}},
      {"no stored fractions count as equal ones", 4, {}, 1e-7, {{100, 60}}, {100, 85, 70, 55, 40}, {1, 1, 1, 1}},
      {"a thin bottom layer is dropped", 3, {0.45, 0.45, 0.1}, 2, {{10, 10}}, {10, 5, 0, -1}, {1, 1, 0}},
      {"a zero-thick unit does not count", 2, {0.5, 0.5}, 1e-7, {{50, 0}, {10, 10}}, {10, 5, 0}, {1, 1}},
      {"a column thinner than the minimum keeps one layer", 2, {0.5, 0.5}, 2, {{10, 1}}, {10, 8, 7}, {1, 0}},
  };
  for (const Case& c : cases) {
    hufSimulation(1, 1, c.layers);
    // The settings are global and outlast the simulation, so each case sets both values anew.
    goHufSettings().fractions = c.fractions;
    goHufSettings().minThickness = c.minimum;
    setUnits(c.units);
    goAdjustGridToHUF(1);
    const std::vector<double> z = boundaries();
    ASSERT_EQ(z.size(), c.boundaries.size()) << c.label;
    for (std::size_t k = 0; k < z.size(); ++k) EXPECT_NEAR(z[k], c.boundaries[k], 1e-9) << c.label << " " << k;
    EXPECT_EQ(ibound(), c.ibound) << c.label;
    mfDeleteSimulation(false);
    daDelete3DGridData(0);
  }
}

// One active cell in the middle is enough to turn on the cells above and below it. The 40 of
// thickness splits into 20, 10 and 10.
TEST_F(SolidsToHuf, AColumnWithAnActiveCellBecomesActiveThroughout) {
  hufSimulation(1, 1, 3);
  std::vector<int32_t> values{0, 1, 0};
  mfSetCellIbounds(values);
  goHufSettings().fractions = {0.5, 0.25, 0.25};
  setUnits({{40, 40}});
  goAdjustGridToHUF(1);
  EXPECT_EQ(ibound(), (std::vector<int32_t>{1, 1, 1}));
  EXPECT_EQ(boundaries(), (std::vector<double>{40, 20, 10, 0}));
}

// The results add up to 1. Fixed rows of 0.5 and 0.3 leave 0.2, or 0.1 for each free row. Where
// 1.2 and 0.3 leave nothing, the free rows get 0.01 each and the row passed in is cut to 1 - 0.3 -
// 0.02 = 0.68, while the other fixed row stays.
TEST_F(SolidsToHuf, FreeRowsShareWhatTheFixedOnesLeave) {
  struct Case {
    const char* label;
    std::vector<double> fractions;
    std::vector<bool> fixed;
    int row;
    std::vector<double> expected;
  } cases[] = {
      {"two fixed rows", {0.5, 0.3, 0.25, 0.25}, {true, true, false, false}, 1, {0.5, 0.3, 0.1, 0.1}},
      {"fixed rows over the whole", {1.2, 0.3, 0.25, 0.25}, {true, true, false, false}, 0, {0.68, 0.3, 0.01, 0.01}},
      {"zero becomes 0.01", {0.0, 0.5, 0.5}, {true, false, false}, 0, {0.01, 0.495, 0.495}},
      {"a negative fraction too", {-1.0, 0.5}, {true, false}, 0, {0.01, 0.99}},
  };
  for (const Case& c : cases) {
    // The balancing works in place, so it gets a copy of the case's fractions.
    std::vector<double> f = c.fractions;
    goBalanceHufFractions(f, c.fixed, c.row);
    ASSERT_EQ(f.size(), c.expected.size()) << c.label;
    for (std::size_t r = 0; r < f.size(); ++r) EXPECT_NEAR(f[r], c.expected[r], 1e-12) << c.label << " row " << r;
  }
}

}  // namespace
