/*
 * Records interpolation weights for known targets and reads them back, then runs the 3D inverse
 * distance routines on small point sets. A recording is opened with the numbers of points and
 * targets, filled through a current target and read by point id. The reading is either a flat list
 * or a layer array placed by the pilot point cell list. The 3D tests use the engine fixture's
 * vertices and the shared 3D variables, and the last one makes allocations fail.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "data/PilotPointCells.h"
#include "geom/scatter/interp/Idw3D.h"
#include "geom/scatter/interp/WeightRecording.h"

namespace {

TEST(WeightRecording, ChunksReachTheStoreAndThePendingOneIsRead) {
  inBeginWeightRecording(2, 4500);
  for (int target = 0; target < 4500; ++target) {
    // A recorded weight names only its point, so the target has to be set first.
    inSetCurrentTarget(target);
    inRecordWeight(1, target * 0.5);
    inRecordWeight(2, 1.0);
  }
  std::vector<double> weights;
  ASSERT_TRUE(inGetRecordedWeights(1, weights));
  ASSERT_EQ(weights.size(), 4500u);
  // The probes lie on both sides of 2000 and 4000 and at both ends. Nothing is recorded after
  // target 4499 that could push its weight out.
  for (int target : {0, 1999, 2000, 3999, 4000, 4499}) EXPECT_EQ(weights[target], target * 0.5) << target;
  EXPECT_FALSE(inGetRecordedWeights(3, weights));
  inEndWeightRecording();
  inRecordWeight(1, 9);  // nothing records now
  EXPECT_FALSE(inGetRecordedWeights(1, weights));

  // A second recording starts afresh: the vector still has 4500 entries and must come back with
  // one.
  inBeginWeightRecording(1, 1);
  inSetCurrentTarget(0);
  inRecordWeight(1, 0.75);
  ASSERT_TRUE(inGetRecordedWeights(1, weights));
  EXPECT_EQ(weights, std::vector<double>{0.75});
  inEndWeightRecording();
}

TEST(WeightRecording, PointWeightsGoToTheRowAndColumnOfTheirCellsUntilFreed) {
  // Six targets: the cells of a 2 x 3 layer twice (layers 1 and 2); layer 2's weights win.
  gePilotPointCellList() = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6},
                            {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}};
  inBeginWeightRecording(2, 12);
  for (int target = 0; target < 12; ++target) {
    inSetCurrentTarget(target);
    inRecordWeight(2, target);
  }
  // Filled with -1, so a cell that got no weight would stand out.
  std::vector<std::vector<double>> layer(2, std::vector<double>(3, -1.0));
  ASSERT_TRUE(inGetPointWeights(2, layer));
  // Cell 4 is row 1, column 0. It gets target 3 from layer 1, then target 9 from layer 2.
  EXPECT_EQ(layer, (std::vector<std::vector<double>>{{6, 7, 8}, {9, 10, 11}}));
  EXPECT_FALSE(inGetPointWeights(3, layer));

  // A cell beyond the array is left out; a list shorter than the targets has no place for them.
  gePilotPointCellList()[11] = {2, 70000};
  std::vector<std::vector<double>> small(2, std::vector<double>(3, 0.0));
  ASSERT_TRUE(inGetPointWeights(2, small));
  // Target 11 no longer has a place, so cell 6 keeps layer 1's weight, 5.
  EXPECT_EQ(small[1][2], 5.0);
  gePilotPointCellList().pop_back();
  EXPECT_FALSE(inGetPointWeights(2, small));

  inFreePointWeights();
  EXPECT_TRUE(gePilotPointCellList().empty());
  EXPECT_FALSE(inGetPointWeights(1, layer));
}

TEST_F(EngineTest, Idw3DOctantsAndCoincidentTargets) {
  for (int octant = 0; octant < 8; ++octant) {
    // Each bit flips one axis: octant 5 has the signs -, +, -.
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

// Memory running out at any allocation of a target's run is reported with the routine's name and
// answered with `failed`; it never escapes to the caller.
TEST_F(EngineTest, Idw3DReportsMemoryRunningOutAtAnyOfItsAllocations) {
  add({{0, 0, 0, 1}, {1, 0, 0, 2}, {0, 1, 0, 3}, {0, 0, 1, 4}});
  inGet3DVariables().idw.interpolationWeights = 1;
  struct Case {
    const char* routine;
    double (*interpolate)(double, double, double, vertexlistrec&, bool&);
  } cases[] = {{"iniIdw3D", iniIdw3D}, {"iniIdwGradient3D", iniIdwGradient3D}, {"iniIdwQuadratic3D", iniIdwQuadratic3D}};
  for (const Case& c : cases) {
    bool failed = false;
    const double expected = c.interpolate(0.2, 0.2, 0.2, vertices, failed);
    ASSERT_FALSE(failed) << c.routine;
    // Fails the first allocation, then the second, and so on, until a run finishes before reaching
    // the n-th.
    for (long n = 1;; ++n) {
      ui.messages.clear();
      failAllocationAfter(n);
      const double value = c.interpolate(0.2, 0.2, 0.2, vertices, failed);
      const bool ranOut = allocationFailed();
      // Switched off before the expectations, which may allocate themselves.
      failAllocationAfter(0);
      if (!ranOut) {
        EXPECT_FALSE(failed) << c.routine;
        EXPECT_DOUBLE_EQ(value, expected) << c.routine;
        break;
      }
      EXPECT_TRUE(failed) << c.routine << " allocation " << n;
      EXPECT_EQ(value, 0.0) << c.routine << " allocation " << n;
      ASSERT_EQ(ui.messages.size(), 1u) << c.routine << " allocation " << n;
      EXPECT_NE(ui.messages[0].text.find(c.routine), std::string::npos) << ui.messages[0].text;
    }
  }
}

}  // namespace
