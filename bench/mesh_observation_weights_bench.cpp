// 1000 observation points and 10 times on a 3D mesh of 100,000 hexahedra: the first interpolation
// locates every point in the mesh, the second takes the weights from the coverage's weight file and
// only sums them (planned: at most a tenth of the first).
#include <benchmark/benchmark.h>

#include <chrono>

#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/DataSetOwner.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridDataSetOwners.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "models/observations/FlowObservationFiles.h"
#include "hexahedron_lattice.h"
#include "models/observations/results/MeshInterpolation.h"

namespace {

// Times the same interpolation twice in each iteration, first with no weight file and then with
// the one the first call left behind. The mesh, a data set of ten time steps and an empty coverage
// are set up once before the loop. Only the second call is reported as the benchmark's time; the
// first and the ratio appear as counters.
constexpr int kNx = 50, kNy = 50, kNz = 40;  // 100,000 elements of size 1
constexpr int kPoints = 1000, kTimes = 10;

// The lattice with the node values x + y + z.
std::vector<float> buildMesh() {
  buildHexahedronLattice(me3DMesh(), kNx, kNy, kNz);
  std::vector<float> values;
  // Values follow the node list's order, one for each of the 51 x 51 x 41 = 106,641 nodes.
  for (const noderec* n = me3DMesh().nodes.first.get(); n; n = n->next.get()) values.push_back(float(n->x + n->y + n->z));
  return values;
}

void BM_SecondInterpolationUsesTheWeightFile(benchmark::State& state) {
  fnResetDataSetOwners();
  geInstallGridDataSetOwners();
  ETreeItem* root = ptGetOrCreateRootItem(ptGetRootIndex(MK_GRID3D));
  const std::vector<float> values = buildMesh();
  EDataSetList::ScalarSteps steps;
  steps.name = "Head";
  steps.nc = static_cast<int>(values.size());
  std::vector<double> times;
  for (int t = 0; t < kTimes; ++t) {
    // Every step carries the same node values; only the time differs.
    steps.values.push_back(values), steps.times.push_back(t), steps.minima.push_back(0), steps.maxima.push_back(1);
    times.push_back(t);
  }
  EDataSetNodePool pool;
  functionrec* dataset = fnNewFunctionToScalarList(&ge3DGrid().scalarData, MK_GRID3D, steps,
                                                   fnNewSolution(root, MK_GRID3D, "run.fws", 2), pool.Make(false), nullptr);
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, false, nullptr);
  std::vector<int> ids;
  std::vector<Point3d> points;
  for (int p = 0; p < kPoints; ++p) {
    ids.push_back(p + 1);
    // The offsets keep each point strictly inside an element, off its faces: p = 1 gives (37.5,
    // 11.5, 7.25). The pattern repeats after 200 points, so p = 0 and p = 200 share a place but
    // have different ids.
    points.push_back({0.5 + (p * 37) % kNx, 0.5 + (p * 11) % kNy, 0.25 + (p * 7) % kNz});
  }
  double first = 0.0, second = 0.0;
  for (auto _ : state) {
    // Without this the first call of the second iteration would find the weight file of the
    // iteration before and skip the search it is meant to measure.
    obDeleteFlowObsFiles();
    for (double* elapsed : {&first, &second}) {
      // A fresh matrix, one row per time and one column per point, made before the clock starts so
      // that its allocation is not counted.
      std::vector<std::vector<double>> matrix(kTimes, std::vector<double>(kPoints, -9999999.0));
      const auto start = std::chrono::steady_clock::now();
      obInterpolateMeshToPoints(ids, points, matrix, times, dataset, coverage);
      *elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      benchmark::DoNotOptimize(matrix);
    }
    // The elapsed times are in milliseconds, while SetIterationTime takes seconds.
    state.SetIterationTime(second / 1000.0);
  }
  // Both variables are overwritten in each iteration, so the counters show the last one, not an
  // average.
  state.counters["first_ms"] = first;
  state.counters["second_ms"] = second;
  state.counters["second_over_first"] = second / first;
  // The mesh and grid data are global, so they are emptied here for whatever runs next in the
  // process.
  obDeleteFlowObsFiles();
  ptResetTree();
  fnDeleteFunctionList(ge3DGrid().scalarData);
  fnResetDataSetOwners();
  elFreeAllElements(&me3DMesh().elements);
  noDeleteAllNodes(&me3DMesh().nodes);
}
BENCHMARK(BM_SecondInterpolationUsesTheWeightFile)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
