// The elevation range of the current module's object, kept right after its geometry changed.
#include <gtest/gtest.h>

#include "core/shell/CurrentModule.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/GridNodeElevation.h"
#include "edit/tools/ElevationRange.h"
#include "geom/grid/GridAdapters.h"
#include "geom/grid/GridFixture.h"

namespace {

using ElevationRangeTest = GridFixture;

TEST_F(ElevationRangeTest, OnlyTheCurrentModulesObjectIsRescanned) {
  build3D(2, 2, 2, 1, 2, 3);
  Grid3DElevationAdapter adapter;
  ASSERT_TRUE(noBuildGridNodeElevationFunction(&adapter));
  functionrec* elevation = ge3DGrid().scalarData.secondActive();
  ASSERT_NE(elevation, nullptr);
  const double top = elevation->maximum;  // the upper layer's cell centres
  EXPECT_EQ(top, 15.0);
  elevation->SetTimestepMax(0, 999.0);  // a range left over from before the nodes moved
  elevation->maximum = 999.0;

  tnSetCurrentModule(MODULE_TIN);
  fnUpdateElevationRange();
  EXPECT_EQ(elevation->maximum, 999.0);
  tnSetCurrentModule(MODULE_3DGRID);
  fnUpdateElevationRange();
  EXPECT_EQ(elevation->maximum, top);
  EXPECT_EQ(elevation->GetTimestepMax(0), top);
  tnSetCurrentModule(MODULE_TIN);
}

}  // namespace
