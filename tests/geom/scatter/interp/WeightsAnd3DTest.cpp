#include <vector>

#include "EngineFixture.h"
#include "geom/scatter/interp/Idw3D.h"
#include "geom/scatter/interp/WeightRecording.h"

namespace {

TEST(WeightRecording, ChunksReachTheStoreAndThePendingOneIsRead) {
  inBeginWeightRecording(2, 4500);
  for (int target = 0; target < 4500; ++target) {
    inSetCurrentTarget(target);
    inRecordWeight(1, target * 0.5);
    inRecordWeight(2, 1.0);
  }
  std::vector<double> weights;
  ASSERT_TRUE(inGetRecordedWeights(1, weights));
  ASSERT_EQ(weights.size(), 4500u);
  for (int target : {0, 1999, 2000, 3999, 4000, 4499}) EXPECT_EQ(weights[target], target * 0.5) << target;
  EXPECT_FALSE(inGetRecordedWeights(3, weights));
  inEndWeightRecording();
  inRecordWeight(1, 9);  // nothing records now
  EXPECT_FALSE(inGetRecordedWeights(1, weights));

  inBeginWeightRecording(1, 1);
  inSetCurrentTarget(0);
  inRecordWeight(1, 0.75);
  ASSERT_TRUE(inGetRecordedWeights(1, weights));
  EXPECT_EQ(weights, std::vector<double>{0.75});
  inEndWeightRecording();
}

TEST_F(EngineTest, Idw3DOctantsAndCoincidentTargets) {
  for (int octant = 0; octant < 8; ++octant) {
    const double sx = octant & 4 ? -1 : 1, sy = octant & 2 ? -1 : 1, sz = octant & 1 ? -1 : 1;
    for (int k = 1; k <= 3; ++k) add({sx * k, sy * k, sz * k, double(k)});
  }
  inDimensionVariables& v = inGet3DVariables();
  v.method = 0;
  v.idw.nodalFunction = 0;
  v.idw.weightsNearestOption = 1;
  v.idw.weightsCount = 2;
  bool failed = true;
  // The nearest two of each octant: values 1 and 2, the farthest selected (value 2) weighs 0.
  EXPECT_DOUBLE_EQ(iniIdw3D(0, 0, 0, vertices, failed), 1.0);
  EXPECT_FALSE(failed);
  EXPECT_NEAR(iniIdw3D(2, 2, 2, vertices, failed), 2.0, 1e-8);
  v.idw.useConstantExponent = true;
  EXPECT_NEAR(iniIdw3D(-3, -3, -3, vertices, failed), 3.0, 1e-8);
}

}  // namespace
