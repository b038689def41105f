#pragma once
// Particles laid out in grid cells: within the cell, on its six faces, or on the water table
// surface, as cell-local fractions at the centres of equal slices.
#include <array>
#include <vector>

struct gridcellrec;

// Distributions.
enum : int { kWithinCell = 0, kOnCellFaces = 1, kOnWaterTable = 2 };
inline constexpr int kParticleCounts = 15;
inline constexpr int kSliderPositions = 28;
using mpParticleCounts = std::array<int, kParticleCounts>;

struct mpParticleDistribution {
  int sliderPosition = 1;
  unsigned char moreOptions = 0;
  unsigned char allowMoreOptions = 1;
  unsigned char allowDistributionChoice = 1;
  int distribution = kOnWaterTable;
  // The 15 counts, in this order.
  int nx = 1, ny = 1, nz = 1;
  int face1Ny = 7, face1Nz = 1, face2Ny = 7, face2Nz = 1;
  int face3Nx = 7, face3Nz = 1, face4Nx = 7, face4Nz = 1;
  int face5Nx = 0, face5Ny = 0, face6Nx = 0, face6Ny = 0;

  mpParticleCounts Counts() const;
  void SetCounts(const mpParticleCounts& counts);
};

// The counts the slider position gives the distribution (faces 1 to 5 of "On cell faces" keep
// their values but for the side counts the slider sets).
void mpiCountsFromSlider(int position, int distribution, mpParticleDistribution& record);
// Particles per cell of the distribution with these counts.
int mpiParticleCount(int distribution, const mpParticleCounts& counts);
// The particles of one cell, as cell-local (x, y, z) fractions, in generation order.
std::vector<std::array<double, 3>> mpiCellParticleFractions(int distribution, const mpParticleCounts& counts);

// Into the active set of the MODFLOW container (made first when there is none); on the water table
// a cell whose column has no active cell gets none.
void mpGenerateCellParticles(int distribution, const mpParticleCounts& counts, const std::vector<gridcellrec*>& cells);
