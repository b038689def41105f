// Layered arrays gathered by array code, and the layers that hold a parameter's key.
#include <gtest/gtest.h>

#include <vector>

#include "ModflowFixture.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/ArraysByCode.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/mt3d/TransportCellStore.h"

namespace {

// Fetches layered arrays by their code and compares them with numbers written into the cells or
// the boundary condition store beforehand. Arrays start at -1 and factors at 0, so an entry that
// was not written can be told from one that was. Cells are addressed from 1, the arrays from 0. A
// simulation has to be made before the helpers are used, because they take their sizes and cells
// from the current 3D grid.
class ArraysByCodeTest : public ModflowFixture {
 protected:
  struct Size {
    int rows = 0, columns = 0, layers = 0;
  };
  static Size size() {
    Size s;
    geGet3DGridDimensions(&s.rows, &s.columns, &s.layers);
    return s;
  }
  // The caller chooses the meaning of the three dimensions: layers or stress periods outside, then
  // rows and columns in either order.
  static mfrealarray3d array(size_t outer, size_t second, size_t third) {
    return mfrealarray3d(outer, std::vector<std::vector<double>>(second, std::vector<double>(third, -1.0)));
  }
  // Indices count from 1, and the cell must exist with a flow record, as the result is
  // dereferenced unchecked.
  static mfcellrec& mf(int i, int j, int k) { return *mfCellRecord(geGet3DCell(i, j, k)); }
  // Every cell's flow fields numbered 1000 k + 100 i + j plus a field offset.
  static void numberCells() {
    const Size s = size();
    for (int k = 1; k <= s.layers; ++k)
      for (int i = 1; i <= s.rows; ++i)
        for (int j = 1; j <= s.columns; ++j) {
          mfcellrec& c = mf(i, j, k);
          // Row 2, column 3 of layer 2 gets 2203, and its four fields 2203.1 to 2203.4, so both a
          // wrong cell and a wrong field are visible.
          const double n = 1000.0 * k + 100.0 * i + j;
          mfSetCellHorizontalConductivity(c, n + 0.1);
          mfSetCellVerticalConductivity(c, n + 0.2);
          mfSetCellPrimaryStorage(c, n + 0.3);
          mfSetCellSecondaryStorage(c, n + 0.4);
        }
  }
  // Sizes the array to the current grid before the call, as [layer][row][column] or, with
  // rowsFirst clear, [layer][column][row]. The species is passed as -1, so codes that need one
  // cannot go through here.
  static mfrealarray3d fetch(int code, std::vector<double>& factors, bool rowsFirst = true) {
    const Size s = size();
    mfrealarray3d values = rowsFirst ? array(s.layers, s.rows, s.columns) : array(s.layers, s.columns, s.rows);
    // One zero for each layer, so a call that sets no factor can be recognised.
    factors.assign(static_cast<size_t>(s.layers), 0.0);
    mfGetArrayByCode(code, values, factors, -1, rowsFirst);
    return values;
  }
};

TEST_F(ArraysByCodeTest, CodesThatShareAStoredValueGiveTheSameValuesAndFactors) {
  newSimulation(3, 2, 2);
  numberCells();
  mfbcfrec& bcf = *mfBcfRecord();
  // Each layer and array slot gets its own multiplier: slot 3 is 13 in layer 1 and 23 in layer 2.
  // A factor taken from another slot or layer would therefore differ.
  for (size_t k = 0; k < bcf.layers.size(); ++k)
    for (int a = 0; a < 9; ++a) bcf.layers[k].arrays[a].value = 10.0 * (k + 1) + a;
  const int pairs[][2] = {{16, 21}, {21, 27}, {14, 20}, {12, 22}, {17, 23}};
  for (const auto& pair : pairs) {
    std::vector<double> f1, f2;
    const mfrealarray3d a = fetch(pair[0], f1), b = fetch(pair[1], f2);
    EXPECT_EQ(a, b) << pair[0] << " and " << pair[1];
    EXPECT_EQ(f1, f2) << pair[0] << " and " << pair[1];
    // Two arrays left untouched would also compare equal, so this makes sure that values were
    // written.
    EXPECT_NE(a[1][0][0], -1.0);
  }
  std::vector<double> factors;
  const mfrealarray3d k = fetch(kArrayHorizontalK, factors);
  EXPECT_DOUBLE_EQ(k[1][1][2], 2000.0 + 200.0 + 3.0 + 0.1);  // layer 2, row 2, column 3
  EXPECT_EQ(factors, (std::vector<double>{10.0 + int{kBcfHydraulicConductivity}, 20.0 + int{kBcfHydraulicConductivity}}));
}

TEST_F(ArraysByCodeTest, AClearRowsFirstFlagTransposesTheLayers) {
  // Three columns and two rows make the two layouts differ in shape as well as in order.
  newSimulation(3, 2, 1);
  numberCells();
  std::vector<double> factors;
  const mfrealarray3d byRow = fetch(kArrayHorizontalK, factors, true);
  const mfrealarray3d byColumn = fetch(kArrayHorizontalK, factors, false);
  const Size s = size();
  // The value at row i, column j is found at [j][i] in the other layout.
  for (int i = 0; i < s.rows; ++i)
    for (int j = 0; j < s.columns; ++j) EXPECT_EQ(byRow[0][i][j], byColumn[0][j][i]);
}

TEST_F(ArraysByCodeTest, WettingOfInactiveCellsIsSetToZeroWhenFetched) {
  newSimulation(2, 2, 1);
  // Only this cell is inactive. Its neighbour in column 2 stays active and has to keep its 7.
  mf(1, 1, 1).ibound = 0;
  mfSetCellWetDry(mf(1, 1, 1), 5.0);
  mfSetCellWetDry(mf(1, 2, 1), 7.0);
  std::vector<double> factors;
  const mfrealarray3d values = fetch(kArrayWetDry, factors);
  // The fetch changes the cell itself, not just the array it returns, so the 5 is gone from the
  // grid too.
  EXPECT_EQ(mfCellWetDry(mf(1, 1, 1)), 0.0);
  EXPECT_EQ(values[0][0][0], 0.0);
  EXPECT_EQ(values[0][0][1], 7.0);
}

TEST_F(ArraysByCodeTest, UnknownCodesAndPackagesOffLeaveTheArrayAsItWas) {
  newSimulation(2, 2, 1);
  // 99 is a code the fetch does not know. The recharge and evapotranspiration codes are known, but
  // their packages are not on in a new simulation.
  for (int code : {99, static_cast<int>(kArrayRechargeRate), static_cast<int>(kArrayEtRate)}) {
    std::vector<double> factors;
    const mfrealarray3d values = fetch(code, factors);
    EXPECT_EQ(values, array(1, 2, 2)) << code;
    EXPECT_EQ(factors, std::vector<double>(1, 0.0)) << code;
  }
}

TEST_F(ArraysByCodeTest, ARechargeArrayForThreeOfFivePeriodsTakesPeriodsOneToThree) {
  newSimulation(3, 2, 1);
  mfSimulation()->steadyState = 0;
  mfSetNumStressPeriods(5);
  const Size s = size();
  // A unit number in the recharge slot turns the package on; without it the fetch leaves the array
  // at -1, as the test above shows.
  mfPackages().basic->iunit[mfIunitSlots().rch1] = 19;
  ASSERT_TRUE(mfModelData()->InitRechargeBc(s.rows, s.columns, 5));
  std::vector<int> ids;
  BcCellSeries series;
  // Cell ids start at 1 and run along the rows. The series holds 10 n + t, so id 4 (n = 3) has 31
  // in its second period.
  for (int n = 0; n < s.rows * s.columns; ++n) {
    ids.push_back(n + 1);
    series.push_back({});
    for (int t = 0; t < 5; ++t) series.back().push_back(10.0 * n + t);
  }
  ASSERT_TRUE(mfModelData()->SetArealValues(4, ids, series));
  // The outer dimension is the number of periods wanted, not of layers. Asking for three of the
  // five gives the first three.
  mfrealarray3d values = array(3, s.rows, s.columns);
  std::vector<double> factors;
  mfGetArrayByCode(kArrayRechargeRate, values, factors, -1, true);
  // Id 4 is row 2, column 1, so its second period is read at values[1][1][0], which is 10 * (1 * 3
  // + 0) + 1 = 31.
  for (int t = 0; t < 3; ++t)
    for (int r = 0; r < s.rows; ++r)
      for (int c = 0; c < s.columns; ++c) EXPECT_EQ(values[t][r][c], 10.0 * (r * s.columns + c) + t);
}

TEST_F(ArraysByCodeTest, TransportCodesGiveTheCellsTransportValues) {
  newSimulation(3, 2, 1);
  // Every cell needs its own record. The thousands tell the fields apart and the id tells the
  // cells apart.
  for (gridcellrec* cell : ge3DGrid().cells) {
    auto record = std::make_unique<mtcellrec>();
    record->htop = 1000.0 + cell->id();
    record->al = 2000.0 + cell->id();
    record->rhob = 3000.0 + cell->id();
    // The sorption value is kept per species; two items are needed because the case below asks for
    // index 1.
    record->sp1().assign(2, 4000.0 + cell->id());
    mtSetCellRecord(cell, std::move(record));
  }
  // Species -1 goes with the codes whose value exists once per cell.
  const struct {
    int code, species;
    double base;
  } cases[] = {{kArrayHtop, -1, 1000.0},
               {kArrayLongDispersivity, -1, 2000.0},
               {kArrayBulkDensity, -1, 3000.0},
               {kArrayFirstSorption, 1, 4000.0}};
  const Size s = size();
  for (const auto& c : cases) {
    mfrealarray3d values = array(1, static_cast<size_t>(s.rows), static_cast<size_t>(s.columns));
    std::vector<double> factors(1, 0.0);
    mfGetArrayByCode(c.code, values, factors, c.species, true);
    for (int i = 1; i <= s.rows; ++i)
      for (int j = 1; j <= s.columns; ++j)
        EXPECT_EQ(values[0][i - 1][j - 1], c.base + geGet3DCell(i, j, 1)->id()) << c.code << " at " << i << ", " << j;
  }
}

TEST_F(ArraysByCodeTest, ParameterLayersAreTheLayersHoldingTheKey) {
  newSimulation(2, 2, 3);
  // The parameter's key, -10, stands in the cells in place of a conductivity.
  mfSetCellHorizontalConductivity(mf(1, 1, 2), -10.0);
  mfSetCellHorizontalConductivity(mf(2, 2, 3), -10.0);
  mfSetCellHorizontalConductivity(mf(1, 2, 3), -10.0);
  std::vector<int> layers;
  mfGetParameterLayers(EMf2kParam("HK_10", kParamHK, -10, 1.0), layers);
  // Layers are returned counted from 0, so grid layers 2 and 3 become 1 and 2. Layer 3 holds the
  // key in two cells but is listed once.
  EXPECT_EQ(layers, (std::vector<int>{1, 2}));
  mfSetCellVerticalConductivity(mf(1, 1, 1), -10.0);
  mfGetParameterLayers(EMf2kParam("VANI_10", kParamVANI, -10, 1.0), layers);
  // The key in a vertical conductivity does not count for this parameter type here, and the layers
  // found by the earlier call are cleared from the list.
  EXPECT_TRUE(layers.empty());
}

}  // namespace
