// EHorizons::IntersectSurfaces over a regular grid TIN of 10^4 and of 10^5 vertices, in the same run:
// five horizon surfaces, planes tilted each its own way, cross one another inside the TIN, so
// triangles are split along every crossing and the working 2D mesh is built from the result.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "app/horizons/Horizons.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinFromPoints.h"

namespace {

constexpr int kHorizons = 5;

tinrec* gridTin(int side) {
  std::vector<Point3d> points;
  for (int j = 0; j < side; ++j)
    for (int i = 0; i < side; ++i) points.push_back({double(i), double(j), 0.0});
  tinrec* tin = tnNewTin(false, nullptr, "primary");
  tnBuildTinFromPoints(points, *tin);
  return tin;
}

// Bottom at 0, top at 100, and between them planes through 50 at x = 0.373 of the width that tilt along x by different
// slopes.
std::vector<std::vector<float>> crossingSurfaces(const tinrec& tin, int side) {
  std::vector<std::vector<float>> rows(kHorizons + 2);
  for (const vertexrec* v = tin.vertices.head; v; v = v->next) {
    rows.front().push_back(0.0f);
    rows.back().push_back(100.0f);
    for (int h = 1; h <= kHorizons; ++h)
      rows[h].push_back(static_cast<float>(50.0 + (h - 3) * 10.0 * (v->x / side - 0.373)));
  }
  return rows;
}

void BM_IntersectSurfaces(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  tinrec* tin = gridTin(side);
  const std::vector<std::vector<float>> surfaces = crossingSurfaces(*tin, side);
  for (auto _ : state) {
    EHorizons horizons;
    horizons.primaryTin = tin;
    horizons.options.useConceptualModel = false;
    horizons.surfaces = surfaces;
    horizons.IntersectSurfaces(kHorizons + 2, true);
    state.counters["vertices"] = static_cast<double>(horizons.surfaces.front().size());
    me2DMesh().Reset();
  }
  tnDeleteTin(tin);
}

BENCHMARK(BM_IntersectSurfaces)->Arg(100)->Arg(317)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
