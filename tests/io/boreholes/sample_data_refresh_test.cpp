// Choosing another sample dataset in the explorer, or another time step of it, hands its values to
// the boreholes that draw them.
#include "app/borehole/SampleDataRefresh.h"
#include "data/DataSetNode.h"
#include "data/tree/TreeItem.h"
#include "geom/borehole/BoreholeFixture.h"

namespace {

// Follows a change of active sample dataset from the explorer's tree item to the values each
// borehole holds. The handler is installed first, then two boreholes share datasets of three
// values, and making the second dataset's item active must refill both.
class SampleDataRefreshTest : public BoreholeTest {};

TEST_F(SampleDataRefreshTest, TheBoreholesTakeTheValuesOfTheDatasetMadeActive) {
  bhInstallSampleDataRefresh();
  boreholerec* a = addBorehole("A", 0, 0, {10, 0}, true);
  boreholerec* b = addBorehole("B", 5, 0, {8, -2}, true);
  bhiAddSamplePoints(samplesDown(a, 2), a);
  bhiAddSamplePoints(samplesDown(b, 1), b);
  // The first borehole's samples take indices 0 and 1, so {4, 5, 6} splits into {4, 5} and {6}.
  b->firstSampleIndex = 2;
  ASSERT_TRUE(bhAddSampleDataSets(a, {{1, 2, 3}, {4, 5, 6}}, {"cone", "sleeve"}));
  ASSERT_TRUE(bhFillCurrentSampleDataScalarArrays(bhGetBoreholeList()));
  ASSERT_EQ(a->sampleValues, (std::vector<float>{1, 2}));
  // Cleared after the first fill, so nonzero flags below can only come from the switch.
  a->rebuildFlags = b->rebuildFlags = 0;

  functionrec* sleeve = fnGetDataSetAt(&bhGetSampleDataSets(), 1);
  auto* node = dynamic_cast<ETreeItem*>(sleeve->GetTreeItem());
  ASSERT_NE(node, nullptr);
  node->MakeActive();

  EXPECT_EQ(bhGetSampleDataSets().GetActive(false), sleeve);
  EXPECT_EQ(a->sampleValues, (std::vector<float>{4, 5}));
  EXPECT_EQ(b->sampleValues, (std::vector<float>{6}));
  EXPECT_NE(a->rebuildFlags, 0u) << "the sample points are drawn in the new values' colours";
  EXPECT_NE(b->rebuildFlags, 0u);
}

}  // namespace
