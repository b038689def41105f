/*
 * Checks how the active vector dataset of a 3D grid is mapped to nodes, and how its step's
 * magnitude range is recomputed on the way. The mapping and the refresh take no dataset: they work
 * on whatever the grid's vector list has active, so each test sets that first. Step ranges are
 * stored wider than the real lengths, which makes a recomputed range differ from one left alone.
 */
#include <cmath>

#include "DataSetEditingFixture.h"
#include "DataSetItemsFixture.h"
#include "UnitGrid.h"
#include "data/tools/GridNodeVectors.h"

namespace {

// Two unit cells along x; the fixture's vector datasets give cell 1 (f, 0, 0) and cell 2 (0, 2f, 3f)
// at step f - 1, with step ranges f..4f.
class NodeVectorsTest : public DataSetItemsFixture {
 protected:
  void SetUp() override {
    DataSetItemsFixture::SetUp();
    // Set after the base SetUp so that it is not overwritten; the mesh-centred test turns it off
    // again.
    grid.shape.cellCentred = true;
  }
  const UnitGrid cells{2, 1, 1};
};

TEST_F(NodeVectorsTest, CellVectorsReachTheNodesAroundThemAndSetTheStepsMagnitudeRange) {
  functionrec* flow = vector("flow", root);
  grid.vectors.SetActive(flow);
  const std::vector<NodeVector> nodes = noMap3DGridVectorsToNodes(cells);
  ASSERT_EQ(nodes.size(), 12u);
  for (int id = 1; id <= 12; ++id) {
    SCOPED_TRACE(id);
    const double x = cells.GetNodeLocation(id).x;
    // Nodes at x = 1 lie equally far from both cells and take the plain mean of (1, 0, 0) and (0,
    // 2, 3); the outer nodes touch a single cell.
    const EVector3f expected = x < 0.5 ? EVector3f{1, 0, 0} : x < 1.5 ? EVector3f{0.5f, 1, 1.5f} : EVector3f{0, 2, 3};
    EXPECT_EQ(nodes[id - 1].vector, expected);
    EXPECT_TRUE(nodes[id - 1].active);
  }
  // The longest vector is (0, 2, 3), of length sqrt(4 + 9), so the step's stored maximum of 4
  // shrinks while the dataset's does not.
  EXPECT_FLOAT_EQ(flow->GetTimestepMax(0), std::sqrt(13.0f));
  EXPECT_FLOAT_EQ(flow->GetTimestepMin(0), 1.0f);
  EXPECT_EQ(flow->maximum, 4.0) << "the dataset's range only widens";
}

TEST_F(NodeVectorsTest, NodesOfNoActiveCellGetTheZeroVectorAndWorkingVectorsKeepTheRange) {
  functionrec* flow = vector("flow", root);
  grid.vectors.SetActive(flow);
  // Working vectors stand in for the stored ones, here with only cell 1 active.
  flow->SetWorkingVectorArrays({{7, 0, 0}, {0, 9, 0}}, {1, 0});
  const std::vector<NodeVector> nodes = noMap3DGridVectorsToNodes(cells);
  ASSERT_EQ(nodes.size(), 12u);
  EXPECT_EQ(nodes[1].vector, (EVector3f{7, 0, 0})) << "a shared node with one active cell takes its vector";
  EXPECT_EQ(nodes[2].vector, (EVector3f{}));
  EXPECT_FALSE(nodes[2].active);
  EXPECT_EQ(flow->GetTimestepMax(0), 4.0) << "working vectors leave the step's range alone";
}

TEST_F(NodeVectorsTest, AMeshCentredGridGivesNodeIVectorI) {
  grid.shape.cellCentred = false;
  grid.vectors.SetActive(vector("flow", root));
  const std::vector<NodeVector> nodes = noMap3DGridVectorsToNodes(cells);
  // There is one node for each of the two stored vectors here, not the twelve corners of the
  // cells.
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[1].vector, (EVector3f{0, 2, 3}));
}

TEST_F(NodeVectorsTest, WithoutAnActiveVectorDatasetNothingIsMapped) {
  EXPECT_TRUE(noMap3DGridVectorsToNodes(cells).empty());
}

