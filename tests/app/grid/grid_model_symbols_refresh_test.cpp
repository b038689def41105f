// The MODFLOW, transport and UTCHEM symbols of the 3D grid are drawn at its active cells, and which
// cells are active, which are dry and which step the heads come from follow the grid's chosen dataset:
// choosing one marks the symbol lists for rebuilding.
#include <gtest/gtest.h>

#include <vector>

#include "app/grid/GridModuleInstall.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/grid/GridFixture.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/mesh/ElementRecords.h"

namespace {

class GridModelSymbolsRefreshTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    fdiInstallGridModule();
  }
};

TEST_F(GridModelSymbolsRefreshTest, ChoosingADatasetOfOtherActiveCellsRebuildsTheModelSymbols) {
  build3D(2, 1, 1);
  gridrec& g = ge3DGrid();
  ASSERT_EQ(g.gridType, kCellCentred);
  EDataSetList::ScalarSteps steps;
  steps.name = "head";
  steps.times = {0.0};
  steps.values = {{5.0f, -999.0f}};
  steps.flags = {{1, 0}};
  steps.minima = {5.0f};
  steps.maxima = {5.0f};
  steps.nc = 2;
  functionrec* head = g.scalarData.NewScalarDataSet(kGridModule3D, steps, nullptr, nullptr);
  ASSERT_NE(head, nullptr);
  EDispAtt* symbols[] = {&gdModflowDisp.dryCells, &gdModflowDisp.wells, &gdMt3dDisp.pointSources,
                         &gdUtchemDisp.wells};
  for (EDispAtt* att : symbols) att->SetDirty(0);

  g.scalarData.SetActive(head);
  fnRefreshActiveFunction(false, kGridModule3D);
  ASSERT_FALSE(elIsGridCellActive(g.cells[1])) << "the dataset's step makes the second cell inactive";
  for (EDispAtt* att : symbols) EXPECT_TRUE(att->IsDirty());
}

}  // namespace
