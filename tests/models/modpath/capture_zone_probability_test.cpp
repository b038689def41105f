// Capture-zone probabilities over stochastic runs: well targets by name, one count per particle and
// run, weighting, and the any-point and column-maximum datasets of several layers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/modpath/capture/CaptureZoneProbability.h"

namespace {

// Two columns of two layers: cells 1, 2 in column 0, cells 3, 4 in column 1.
mpCaptureZoneInput twoColumns() {
  mpCaptureZoneInput in;
  in.active = {1, 1, 1, 1};
  in.columnOf = {0, 0, 1, 1};
  in.numLayers = 2;
  return in;
}

std::vector<std::string> names(const std::vector<mpCaptureZoneDataSet>& sets) {
  std::vector<std::string> out;
  for (const mpCaptureZoneDataSet& d : sets) out.push_back(d.name);
  return out;
}

TEST(CaptureZoneProbability, WellsOfOneNameAreOneTargetAndAParticleCountsOncePerRun) {
  const std::vector<mpCaptureTarget> targets = mpWellTargets({"b", "a", "b", "b"}, {7, 8, 9, 9});
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_EQ(targets[0].name, "b");
  EXPECT_EQ(targets[0].endValues, (std::set<std::int32_t>{7, 9}));
  EXPECT_EQ(targets[1].name, "a");

  mpCaptureZoneInput in = twoColumns();
  in.numLayers = 1;
  in.targets = {targets[0]};
  in.particlesPerCell = 2;
  // Run 1: both particles of cell 1 end in a "b" well (one of them in the cell two wells share);
  // run 2: one of them does. Cell 3's particle ends in "a".
  in.runs = {{{1, 7}, {1, 9}, {3, 8}}, {{1, 9}, {1, 4}}};
  const std::vector<mpCaptureZoneDataSet> out = mpComputeCaptureZoneProbability(in);
  ASSERT_EQ(names(out), (std::vector<std::string>{"b"})) << "one layer: no column datasets";
  EXPECT_EQ(out[0].values, (std::vector<float>{0.75f, 0.0f, 0.0f, 0.0f}));
  EXPECT_FLOAT_EQ(out[0].minimum, 0.0f);
  EXPECT_FLOAT_EQ(out[0].maximum, 0.75f);

  in.weightRuns = true;
  in.weights = {0.25, 0.75};
  EXPECT_EQ(mpComputeCaptureZoneProbability(in)[0].values, (std::vector<float>{0.625f, 0.0f, 0.0f, 0.0f}))
      << "(2 * 0.25 + 0.75) / 2 particles, not divided by the runs";
}

TEST(CaptureZoneProbability, ColumnDatasetsOfSeveralLayers) {
  mpCaptureZoneInput in = twoColumns();
  in.active = {1, 1, 0, 0};  // column 1 has no active cell
  in.targets = {{"w", {9}}};
  in.runs = {{{2, 9}}, {{1, 5}}};
  const std::vector<mpCaptureZoneDataSet> out = mpComputeCaptureZoneProbability(in);
  ASSERT_EQ(names(out), (std::vector<std::string>{"w", "w_anypoint", "w_maxprob2d"}));
  EXPECT_EQ(out[0].values, (std::vector<float>{0.0f, 0.5f, 0.0f, 0.0f}));
  EXPECT_EQ(out[1].values, (std::vector<float>{0.5f, 0.5f, 0.0f, 0.0f})) << "the whole column was captured in run 1";
  EXPECT_EQ(out[2].values, (std::vector<float>{0.5f, 0.5f, -1.0f, -1.0f}));
  EXPECT_FLOAT_EQ(out[2].minimum, -1.0f);

  in.withinCells = false;  // on the water table
  EXPECT_EQ(names(mpComputeCaptureZoneProbability(in)), (std::vector<std::string>{"w"}));
  in.withinCells = true;
  in.individualWells = false;
  in.targets = mpZoneCodeTargets({2, 3});
  EXPECT_EQ(names(mpComputeCaptureZoneProbability(in)),
            (std::vector<std::string>{"zonecode2", "zonecode2_maxprob2d", "zonecode3", "zonecode3_maxprob2d"}))
      << "zone targets have no any-point dataset";
}

}  // namespace
