/*
 * Lays out one pattern of cell-local positions for a distribution and puts it into the given cells
 * as particles. The 15 counts drive the layout: the slider or SetCounts fills them, Counts lists
 * them in a fixed order, and the count and pattern functions read them by index. That order must
 * therefore stay the same in all of these places.
 */
#include "models/modpath/data/CellParticles.h"

#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modpath/particles/Particles.h"

namespace {

// Centres of n equal slices of 0 to 1: n = 2 gives 0.25 and 0.75, so no particle lies on a cell
// edge along this axis.
double slice(int k, int n) { return (k + 0.5) / n; }

using Fractions = std::vector<std::array<double, 3>>;

// A face pattern: the fixed axis at its value, the outer count along the second axis.
void face(Fractions& out, int fixedAxis, double value, int innerAxis, int inner, int outerAxis, int outer) {
  for (int b = 0; b < outer; ++b)
    for (int a = 0; a < inner; ++a) {
      std::array<double, 3> f{};
      f[static_cast<size_t>(fixedAxis)] = value;
      f[static_cast<size_t>(innerAxis)] = slice(a, inner);
      f[static_cast<size_t>(outerAxis)] = slice(b, outer);
      out.push_back(f);
    }
}

void topFace(Fractions& out, const mpParticleCounts& c) { face(out, 2, 1.0, 0, c[13], 1, c[14]); }

}  // namespace

mpParticleCounts mpParticleDistribution::Counts() const {
  return {nx, ny, nz, face1Ny, face1Nz, face2Ny, face2Nz, face3Nx, face3Nz, face4Nx, face4Nz,
          face5Nx, face5Ny, face6Nx, face6Ny};
}

void mpParticleDistribution::SetCounts(const mpParticleCounts& c) {
  nx = c[0], ny = c[1], nz = c[2];
  face1Ny = c[3], face1Nz = c[4], face2Ny = c[5], face2Nz = c[6];
  face3Nx = c[7], face3Nz = c[8], face4Nx = c[9], face4Nz = c[10];
  face5Nx = c[11], face5Ny = c[12], face6Nx = c[13], face6Ny = c[14];
}

// Steps are dealt in turn to a, b and, within a cell only, c. Position 5 gives 3, 2, 2 within a
// cell and 3, 3 otherwise; position 1 leaves all at 1.
void mpiCountsFromSlider(int position, int distribution, mpParticleDistribution& r) {
  int a = 1, b = 1, c = 1;
  for (int s = 1; s < position;) {
    ++a;
    if (++s >= position) break;
    ++b;
    if (++s >= position) break;
    if (distribution == kWithinCell) {
      ++c;
      ++s;
    }
  }
  if (distribution == kWithinCell) {
    r.nx = a, r.ny = b, r.nz = c;
  } else if (distribution == kOnCellFaces) {
    // Zero counts for face 6 leave the top face without particles.
    r.face1Ny = b, r.face2Ny = b, r.face3Nx = a, r.face4Nx = a, r.face6Nx = 0, r.face6Ny = 0;
  } else {
    r.face6Nx = a, r.face6Ny = b;
  }
}

// Must agree with the number of entries mpiCellParticleFractions makes. The record's initial
// counts give 28 on cell faces: 7 on each of the four sides and none on faces 5 and 6.
int mpiParticleCount(int distribution, const mpParticleCounts& c) {
  if (distribution == kWithinCell) return c[0] * c[1] * c[2];
  if (distribution == kOnCellFaces)
    return c[3] * c[4] + c[5] * c[6] + c[7] * c[8] + c[9] * c[10] + c[11] * c[12] + c[13] * c[14];
  return c[13] * c[14];
}

Fractions mpiCellParticleFractions(int distribution, const mpParticleCounts& c) {
  Fractions out;
  if (distribution == kWithinCell) {
    for (int k = 0; k < c[2]; ++k)
      for (int j = 0; j < c[1]; ++j)
        for (int i = 0; i < c[0]; ++i) out.push_back({slice(i, c[0]), slice(j, c[1]), slice(k, c[2])});
  } else if (distribution == kOnCellFaces) {
    face(out, 0, 0.0, 1, c[3], 2, c[4]);
    face(out, 0, 1.0, 1, c[5], 2, c[6]);
    face(out, 1, 0.0, 0, c[7], 2, c[8]);
    face(out, 1, 1.0, 0, c[9], 2, c[10]);
    face(out, 2, 0.0, 0, c[11], 1, c[12]);
    topFace(out, c);
  } else {
    topFace(out, c);
  }
  return out;
}

void mpGenerateCellParticles(int distribution, const mpParticleCounts& counts, const std::vector<gridcellrec*>& cells) {
  EParticles& container = mpModflowParticles();
  if (container.GetNumSets() == 0) container.NewSet(true, true);
  // Any other value means the water table; settling it here lets the column test below catch those
  // values too.
  if (distribution != kWithinCell && distribution != kOnCellFaces) distribution = kOnWaterTable;
  // The pattern does not depend on the cell, so it is made once for all of them.
  const Fractions pattern = mpiCellParticleFractions(distribution, counts);
  int layers = 0;
  ge3DGrid().GetDimensions(nullptr, nullptr, &layers);
  for (const gridcellrec* cell : cells) {
    if (!cell) continue;
    if (distribution == kOnWaterTable && !geGetFirstActiveCellInColumn(cell->i(), cell->j(), layers)) continue;
    const int id = static_cast<int>(cell->id());
    for (const auto& f : pattern) container.AddParticle(EParticle(f[0], f[1], f[2], id, -1, -1, kParticleModflow), -1);
  }
}
