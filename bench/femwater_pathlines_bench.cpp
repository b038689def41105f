// Tracking 1000 particles through a 3D mesh of 100 x 100 x 10 unit hexahedra in a uniform pore
// velocity, with the FEMWATER tracking callbacks, against locating every point of the paths with the
// element search. The target: counter "ratio" (tracking time over locating time, both over the same
// number of points) at most 2.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "base/geom/Point3d.h"
#include "core/drawing/DrawCallbacks.h"
#include "geom/mesh/ElementSearch3D.h"
#include "geom/mesh/record/MeshRecord.h"
#include "hexahedron_lattice.h"
#include "models/femwater/FemwaterPoreVelocities.h"
#include "models/femwater/FemwaterTrackingCallbacks.h"
#include "models/modpath/particles/ParticleSet.h"
#include "paired_timing.h"
#include "platform/RecordingUserInterface.h"

namespace {

constexpr int kNx = 100, kNy = 100, kNz = 10, kParticles = 1000;

// Lists are accepted and nothing drawn: the set empties its lists when it goes.
dpDrawingCallbacks silentCallbacks() {
  dpDrawingCallbacks table = dpWindowLayerCallbacks();
  table.beginDisplayList = [](const char*, unsigned char) { return 1; };
  table.endDisplayList = [] {};
  return table;
}

std::vector<Point3d> pathPoints(const EParticleSet& set) {
  std::vector<Point3d> points;
  for (const EParticle& p : set.particles)
    for (int i = 0; i < p.numPoints; ++i) points.push_back({p.Path()[i].x, p.Path()[i].y, p.Path()[i].z});
  return points;
}

void BM_TrackingAgainstElementSearch(benchmark::State& state) {
  RecordingUserInterface ui;
  const dpDrawingCallbacks table = silentCallbacks();
  dpSetDrawingCallbacks(&table);
  meshrec& mesh = me3DMesh();
  buildHexahedronLattice(mesh, kNx, kNy, kNz);
  mesh.UpdateIds();
  fwPoreVelocities().assign(static_cast<std::size_t>(mesh.nodes.maxNodeId), {1.0f, 0.37f, 0.11f});
  fwBuildTrackingArrays();
  mpSetTrackingCallbacks(fwTrackingCallbacks());
  const elElementSearchGrid grid = elBuildElementSearchGrid(mesh.elements);
  {
    EParticleSet set(false, kSetNoOwner);
    std::mt19937 random(2026);
    std::uniform_real_distribution<double> x(0.5, 10.0), y(0.5, kNy - 0.5), z(0.5, kNz - 0.5);
    while (static_cast<int>(set.particles.size()) < kParticles) {
      const Point3d p{x(random), y(random), z(random)};
      if (const elementrec* e = elFindElementAndInterpolate(grid, p.x, p.y, p.z, nullptr, nullptr, nullptr))
        set.particles.emplace_back(p.x, p.y, p.z, e->id, -1, -1, 0);
    }
    std::vector<Point3d> points;
    timeAgainstReference(
        state, [&] { set.InvalidatePathlines(); },
        [&] {
          bool abort = false;
          set.ComputePathlines(abort);
        },
        [&] { points = pathPoints(set); },
        [&] {
          for (const Point3d& p : points)
            benchmark::DoNotOptimize(elFindElementAndInterpolate(grid, p.x, p.y, p.z, nullptr, nullptr, nullptr));
        });
    state.counters["points"] = static_cast<double>(points.size());
  }
  fwFreeTrackingArrays();
  fwPoreVelocities() = {};
  mpSetTrackingCallbacks({});
  mesh.Reset();
  dpSetDrawingCallbacks(nullptr);
}
BENCHMARK(BM_TrackingAgainstElementSearch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
