// The starting points of 2000 MODFLOW particles in a 100 x 100 x 10 grid whose head solution puts the
// water table inside the top layer: the list of the set built from nothing, and a point pick among
// them. Each particle stands in its cell below the head, so every position asks for a cell's head.
// The target: the list under 20 ms, the pick under 5 ms (a click must answer at once).
#include <benchmark/benchmark.h>

#include <chrono>
#include <limits>
#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/display/ModflowHeads.h"
#include "models/modpath/particles/Particles.h"

namespace {

constexpr int kSide = 100, kLayers = 10, kParticles = 2000;
double checksum = 0.0;

dpDrawingCallbacks countingCallbacks() {
  dpDrawingCallbacks table = dpWindowLayerCallbacks();
  table.setColor = [](const drColor*) {};
  table.setLineAttributes = [](int, int) {};
  table.symbol = [](double x, double y, double z, int, int) { checksum += x + y + z; };
  table.beginDisplayList = [](const char*, unsigned char) { return 1; };
  table.endDisplayList = [] {};
  return table;
}

// The grid, a head of 95 in every cell (the top layer spans 100 to 90) and one set of particles
// spread over the top layer's cells.
void buildModel(EDataSetNodePool& nodes) {
  gridcreaterec p;
  p.lengthX = p.lengthY = 10.0 * kSide, p.lengthZ = 10.0 * kLayers;
  p.numCellsX = p.numCellsY = kSide, p.numCellsZ = kLayers;
  fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
  const int cells = kSide * kSide * kLayers;
  ETreeItem* root = ptGetOrCreateRootItem(ptGetRootIndex(MK_GRID3D));
  ETreeItem* folder = fnNewSolution(root, MK_GRID3D, "/runs/site.mfs", SOLUTION_MODFLOW);
  EDataSetList::ScalarSteps steps;
  steps.name = "head";
  steps.nc = cells;
  steps.values = {std::vector<float>(static_cast<size_t>(cells), 95.0f)};
  steps.times = {0.0};
  steps.minima = {95.0f};
  steps.maxima = {95.0f};
  functionrec* heads = fnNewFunctionToScalarList(&ge3DGrid().scalarData, MK_GRID3D, steps, folder, nodes.Make(false), nullptr);
  heads->dataCode = kSolutionHeads;
  EParticles& sets = mpModflowParticles();
  sets.NewSet(false, false);
  EParticleSet& set = sets.sets.back();
  for (int n = 0; n < kParticles; ++n)
    set.particles.emplace_back(0.5, 0.5, 0.5, 1 + (n * 37) % (kSide * kSide), -1, -1, kParticleModflow);
}

void BM_StartingPointsAndPick(benchmark::State& state) {
  gdParticleDisp.Exchange(2);
  gdParticleDisp.startingLocations.SetOn(1);
  const dpDrawingCallbacks table = countingCallbacks();
  dpSetDrawingCallbacks(&table);
  EDataSetNodePool nodes;
  buildModel(nodes);
  EParticles& sets = mpModflowParticles();
  double listSeconds = 0.0, pickSeconds = 0.0;
  for (auto _ : state) {
    sets.SetDisplayDirty(true);
    auto start = std::chrono::steady_clock::now();
    sets.Draw(false);
    listSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    start = std::chrono::steady_clock::now();
    double best = std::numeric_limits<double>::max();
    benchmark::DoNotOptimize(sets.sets.back().FindNearestParticle(best, {500.0, 500.0, 0.0}, 1.0, 1.0));
    const double pick = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    pickSeconds += pick;
    state.SetIterationTime(pick);
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["list_ms"] = 1e3 * listSeconds / iterations;
  state.counters["pick_ms"] = 1e3 * pickSeconds / iterations;
  benchmark::DoNotOptimize(checksum);
  sets.Clear();
  dpSetDrawingCallbacks(nullptr);
}
BENCHMARK(BM_StartingPointsAndPick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
