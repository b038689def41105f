// Converting the 2D mesh between coordinate systems against converting as many bare points: the
// mesh's own work (walking its node list, the progress, the display flags) should cost little beside
// the point conversion itself. Target: the mesh within 1.5 times the points, in the same run.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/transform/ObjectCoordConversion.h"
#include "base/geom/Point3d.h"
#include "geom/mesh/record/MeshRecord.h"
#include "gis/coords/ConvertPoint.h"
#include "gis/coords/CoordState.h"
#include "gis/coords/LocalTransform.h"

namespace {

constexpr int kNodes = 1000000;

ECoordinateSystem localSystem() {
  ECoordinateSystem system;
  system.horizDatum = CS_LOCAL;
  system.horizUnits = CS_METERS;
  system.vertUnits = CS_METERS;
  return system;
}

// A shift that alternates direction keeps the points where they started over the iterations.
void setShift(double dx) {
  csLocalTransform.tx = dx;
  csApplyLocalOp(CS_TRANSLATE, 0, dx, 0, 0, 0, 0);
}

void BM_ConvertBarePoints(benchmark::State& state) {
  std::vector<Point3d> points(kNodes);
  for (int i = 0; i < kNodes; ++i) points[i] = {double(i % 1000), double(i / 1000), 1.0};
  const ECoordinateSystem system = localSystem();
  double dx = 1.0;
  for (auto _ : state) {
    setShift(dx);
    for (Point3d& p : points) csConvertPoint(p, system, system);
    dx = -dx;
    benchmark::DoNotOptimize(points.data());
  }
  state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_ConvertBarePoints)->Unit(benchmark::kMillisecond);

void BM_Convert2DMesh(benchmark::State& state) {
  meshrec& mesh = me2DMesh();
  if (mesh.nodes.numNodes != kNodes) {
    mesh.Reset();
    for (int i = 0; i < kNodes; ++i) {
      noderec* node = noNewListNode(&mesh.nodes, true, false);
      node->x = i % 1000, node->y = i / 1000, node->z = 1.0;
    }
  }
  const ECoordinateSystem system = localSystem();
  double dx = 1.0;
  for (auto _ : state) {
    setShift(dx);
    benchmark::DoNotOptimize(gnConvert2DMeshCoordinates(system, system, true));
    dx = -dx;
  }
  state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_Convert2DMesh)->Unit(benchmark::kMillisecond);

}  // namespace
