// Three iso-surfaces of a 100 x 100 x 100 grid against one pass over every cell edge (twelve per
// cell, through the same corner query) testing its ends for a sign change: the build should stay
// within 4x of it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridZoneLists.h"
#include "geom/iso/GridIsoSurfaces.h"
#include "geom/iso/IsoBuildState.h"
#include "geom/iso/IsoSurfaceRecords.h"

namespace {

constexpr int kCells = 100;
constexpr double kIsoValues[3] = {250.0, 500.0, 750.0};

// A curved field, so that the surfaces cross cells at every angle.
void buildFieldGrid() {
  gridcreaterec p;
  p.lengthX = p.lengthY = p.lengthZ = 1000.0;
  p.numCellsX = p.numCellsY = p.numCellsZ = kCells;
  fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
  gridrec& g = ge3DGrid();
  for (size_t id = 1; id <= g.nodes.size(); ++id) {
    Point3d q;
    geGet3DNodeLocation(&q, static_cast<int>(id));
    g.nodes[id - 1]->setScalar(static_cast<float>(std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z) / 1.7));
  }
  gdBuildAllGridBoundaryTrilists();
}

void BM_CreateGridIsoSurfaces(benchmark::State& state) {
  buildFieldGrid();
  gd3DGridDisp.isosurfaces.SetOn(1);
  isClearIsoSurfaces();
  for (auto _ : state) {
    for (int n = 0; n < 3; ++n) {
      isIsoState.surfaces[n]->value = kIsoValues[n];
      isIsoState.surfaces[n]->rebuild = 1;
    }
    isCreateGridIsoSurfaces();
    benchmark::DoNotOptimize(isIsoState.surfaces[2]->surface);
  }
  isFreeIsoSurfaces();
  daDelete3DGridData(0);
}

void BM_TestEveryCellEdgeForASignChange(benchmark::State& state) {
  buildFieldGrid();
  const gridrec& g = ge3DGrid();
  const int cells = g.NumCells();
  for (auto _ : state) {
    long long crossed = 0;
    for (int id = 1; id <= cells; ++id) {
      int corners[8];
      geGet3DCellNodes(id, corners);
      for (const auto& edge : kIsoHexahedron.edgeCorners) {
        const double a = g.nodes[corners[edge[0]] - 1]->scalar() - kIsoValues[1];
        const double b = g.nodes[corners[edge[1]] - 1]->scalar() - kIsoValues[1];
        crossed += (a < 0) != (b < 0);
      }
    }
    benchmark::DoNotOptimize(crossed);
  }
  daDelete3DGridData(0);
}

}  // namespace

BENCHMARK(BM_CreateGridIsoSurfaces)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TestEveryCellEdgeForASignChange)->Unit(benchmark::kMillisecond);
