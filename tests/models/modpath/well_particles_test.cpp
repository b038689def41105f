// Rings of particles at wells: their places, one ring per cell, the kind of well that qualifies,
// the set's direction and start, the selected-cells scope, a second run replacing the rings, and the user's
// selection in other cells left as it was.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/ModflowFixture.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "models/modpath/data/WellParticles.h"
#include "models/modpath/particles/Particles.h"

namespace {

constexpr int kWellParticlesWell = 3;

class WellParticlesTest : public ModflowFixture {
 protected:
  void TearDown() override {
    mpModflowParticles().Clear();
    ModflowFixture::TearDown();
  }
  // Wells in cells 2, 2 and 4 (two periods): the first extracts, the second injects then extracts,
  // the third injects.
  void wells() {
    newSimulation(4, 1, 1);
    mfSimulation()->steadyState = 0;
    mfSetNumStressPeriods(2);
    const BcCellSeries rates = {{-1.0, -1.0}, {2.0, -3.0}, {0.0, 4.0}};
    ASSERT_TRUE(mfModelData()->AddBcCells(kWellParticlesWell, {2, 2, 4}, {"", "", ""}, {"a", "b", "c"}, {1.0, 1.0, 1.0},
                                          {0, 0, 0}, &rates));
  }
  static std::vector<std::pair<int, int>> cellsAndCounts() {
    std::vector<std::pair<int, int>> out;
    for (const EParticle& p : mpModflowParticles().GetSet(-1).particles)
      if (out.empty() || out.back().first != p.cell)
        out.push_back({p.cell, 1});
      else
        ++out.back().second;
    return out;
  }
};

TEST_F(WellParticlesTest, RingsInTheCellsOfTheChosenKind) {
  wells();
  int in = 0, out = 0;
  mpCountWellRates(&in, &out);
  EXPECT_EQ(in, 2);
  EXPECT_EQ(out, 3);
  EXPECT_EQ(mpWellCells(kWellsExtraction), (std::set<int>{2}));
  EXPECT_EQ(mpWellCells(kWellsInjection), (std::set<int>{2, 4}));
  // A well without flow is still a well cell, though it qualifies for neither type.
  const BcCellSeries none = {{0.0, 0.0}};
  ASSERT_TRUE(mfModelData()->AddBcCells(kWellParticlesWell, {3}, {""}, {"d"}, {1.0}, {0}, &none));
  EXPECT_EQ(mpAllWellCells(), (std::set<int>{2, 3, 4}));
  EXPECT_EQ(mpWellCells(kWellsInjection), (std::set<int>{2, 4}));

  mpiGenerateWellParticles(4, kWellsExtraction, false, {}, 100.0);
  EParticles& particles = mpModflowParticles();
  EXPECT_EQ(cellsAndCounts(), (std::vector<std::pair<int, int>>{{2, 4}}));  // one ring for two wells
  const double places[4][2] = {{0.75, 0.5}, {0.5, 0.75}, {0.25, 0.5}, {0.5, 0.25}};
  for (int i = 0; i < 4; ++i) {
    const EParticle& p = particles.GetSet(-1).particles[i];
    EXPECT_NEAR(p.x, places[i][0], 1e-12);
    EXPECT_NEAR(p.y, places[i][1], 1e-12);
    EXPECT_DOUBLE_EQ(p.z, 0.5);
  }
  EXPECT_EQ(particles.GetDirection(-1), 1);
  EXPECT_DOUBLE_EQ(particles.GetStartTime(false, 0.0, -1), 100.0);

  mpiGenerateWellParticles(1, kWellsInjection, false, {}, 100.0);
  EXPECT_EQ(cellsAndCounts(), (std::vector<std::pair<int, int>>{{2, 1}, {4, 1}})) << "the rings are replaced";
  EXPECT_EQ(particles.GetDirection(-1), 0);
  EXPECT_DOUBLE_EQ(particles.GetStartTime(false, 0.0, -1), 0.0);
  EXPECT_NEAR(particles.GetSet(-1).particles[0].x, 0.75, 1e-12);

  mpiGenerateWellParticles(3, kWellsInjection, true, {4}, 100.0);
  EXPECT_EQ(cellsAndCounts(), (std::vector<std::pair<int, int>>{{4, 3}}));
  mpiGenerateWellParticles(3, kWellsInjection, true, {1}, 100.0);
  EXPECT_TRUE(particles.GetSet(-1).particles.empty()) << "no selected well cell, no particles";

  // A well cell hidden from the display takes no ring.
  ge3DGrid().cells[3]->gridFlags &= static_cast<unsigned char>(~GRID_CELL_VISIBLE);
  mpiGenerateWellParticles(2, kWellsInjection, false, {}, 100.0);
  EXPECT_EQ(cellsAndCounts(), (std::vector<std::pair<int, int>>{{2, 2}}));
}

// The rings replace only the particles of the wells' cells: particles the user has selected in
// other cells stay, still selected.
TEST_F(WellParticlesTest, ParticlesSelectedElsewhereStay) {
  wells();
  EParticles& particles = mpModflowParticles();
  particles.NewSet(true, true);
  for (int cell : {1, 2, 3}) particles.AddParticle(EParticle(0.5, 0.5, 0.5, cell, -1, -1, kParticleModflow), -1);
  EParticleSet& set = particles.GetSet(-1);
  set.SelectParticle(1);  // in well cell 2: goes with the old ring
  set.SelectParticle(2);  // in cell 3, no well
  mpiGenerateWellParticles(2, kWellsExtraction, false, {}, 100.0);
  EXPECT_EQ(cellsAndCounts(), (std::vector<std::pair<int, int>>{{1, 1}, {3, 1}, {2, 2}}));
  ASSERT_EQ(set.particles.size(), 4u);
  EXPECT_FALSE(set.particles[0].IsSelected());
  EXPECT_TRUE(set.particles[1].IsSelected()) << "the user's selection in cell 3 stays";
}

}  // namespace
