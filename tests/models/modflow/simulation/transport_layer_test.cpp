// The transport layer record: construction, copies that own their matrices, and assignment.
#include <gtest/gtest.h>

#include "geom/meshrefine/AllocationFailures.h"
#include "models/mt3d/Mt3dGridData.h"

namespace {

void expectInitial(const arrayrec& a) {
  EXPECT_EQ(a.kind, 0);
  EXPECT_EQ(a.value, 0.0);
  EXPECT_EQ(a.printCode, -1);
  EXPECT_FALSE(a.hasValues());
}

TEST(TransportLayerRecord, ANewRecordHoldsFourInitialArraysAndNoSpecies) {
  const mtlayerrec r;
  EXPECT_EQ(r.laycon, 0);
  for (const arrayrec* a : {&r.icbund, &r.dz, &r.htop, &r.prsity}) expectInitial(*a);
  EXPECT_TRUE(r.sconc.empty());
}

TEST(TransportLayerRecord, ACopyOwnsSeparateMatricesAndAssignmentFollowsTheSource) {
  mtlayerrec source;
  source.laycon = 1;
  source.prsity.values = {{0.1, 0.2}, {0.3, 0.4}};
  source.icbund.kind = 1, source.icbund.value = 1.0;
  source.sconc.resize(2);
  source.sconc[1].values = {{5.0}};

  mtlayerrec copy(source);
  copy.prsity.values[0][0] = 9.0;
  EXPECT_EQ(source.prsity.values[0][0], 0.1);
  EXPECT_EQ(copy.laycon, 1);
  EXPECT_EQ(copy.icbund.value, 1.0);
  EXPECT_FALSE(copy.icbund.hasValues());

  mtlayerrec target;
  target.htop.values = {{1.0}};
  target.sconc.resize(3);
  target = source;
  EXPECT_FALSE(target.htop.hasValues());
  ASSERT_EQ(target.sconc.size(), 2u);
  EXPECT_EQ(target.sconc[1].values, (mfmatrix{{5.0}}));

  mtlayerrec& same = target;
  target = same;
  EXPECT_EQ(target.prsity.values, source.prsity.values);
  EXPECT_EQ(target.sconc.size(), 2u);
}

// Out of memory while the porosity is copied: the target holds no porosity values rather than the
// ones of the layer it held before, whatever allocation of the copy fails.
TEST(TransportLayerRecord, AnArrayThatCannotBeCopiedIsLeftWithoutValues) {
  mtlayerrec source;
  source.prsity.kind = 1, source.prsity.value = 0.25;
  source.prsity.values = {{0.1, 0.2}, {0.3, 0.4}};
  for (long n : {1L, 2L, 3L}) {
    SCOPED_TRACE(n);
    mtlayerrec target;
    target.prsity.values = {{9.0}};
    failAllocationAfter(n);
    target = source;
    const bool failed = allocationFailed();
    failAllocationAfter(0);
    ASSERT_TRUE(failed);
    EXPECT_FALSE(target.prsity.hasValues());
    EXPECT_EQ(target.prsity.kind, 1);
    EXPECT_EQ(target.prsity.value, 0.25);
  }
}

}  // namespace