TEST_F(NodeVectorsTest, TheStepRangeCountsActiveVectorsOfTheGridsOnly) {
  functionrec* flow = vector("flow", root, 2);
  grid.vectors.SetActive(flow);
  flow->SetCurrentTimestep(1);
  const std::vector<EVector3f> vectors = {{3, 4, 0}, {0, 0, 0.5f}, {60, 80, 0}};
  // The lengths are 5, 0.5 and 100; the last is flagged inactive, so the step becomes 0.5 .. 5.
  fnUpdateVectorStepRange(&vectors, MK_GRID3D, {1, 1, 0});
  EXPECT_EQ(flow->GetTimestepMax(1), 5.0);
  EXPECT_EQ(flow->GetTimestepMin(1), 0.5);
  EXPECT_EQ(flow->minimum, 0.5) << "widened";
  EXPECT_EQ(flow->GetTimestepMax(0), 4.0) << "other steps keep theirs";
  fnUpdateVectorStepRange(nullptr, MK_GRID3D, {});
  // Step 1 has f = 2, so its second vector is (0, 4, 6), of length sqrt(52).
  EXPECT_FLOAT_EQ(flow->GetTimestepMax(1), std::sqrt(52.0f)) << "null: the dataset's current step";
  fnUpdateVectorStepRange(&vectors, MK_SCAT3D, {});
  EXPECT_FLOAT_EQ(flow->GetTimestepMax(1), std::sqrt(52.0f)) << "other module kinds change nothing";
}

// The grid's table tells which cells are active: the refreshed step range counts their vectors only.
class CountedVectorsTest : public DataSetEditingFixture {
 protected:
  void SetUp() override {
    DataSetEditingFixture::SetUp();
    grid.shape.cellCentred = true;
  }
  // Cell 1 (1, 0, 0) and cell 2 (0, 2, 3), stored with the range 1..4; with flags when asked.
  functionrec* flow(bool flagged) {
    VectorSteps s;
    s.name = "flow";
    s.nc = 2;
    s.values = {{{1, 0, 0}, {0, 2, 3}}};
    s.times = {0.0};
    // The stored maximum of 4 is above the longest vector, sqrt(13) or about 3.61, so a 4
    // afterwards means that the range was not recomputed.
    s.minima = {1};
    s.maxima = {4};
    if (flagged) s.flags = {{1, 1}};
    return fnNewFunctionToVectorList(&grid.vectors, MK_GRID3D, s, root, pool.Make(true), nullptr);
  }
  const UnitGrid cells{2, 1, 1};
};

TEST_F(CountedVectorsTest, TheRefreshedStepRangeCountsTheVectorsOfActiveCellsOnly) {
  const double longest = std::sqrt(13.0);
  struct Case {
    const char* what;
    std::vector<bool> counted;
    bool flagged, working;
    double maximum, minimum;
  };
  const Case cases[] = {
      {"every cell active", {true, true}, false, false, longest, 1.0},
      {"the second cell inactive", {true, false}, false, false, 1.0, 1.0},
      {"the first cell inactive", {false, true}, false, false, longest, longest},
      {"a step with activity flags keeps its range", {true, false}, true, false, 4.0, 1.0},
      {"working vectors keep the range", {true, false}, false, true, 4.0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The table is set before the refresh, which takes the active cells from it. With only the
    // second cell active, minimum and maximum are both that vector's length.
    table.counted = c.counted;
    functionrec* d = flow(c.flagged);
    ASSERT_NE(d, nullptr);
    if (c.working) d->SetWorkingVectorArrays({{1, 0, 0}, {0, 2, 3}}, {});
    grid.vectors.SetActive(d);
    fnRefreshGridVectorStepRange(MK_GRID3D);
    EXPECT_NEAR(d->GetTimestepMax(0), c.maximum, 1e-6);
    EXPECT_NEAR(d->GetTimestepMin(0), c.minimum, 1e-6);
  }
}

TEST_F(CountedVectorsTest, MappingTheVectorsToTheNodesCountsTheSameCells) {
  table.counted = {true, false};
  functionrec* d = flow(false);
  grid.vectors.SetActive(d);
  noMap3DGridVectorsToNodes(cells);
  EXPECT_NEAR(d->GetTimestepMax(0), 1.0, 1e-6);
  // With both cells active a refresh that ran would raise the maximum to about 3.61; staying at 1
  // shows that this module kind is passed over.
  table.counted = {true, true};
  fnRefreshGridVectorStepRange(MK_SCAT3D);
  EXPECT_NEAR(d->GetTimestepMax(0), 1.0, 1e-6) << "other module kinds change nothing";
}

}  // namespace
