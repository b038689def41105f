// The transport layer record: construction, copies that own their matrices, and assignment.
#include <gtest/gtest.h>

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
  for (const arrayrec* a : {&r.icbund, &r.thickness, &r.htop, &r.porosity}) expectInitial(*a);
  EXPECT_TRUE(r.startingConcentrations.empty());
}

TEST(TransportLayerRecord, ACopyOwnsSeparateMatricesAndAssignmentFollowsTheSource) {
  mtlayerrec source;
  source.laycon = 1;
  source.porosity.values = {{0.1, 0.2}, {0.3, 0.4}};
  source.icbund.kind = 1, source.icbund.value = 1.0;
  source.startingConcentrations.resize(2);
  source.startingConcentrations[1].values = {{5.0}};

  mtlayerrec copy(source);
  copy.porosity.values[0][0] = 9.0;
  EXPECT_EQ(source.porosity.values[0][0], 0.1);
  EXPECT_EQ(copy.laycon, 1);
  EXPECT_EQ(copy.icbund.value, 1.0);
  EXPECT_FALSE(copy.icbund.hasValues());

  mtlayerrec target;
  target.htop.values = {{1.0}};
  target.startingConcentrations.resize(3);
  target = source;
  EXPECT_FALSE(target.htop.hasValues());
  ASSERT_EQ(target.startingConcentrations.size(), 2u);
  EXPECT_EQ(target.startingConcentrations[1].values, (mfmatrix{{5.0}}));

  mtlayerrec& same = target;
  target = same;
  EXPECT_EQ(target.porosity.values, source.porosity.values);
  EXPECT_EQ(target.startingConcentrations.size(), 2u);
}

}  // namespace
