// Particles laid out in cells: the slider's counts, the patterns and where cell-local fractions lie.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/display/ModflowHeads.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/ModflowFixture.h"
#include "models/modpath/data/CellParticles.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/data/ModpathInstall.h"
#include "models/modpath/particles/CellLocalCoordinates.h"
#include "models/modpath/particles/Particles.h"

namespace {

// Each row gives a slider position, the resulting total and the two counts of the horizontal
// plane. The vertical count follows from them: position 4 within a cell gives 8 particles with 2
// by 2 in plan, so 2 in z, while position 2 gives 2 by 1 with a single level. On the water table
// the total is just the product of the two, 15 x 14 = 210 at position 28.
TEST(CellParticleCounts, TheSliderGivesTheCounts) {
  struct Case {
    int position, distribution, particles;
    // The expected x and y counts. They are compared with nx and ny within a cell, but with
    // face6Nx and face6Ny on the water table, which takes its counts from face 6.
    int a, b;
  } cases[] = {
      {1, kWithinCell, 1, 1, 1},        {2, kWithinCell, 2, 2, 1},       {4, kWithinCell, 8, 2, 2},
      {28, kWithinCell, 1000, 10, 10},  {4, kOnWaterTable, 6, 3, 2},     {5, kOnWaterTable, 9, 3, 3},
      {28, kOnWaterTable, 210, 15, 14},
  };
  for (const Case& c : cases) {
    mpParticleDistribution d;
    mpiCountsFromSlider(c.position, c.distribution, d);
    EXPECT_EQ(mpiParticleCount(c.distribution, d.Counts()), c.particles) << c.position << " " << c.distribution;
    EXPECT_EQ(c.distribution == kWithinCell ? d.nx : d.face6Nx, c.a) << c.position;
    EXPECT_EQ(c.distribution == kWithinCell ? d.ny : d.face6Ny, c.b) << c.position;
  }
  // For the cell faces one slider value sets the horizontal count of the side faces alike:
  // position 3 gives 2 along y on face 1 and 2 along x on face 3.
  mpParticleDistribution faces;
  mpiCountsFromSlider(3, kOnCellFaces, faces);
  EXPECT_EQ(faces.face1Ny, 2);
  EXPECT_EQ(faces.face3Nx, 2);
  EXPECT_EQ(faces.face1Nz, 1) << "the slider leaves the vertical face counts";
}

// The default counts give 28 points, 7 on each of four side faces. Index 0 starts the face at x =
// 0, index 7 the one at x = 1 and index 14 the one at y = 0, so the order of the faces is checked
// too. The first of 7 slices has its centre at 0.5 / 7, and a single vertical slice puts z at 0.5.
TEST(CellParticleCounts, PatternsSitAtSliceCentres) {
  const mpParticleDistribution defaults;
  const auto faces = mpiCellParticleFractions(kOnCellFaces, defaults.Counts());
  ASSERT_EQ(faces.size(), 28u);
  EXPECT_TRUE(std::all_of(faces.begin(), faces.end(), [](const auto& f) { return f[2] == 0.5; }));
  EXPECT_EQ(faces[0][0], 0.0);
  EXPECT_EQ(faces[0][1], 0.5 / 7);
  EXPECT_EQ(faces[7][0], 1.0);
  EXPECT_EQ(faces[14][1], 0.0);
  // Value initialisation leaves the counts at 0, and the three set here are the x, y and z counts
  // used within a cell. One slice in each direction puts the only particle at the cell's centre.
  mpParticleCounts one{};
  one[0] = one[1] = one[2] = 1;
  const auto within = mpiCellParticleFractions(kWithinCell, one);
  ASSERT_EQ(within.size(), 1u);
  EXPECT_EQ(within[0], (std::array<double, 3>{0.5, 0.5, 0.5}));
  one[2] = 0;
  EXPECT_TRUE(mpiCellParticleFractions(kWithinCell, one).empty()) << "a count of 0 makes nothing";
}

// Adds the MODPATH data to the MODFLOW fixture. The base is set up first and torn down last, so
// the MODPATH simulation is deleted while the MODFLOW side still exists.
class CellParticlesTest : public ModflowFixture {
 protected:
  void SetUp() override {
    ModflowFixture::SetUp();
    mpInstallModpath();
  }
  void TearDown() override {
    mpDeleteSimulation();
    ModflowFixture::TearDown();
  }
  // A grid of 2 x 2 cells in one layer whose first cell lies between 4 and 20; that cell's id.
  int firstCellFrom20To4() {
    // Only the first cell gets these elevations; a test that compares another cell has to set that
    // cell's record itself. The returned id counts from 1, so its value in a dataset is at id - 1.
    newSimulation(2, 2, 1);
    gridcellrec* cell = geGet3DCell(1, 1, 1);
    mfCellRecord(cell)->top = 20.0;
    mfCellRecord(cell)->bottom = 4.0;
    return static_cast<int>(cell->id());
  }
  // A head dataset of one step in a MODFLOW solution folder of the grid.
  void headDataSet(const std::vector<float>& values, const std::vector<unsigned char>& flags = {}) {
    // Values must hold one number per cell and may not be empty, because the minimum and maximum
    // are taken through iterators that are dereferenced at once. Without flags the steps carry
    // none, and no cell is marked inactive by the dataset.
    ETreeItem* root = ptGetOrCreateRootItem(ptGetRootIndex(MK_GRID3D));
    ETreeItem* folder = fnNewSolution(root, MK_GRID3D, "/runs/site.mfs", SOLUTION_MODFLOW);
    EDataSetList::ScalarSteps steps;
    steps.name = "head";
    steps.nc = static_cast<int>(values.size());
    steps.values = {values};
    if (!flags.empty()) steps.flags = {flags};
    steps.times = {0.0};
    steps.minima = {*std::min_element(values.begin(), values.end())};
    steps.maxima = {*std::max_element(values.begin(), values.end())};
    functionrec* d =
        fnNewFunctionToScalarList(&ge3DGrid().scalarData, MK_GRID3D, steps, folder, nodes.Make(false), nullptr);
    ASSERT_TRUE(d);
    d->dataCode = kSolutionHeads;
  }
  // A member, so that the pool outlives headDataSet, which hands the new dataset a node made from
  // it.
  EDataSetNodePool nodes;
};

// Slider position 4 makes 2 x 2 x 2 = 8 particles in a cell, so two cells give 16 and index 8 is
// the first one of the second cell. The particles follow the order of the cell list. The first
// lies at x = 0.25, the centre of the first of two halves.
TEST_F(CellParticlesTest, GeneratedParticlesGoIntoTheActiveSet) {
  newSimulation(3, 3, 2);
  std::vector<gridcellrec*> cells{geGet3DCell(1, 1, 1), geGet3DCell(2, 2, 2)};
  mpParticleDistribution d;
  mpiCountsFromSlider(4, kWithinCell, d);
  mpGenerateCellParticles(kWithinCell, d.Counts(), cells);
  EParticles& c = mpModflowParticles();
  ASSERT_EQ(c.GetNumSets(), 1);
  // Index -1 stands for the active set; generating the particles made it, as the test adds no set
  // of its own.
  EXPECT_EQ(c.GetNumSetParticles(-1), 16);
  const EParticle& first = c.GetSet(-1).particles[0];
  EXPECT_EQ(first.cell, static_cast<int>(cells[0]->id()));
  EXPECT_EQ(first.flags, kParticleModflow);
  EXPECT_EQ(first.x, 0.25);
  EXPECT_EQ(c.GetSet(-1).particles[8].cell, static_cast<int>(cells[1]->id()));
}

TEST_F(CellParticlesTest, TheWaterTableNeedsAnActiveCellInTheColumn) {
  newSimulation(2, 1, 2);
  gridrec& g = ge3DGrid();
  // Makes sure that cells start out active; otherwise switching them off below would prove
  // nothing.
  ASSERT_TRUE(g.IsCellActive(1));
  // Both layers of the first column are switched off, so the cell chosen there yields no
  // particles. The second column gives 3 x 2 = 6, which lie at the top of the chosen cell, local z
  // 1.0.
  for (int k = 1; k <= 2; ++k) g.SetCellActive(static_cast<int>(geGet3DCell(1, 1, k)->id()), false);
  mpParticleDistribution d;
  mpiCountsFromSlider(4, kOnWaterTable, d);
  mpGenerateCellParticles(kOnWaterTable, d.Counts(), {geGet3DCell(1, 1, 2), geGet3DCell(1, 2, 2)});
  ASSERT_TRUE(geGetFirstActiveCellInColumn(1, 2, 2));
  ASSERT_EQ(mpModflowParticles().GetNumSetParticles(-1), 6);
  EXPECT_EQ(mpModflowParticles().GetSet(-1).particles[0].cell, static_cast<int>(geGet3DCell(1, 2, 2)->id()));
  EXPECT_EQ(mpModflowParticles().GetSet(-1).particles[0].z, 1.0);
}

TEST_F(CellParticlesTest, LocalCoordinatesSpanTheCellUpToTheHead) {
  const int id = firstCellFrom20To4();
  double top = 0.0, bottom = 0.0;
  // The elevations are asked from the grid instead of being assumed, so the expectations follow
  // what the grid reports.
  ASSERT_TRUE(geGetCellTopBottom(geGet3DCell(1, 1, 1), &top, &bottom));
  ASSERT_LT(bottom, top);
  const Point3d low = mpCellLocalToWorld(id, 0.0, 0.0, 0.0);
  const Point3d high = mpCellLocalToWorld(id, 1.0, 1.0, 1.0);
  EXPECT_DOUBLE_EQ(low.z, bottom);
  EXPECT_DOUBLE_EQ(high.z, top);
  // The absolute value is taken because only the cell's size matters here, not which way the local
  // axes run in world coordinates.
  EXPECT_DOUBLE_EQ(std::fabs(high.x - low.x), 10.0);
  EXPECT_DOUBLE_EQ(std::fabs(high.y - low.y), 10.0);
  // The dataset stores floats, so the expected head is rounded to float as well. With a cell from
  // 4 to 20 it is 12, which lies inside the cell and so becomes the height of local z 1.
  const float halfway = static_cast<float>((top + bottom) / 2);
  headDataSet(std::vector<float>(4, halfway));
  EXPECT_DOUBLE_EQ(mpCellLocalToWorld(id, 0.5, 0.5, 1.0).z, halfway);
  EParticle p(0.5, 0.5, 1.0, id, -1, -1, kParticleModflow);
  EXPECT_DOUBLE_EQ(p.GetLocation(false).z, halfway) << "a MODFLOW particle is drawn at the head";
}

// The head reader marks dry and no-flow cells inactive in the solution; their flag value (the
// flow package's dry-cell head) is no water table, so the particles keep the cell's own top.
TEST_F(CellParticlesTest, ACellTheHeadsMarkInactiveHasNoHead) {
  const int id = firstCellFrom20To4();
  double top = 0.0, bottom = 0.0;
  ASSERT_TRUE(geGetCellTopBottom(geGet3DCell(1, 1, 1), &top, &bottom));
  std::vector<float> heads(4, 12.0f);
  std::vector<unsigned char> flags(4, 1);
  heads[static_cast<std::size_t>(id - 1)] = -888.0f;
  flags[static_cast<std::size_t>(id - 1)] = 0;
  headDataSet(heads, flags);
  EXPECT_DOUBLE_EQ(mpCellLocalToWorld(id, 0.5, 0.5, 1.0).z, top);
  EXPECT_DOUBLE_EQ(mpCellLocalToWorld(id, 0.5, 0.5, 0.5).z, (top + bottom) / 2);
  // The neighbour gets the same elevations, 4 to 20, so that its head of 12 falls inside it and
  // differs from its top.
  gridcellrec* wetCell = geGet3DCell(1, 2, 1);
  mfCellRecord(wetCell)->top = 20.0;
  mfCellRecord(wetCell)->bottom = 4.0;
  const int wet = static_cast<int>(wetCell->id());
  EXPECT_DOUBLE_EQ(mpCellLocalToWorld(wet, 0.5, 0.5, 1.0).z, 12.0) << "an active neighbour keeps its head";
  {
    const MfHeadsHeld held;  // the drawing's one read of the heads answers the same
    EXPECT_DOUBLE_EQ(mpCellLocalToWorld(id, 0.5, 0.5, 1.0).z, top);
    EXPECT_DOUBLE_EQ(mpCellLocalToWorld(wet, 0.5, 0.5, 1.0).z, 12.0);
  }
}

}  // namespace
