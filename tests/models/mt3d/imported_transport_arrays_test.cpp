// Transport arrays read from imported package files go into the cells' fields of their kind, one
// species at a time, with each layer's multiplier in the kind's layer record; the aquifer porosity
// goes into the cells' porosity.
#include <gtest/gtest.h>

#include <vector>

#include "TransportFixture.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/ImportedArrayStore.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/mt3d/simulation/BasicTransportEdit.h"

namespace {

class ImportedTransportArraysTest : public TransportFixture {
 protected:
  void SetUp() override {
    TransportFixture::SetUp();
    newSimulation(3, 2, 2);
    mtNewSimulation();
    mtbasictransportcopy copy = mtCopyBasicTransport();
    mtTakeEditedSpecies(copy, speciesOf({{"a", true}, {"b", true}}));
    mtStoreBasicTransport(copy);
  }
  // Layers of rows of columns, each value 100 k + 10 i + j of its cell (i row, j column).
  static mfrealarray3d byCell(int layers) {
    int rows = 0, columns = 0, count = 0;
    geGet3DGridDimensions(&rows, &columns, &count);
    mfrealarray3d array(layers, std::vector<std::vector<double>>(rows, std::vector<double>(columns)));
    for (int k = 0; k < layers; ++k)
      for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) array[k][i][j] = 100.0 * (k + 1) + 10.0 * (i + 1) + (j + 1);
    return array;
  }
};

TEST_F(ImportedTransportArraysTest, EachKindGoesIntoItsCellFieldAndItsLayerMultiplier) {
  struct Case {
    int kind, index;
    double (*field)(const mtcellrec&);
  };
  const Case cases[] = {
      {kArrayStartingConcentration, 1, [](const mtcellrec& t) { return t.sconc().at(1); }},
      {kArrayHtop, 0, [](const mtcellrec& t) { return t.htop; }},
      {kArrayThickness, 0, [](const mtcellrec& t) { return t.dz; }},
      {kArrayTransportPorosity, 0, [](const mtcellrec& t) { return t.prsity; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    mfStoreImportedRealArray(c.kind, byCell(2), {2.0, 3.0}, c.index, true);
    EXPECT_EQ(c.field(transport(2, 1, 1)), 121.0);
    EXPECT_EQ(c.field(transport(1, 2, 2)), 212.0);
    ASSERT_NE(mfGetLayerArrayRec(c.kind, c.index, 1), nullptr);
    EXPECT_EQ(mfGetLayerArrayRec(c.kind, c.index, 1)->value, 3.0);
  }
  EXPECT_EQ(transport(2, 1, 1).sconc().at(0), 0.0) << "the other species keeps its values";
  mfrealarray3d icbund = byCell(2);
  for (auto& layer : icbund)
    for (auto& row : layer)
      for (double& v : row) v = -1.0;
  mfStoreImportedRealArray(kArrayIcbund, icbund, {1.0, 1.0}, 0, true);
  EXPECT_EQ(transport(2, 3, 2).icbund, -1);
}

TEST_F(ImportedTransportArraysTest, AquiferPorosityGoesIntoTheCellsPorosity) {
  mfStoreImportedRealArray(kArrayAquiferPorosity, byCell(2), {1.0, 1.0}, 0, true);
  EXPECT_EQ(mfCellRecord(geGet3DCell(2, 3, 1))->porosity, 123.0);
}

}  // namespace
