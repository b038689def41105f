// cmFindDuplicateNodes (quiet, so it removes) on 10^6 2D mesh nodes of which 10^4 repeat an earlier
// node, beside storing the same points in the plan-view point hash alone, in the same run.
#include <benchmark/benchmark.h>

#include <vector>

#include "base/numerics/HashTables.h"
#include "edit/tools/DuplicateNodes.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

constexpr int kSide = 1000;
constexpr int kEvery = 100;  // every 100th node repeats the node 37 places before it

const std::vector<Point3d>& points() {
  static const std::vector<Point3d> made = [] {
    std::vector<Point3d> p;
    p.reserve(static_cast<std::size_t>(kSide) * kSide);
    for (int k = 0; k < kSide * kSide; ++k) {
      if (k % kEvery == kEvery - 1)
        p.push_back(p[static_cast<std::size_t>(k - 37)]);
      else
        p.push_back({static_cast<double>(k % kSide), static_cast<double>(k / kSide), 0.0});
    }
    return p;
  }();
  return made;
}

void fillMesh(meshrec& mesh) {
  mesh.Reset();
  for (const Point3d& p : points()) {
    noderec* n = noNewNode(&mesh.nodes, true, false);
    n->x = p.x, n->y = p.y, n->z = p.z;
  }
}

void storeInPointHash(const std::vector<Point3d>& p) {
  auto table = utHashTableInit(static_cast<int>(p.size()));
  table->tolerance = 0.001;
  std::vector<Point3d> stored;
  stored.reserve(p.size());
  int found = 0;
  for (const Point3d& q : p)
    benchmark::DoNotOptimize(
        utHashStorePoint2D(*table, stored, {q.x, q.y, 1.0}, {kSide - 1.0, kSide - 1.0, 1.0}, {0, 0, 0}, found));
}

// The process's first large blocks come as fresh pages, and the side that ran first paid for them
// alone: one untimed round of each side lets both be timed on the same heap.
void warmUpOnce() {
  static const bool warm = [] {
    fillMesh(me2DMesh());
    cmFindDuplicateNodes(me2DMesh(), me2DMesh().elements, 3, true);
    storeInPointHash(points());
    me2DMesh().Reset();
    return true;
  }();
  benchmark::DoNotOptimize(warm);
}

void BM_FindDuplicateNodes(benchmark::State& state) {
  warmUpOnce();
  meshrec& mesh = me2DMesh();
  for (auto _ : state) {
    state.PauseTiming();
    fillMesh(mesh);
    state.ResumeTiming();
    benchmark::DoNotOptimize(cmFindDuplicateNodes(mesh, mesh.elements, 3, true));
  }
  mesh.Reset();
}

// The same mesh is made before each run, so that both runs meet the same heap.
void BM_PointHashAlone(benchmark::State& state) {
  warmUpOnce();
  meshrec& mesh = me2DMesh();
  for (auto _ : state) {
    state.PauseTiming();
    fillMesh(mesh);
    state.ResumeTiming();
    storeInPointHash(points());
  }
  mesh.Reset();
}

}  // namespace

BENCHMARK(BM_FindDuplicateNodes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PointHashAlone)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
