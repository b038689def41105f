// Imported arrays stored into the model by kind.
#include <gtest/gtest.h>

#include <vector>

#include "ModflowFixture.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/ImportedArrayStore.h"
#include "models/modflow/simulation/ModflowCellStore.h"

namespace {

// Each test builds a small grid, puts known values into the cell or package records, stores an
// array by its kind and reads the records back. The arrays are indexed from zero by layer, row and
// column, while cells are fetched with row, column and layer counted from one. The grid must exist
// before an array is made, because filled takes its dimensions from the grid.
class ImportedArrayStoreTest : public ModflowFixture {
 protected:
  static mfcellrec& mf(int i, int j, int k) { return *mfCellRecord(geGet3DCell(i, j, k)); }
  template <class T>
  static mfarray3d<T> filled(T value) {
    int rows = 0, columns = 0, layers = 0;
    geGet3DGridDimensions(&rows, &columns, &layers);
    return mfarray3d<T>(layers, std::vector<std::vector<T>>(rows, std::vector<T>(columns, value)));
  }
};

TEST_F(ImportedArrayStoreTest, AZoneTypeValueKeepsTheSignOfTheCellsIbound) {
  newSimulation(3, 1, 1);
  // An incoming 1 leaves -1 negative and turns the inactive 0 into 1, so the old sign matters just
  // where the cell was negative.
  const int before[] = {-1, 0, 1}, after[] = {-1, 1, 1};
  for (int j = 1; j <= 3; ++j) mf(1, j, 1).ibound = before[j - 1];
  mfStoreImportedIntArray(kArrayZoneType, filled<int32_t>(1), true);
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(mf(1, j, 1).ibound, after[j - 1]) << "from " << before[j - 1];
}

TEST_F(ImportedArrayStoreTest, AnEtRateWithEvtOffStoresNothing) {
  newSimulation(2, 2, 1);
  ASSERT_TRUE(mfModelData()->InitEtBc(2, 2, 1));
  // A zero in the slot that evt1 names switches the package off. The slot is looked up because the
  // settings can move it.
  mfPackages().basic->iunit[mfIunitSlots().evt1] = 0;
  mfStoreImportedRealArray(kArrayEtRate, filled(3.0), {1.0}, 0, true);
  BcCellSeries series;
  std::vector<double> multipliers;
  ASSERT_TRUE(mfModelData()->GetArealBcValues(2, &series, &multipliers));
  for (const auto& cell : series)
    for (double v : cell) EXPECT_NE(v, 3.0);
  // The same call with the switch on must store 3.0, which shows that the first half passed
  // because of the switch and not because the call never stores.
  mfPackages().basic->iunit[mfIunitSlots().evt1] = 21;
  mfStoreImportedRealArray(kArrayEtRate, filled(3.0), {1.0}, 0, true);
  ASSERT_TRUE(mfModelData()->GetArealBcValues(2, &series, &multipliers));
  ASSERT_FALSE(series.empty());
  EXPECT_EQ(series[0][0], 3.0);
}

TEST_F(ImportedArrayStoreTest, SpecificYieldSkipsLayersWhoseTypeIsClear) {
  newSimulation(2, 2, 2);
  mfbcfrec& bcf = *mfBcfRecord();
  bcf.layers[0].laytyp = 0;
  bcf.layers[1].laytyp = 1;
  // The 0.5 marks the cell in the first layer, whose laytyp is 0. It must survive the store, while
  // the cell below takes the array's 0.2.
  mfSetCellSecondaryStorage(mf(1, 1, 1), 0.5);
  mfStoreImportedRealArray(kArraySpecificYield, filled(0.2), {3.0, 4.0}, 0, true);
  EXPECT_EQ(mfCellSecondaryStorage(mf(1, 1, 1)), 0.5);
  EXPECT_EQ(mfCellSecondaryStorage(mf(1, 1, 2)), 0.2);
  // The second layer's multiplier goes into the layer's own array record. The cell keeps 0.2 and
  // not the product 0.8.
  EXPECT_EQ(bcf.layers[1].arrays[kBcfSecondaryStorage].value, 4.0);
  EXPECT_NE(bcf.layers[0].arrays[kBcfSecondaryStorage].value, 3.0);
}

TEST_F(ImportedArrayStoreTest, ARowsFirstFlagClearStoresTheArrayTransposed) {
  newSimulation(3, 2, 1);
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  // The outer index after the layer is the column here. With 3 columns and 2 rows the array is not
  // square, so indexing it the usual way round would run past its end.
  mfrealarray3d byColumn(1, std::vector<std::vector<double>>(columns, std::vector<double>(rows)));
  // Row 2, column 3 sits at [0][2][1] and holds 23. No two cells share a value, so a swapped pair
  // cannot go unnoticed.
  for (int j = 0; j < columns; ++j)
    for (int i = 0; i < rows; ++i) byColumn[0][j][i] = 10.0 * (i + 1) + (j + 1);
  mfStoreImportedRealArray(kArrayHorizontalK, byColumn, {1.0}, 0, false);
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= columns; ++j) EXPECT_EQ(mfCellHorizontalConductivity(mf(i, j, 1)), 10.0 * i + j);
}

TEST_F(ImportedArrayStoreTest, TopsAndBottomsCloseTheGapsToTheirNeighbourLayers) {
  newSimulation(1, 1, 3);
  auto layers = [](double top, double middle, double bottom) {
    return mfrealarray3d{{{top}}, {{middle}}, {{bottom}}};
  };
  for (int k = 1; k <= 3; ++k) mf(1, 1, k).bottom = -100.0 * k;
  mfStoreImportedRealArray(kArrayTop, layers(30.0, 20.0, 10.0), {1.0, 1.0, 1.0}, 0, true);
  // Each layer's bottom becomes the top of the layer below: 20 and 10 replace -100 and -200, and
  // the last keeps its -300.
  const double bottomsFromTops[] = {20.0, 10.0, -300.0};  // the last layer has no cell below
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(mf(1, 1, k).bottom, bottomsFromTops[k - 1]) << "layer " << k;

  mfStoreImportedRealArray(kArrayBottom, layers(25.0, 15.0, 5.0), {1.0, 1.0, 1.0}, 0, true);
  // Now the bottoms 25 and 15 become the tops of the layers below them. The 30 is left from
  // storing the tops above, so the order of the two stores matters.
  const double tops[] = {30.0, 25.0, 15.0};  // the first layer keeps its own top
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(mf(1, 1, k).top, tops[k - 1]) << "layer " << k;

  mfStoreImportedRealArray(kArrayStartingHeads, layers(7.0, 8.0, 9.0), {1.0, 1.0, 1.0}, 0, true);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(mf(1, 1, k).startingHead, 6.0 + k) << "layer " << k;
}

}  // namespace
