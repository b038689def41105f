// A transport run of a 200 x 200 x 10 grid with 100 saved steps: converting its UCN file into a
// dataset file and reading that back as the solution's dataset, against reading a MODFLOW head file
// of the same size into a dataset, in the same run (target: within 1.5x). Counter "ratio" is the
// routine's time over the reference's.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDataSetOwners.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/HeadFileReader.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/files/UcnDatasets.h"
#include "models/mt3d/runs/TransportSolution.h"
#include "paired_timing.h"
#include "result_files.h"

namespace {

constexpr int kRows = 200, kColumns = 200, kLayers = 10, kSteps = 100;
const std::filesystem::path kFolder = std::filesystem::temp_directory_path() / "zelt_transport_solution_bench";

class Solution {
 public:
  Solution() {
    std::filesystem::create_directories(kFolder);
    geInstallGridDataSetOwners();
    gridcreaterec p;
    p.numCellsX = kColumns, p.numCellsY = kRows, p.numCellsZ = kLayers;
    p.lengthX = p.lengthY = 1000.0, p.lengthZ = 50.0;
    fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
    mtSpecies() = {{"tracer", 1}};
    writeHeadAndUcnFiles(headPath(), (kFolder / "MT3D001.UCN").string(), kRows, kColumns, kLayers, kSteps);
  }
  ~Solution() { std::filesystem::remove_all(kFolder); }
  static std::string headPath() { return (kFolder / "run.hed").string(); }
  static std::string base() { return (kFolder / "run").string(); }
};

// Made on first use: the grid needs the display options, which are set up before main runs.
const Solution& solution() {
  static const Solution files;
  return files;
}

void BM_UcnConversionAgainstHeadFile(benchmark::State& state) {
  solution();
  int steps = 0;
  functionrec* heads = nullptr;
  timeAgainstReference(
      state,
      // Reading the solution again replaces the folder the last round read.
      [] { std::filesystem::remove(Solution::base() + ".dss"); },
      [&] {
        mtConvertUcnFiles(Solution::base());
        ETreeItem* folder =
            mtReadTransportSolution(Solution::base() + ".dss", ptGetOrCreateRootItem(ptGetRootIndex(kGridModule3D)), 3);
        const std::vector<ETreeItemFunc*> datasets = fnGetSolutionFunctions(folder);
        std::vector<float> values;
        std::vector<unsigned char> active;
        if (!datasets.empty() && datasets[0]->GetDataSet()->GetScalarValues(0, values, active))
          steps = datasets[0]->GetDataSet()->GetNumTimesteps();
      },
      [&] { fnDeleteFunction(ge3DGrid().scalarData, &heads); },
      [&] {
        std::FILE* file = std::fopen(Solution::headPath().c_str(), "rb");
        heads = mfReadModflowScalarFile(file, Solution::headPath(), nullptr, DATASET_NONE, -1, nullptr);
        std::fclose(file);
        benchmark::DoNotOptimize(heads);
      });
  if (steps != kSteps) state.SkipWithError("the UCN file was not converted and read");
  fnDeleteFunction(ge3DGrid().scalarData, &heads);
}
BENCHMARK(BM_UcnConversionAgainstHeadFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
