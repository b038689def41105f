// The LPF definitions of 50 HK parameters, each keyed in its own band of rows through a 100 x 100 x
// 100 grid (10^6 cells), timed against one HK parameter of one band in the same run; the goal is a
// ratio within 3.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/mf2kfiles/LpfParameterDefinitions.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "paired_timing.h"

namespace {

constexpr int kSide = 100, kParameters = 50;

// Rows of band p carry key -(p + 1) for the first count bands; the other cells an ordinary value.
std::vector<mfRealLayer> keyedLayers(int count) {
  std::vector<mfRealLayer> layers(kSide, mfRealLayer(kSide, std::vector<double>(kSide, 12.5)));
  const int rowsPerBand = kSide / kParameters;
  for (auto& layer : layers)
    for (int r = 0; r < count * rowsPerBand; ++r) layer[r].assign(kSide, -(r / rowsPerBand + 1.0));
  return layers;
}

mfparameterlist hkParameters(int count) {
  mfparameterlist list;
  for (int p = 0; p < count; ++p) list.emplace_back("HK_" + std::to_string(p + 1), kParamHK, -(p + 1), 1.0);
  return list;
}

void BM_LpfDefinitionsOfFiftyAgainstOne(benchmark::State& state) {
  gridcreaterec g;
  g.lengthX = g.lengthY = 1000.0, g.lengthZ = 100.0;
  g.numCellsX = g.numCellsY = g.numCellsZ = kSide;
  g.iAxis = -2, g.jAxis = 1, g.kAxis = -3;
  fdiBuild3DGrid(g, 1, nullptr, nullptr, nullptr, false);
  mfNewSimulation();
  const std::vector<mfRealLayer> many = keyedLayers(kParameters), one = keyedLayers(1);
  const mfparameterlist manyParams = hkParameters(kParameters), oneParam = hkParameters(1);
  std::FILE* sink = std::fopen("/dev/null", "w");
  auto write = [sink](const mfparameterlist& list, const std::vector<mfRealLayer>& layers) {
    mflpfcatchallflags flags(kSide, std::array<int, kLpfNumFlags>{});
    const mflpfkeyarrays keys{&layers, nullptr, nullptr, nullptr, nullptr, nullptr};
    benchmark::DoNotOptimize(mfWriteLpfParameterDefinitions(list, sink, flags, keys, kSide, kSide, kSide, nullptr));
  };
  auto nothing = [] {};
  timeAgainstReference(
      state, nothing, [&] { write(manyParams, many); }, nothing, [&] { write(oneParam, one); });
  std::fclose(sink);
  mfDeleteSimulation(true);
  mfModelData().reset();
  daDelete3DGridData(0);
}

}  // namespace

BENCHMARK(BM_LpfDefinitionsOfFiftyAgainstOne)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
