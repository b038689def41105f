// Result files of a 500 x 500 x 10 grid with 12 saved steps (120 MB each), each against a plain read
// of the same file in the same run (one fread into memory and a sum of its floats; counter "ratio"):
// the transport simulator's UCN file converted and read back as the solution's dataset, every step's
// values taken (target: within 1.5x), and the MODFLOW head file read into a dataset, every step's
// values taken (target: within 1.5x).
//
// Reached on this machine (Release, medians of 5 paired rounds of 5 against the build before, load
// average about 17): the UCN file 6.1 [5.8-6.7] (480 ms against 80), before 8.5 [7.3-11.1] (820 ms).
// The conversion reads the headers, then each record's values straight into the step it writes, and
// takes the grid's cell ids a layer at a time; it removes the dataset file an earlier round left before
// writing its own, since rewriting the truncated file made the file system send it to the disk on
// closing (the conversion took 550-1300 ms, now about 175). The dataset file's import writes the steps
// it read without copying them, ranges them four values at a time and, having seen them all finite,
// spares the solution reading them back to check. What is left (about 175 ms converting, 300 ms
// loading, 45 ms taking the steps): the conversion writes the dataset file, which the solution reads
// whole into fresh memory and copies into a file of its own. The head file 2.3 [1.8-2.5] (about 160
// ms against 70), unchanged: reading it and writing each step into the dataset's own file take about
// 110 ms, reading the steps back 45; the write (fresh pages of the file cache) is the dearest. Within
// 1.5x needs the values read in place from the result files, which a later run overwrites: the
// datasets keep copies of their own so that it cannot change them.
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

constexpr int kRows = 500, kColumns = 500, kLayers = 10, kSteps = 12;
const std::filesystem::path kFolder = std::filesystem::temp_directory_path() / "zelt_large_result_files_bench";

class Results {
 public:
  Results() {
    std::filesystem::create_directories(kFolder);
    geInstallGridDataSetOwners();
    gridcreaterec p;
    p.numCellsX = kColumns, p.numCellsY = kRows, p.numCellsZ = kLayers;
    p.lengthX = p.lengthY = 1000.0, p.lengthZ = 50.0;
    fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
    mtSpecies() = {{"tracer", 1}};
    writeHeadAndUcnFiles(headPath(), ucnPath(), kRows, kColumns, kLayers, kSteps);
  }
  ~Results() { std::filesystem::remove_all(kFolder); }
  static std::string headPath() { return (kFolder / "run.hed").string(); }
  static std::string ucnPath() { return (kFolder / "MT3D001.UCN").string(); }
  static std::string base() { return (kFolder / "run").string(); }
};

// Made on first use: the grid needs the display options, which are set up before main runs.
const Results& results() {
  static const Results files;
  return files;
}

// The reference: the whole file in one fread, then the sum of its floats in eight running sums.
class PlainRead {
 public:
  explicit PlainRead(const std::string& path)
      : path_(path), words_(std::filesystem::file_size(path) / sizeof(float)) {}
  void operator()() {
    std::FILE* file = std::fopen(path_.c_str(), "rb");
    benchmark::DoNotOptimize(std::fread(words_.data(), sizeof(float), words_.size(), file));
    std::fclose(file);
    float sums[8] = {};
    std::size_t n = 0;
    for (; n + 8 <= words_.size(); n += 8)
      for (int lane = 0; lane < 8; ++lane) sums[lane] += words_[n + lane];
    for (; n < words_.size(); ++n) sums[0] += words_[n];
    benchmark::DoNotOptimize(sums);
  }

 private:
  std::string path_;
  std::vector<float> words_;
};

// Every step's values of the dataset; the number of steps.
int takeEverySteps(EDataSet* dataset) {
  std::vector<float> values;
  std::vector<unsigned char> active;
  int steps = 0;
  for (int step = 0; step < dataset->GetNumTimesteps(); ++step)
    if (dataset->GetScalarValues(step, values, active)) ++steps;
  benchmark::DoNotOptimize(values.data());
  return steps;
}

void BM_UcnIntoDatasetsAgainstPlainRead(benchmark::State& state) {
  results();
  PlainRead plainRead(Results::ucnPath());
  int steps = 0;
  timeAgainstReference(
      state,
      // Reading the solution again replaces the folder the last round read.
      [] { std::filesystem::remove(Results::base() + ".dss"); },
      [&] {
        mtConvertUcnFiles(Results::base());
        ETreeItem* folder =
            mtReadTransportSolution(Results::base() + ".dss", ptGetOrCreateRootItem(ptGetRootIndex(kGridModule3D)), 3);
        const std::vector<ETreeItemFunc*> datasets = fnGetSolutionFunctions(folder);
        steps = datasets.empty() ? 0 : takeEverySteps(datasets[0]->GetDataSet());
      },
      [] {}, plainRead);
  if (steps != kSteps) state.SkipWithError("the UCN file was not converted and read");
}
BENCHMARK(BM_UcnIntoDatasetsAgainstPlainRead)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HeadFileAgainstPlainRead(benchmark::State& state) {
  results();
  PlainRead plainRead(Results::headPath());
  functionrec* heads = nullptr;
  int steps = 0;
  timeAgainstReference(
      state, [&] { fnDeleteFunction(ge3DGrid().scalarData, &heads); },
      [&] {
        std::FILE* file = std::fopen(Results::headPath().c_str(), "rb");
        heads = mfReadModflowScalarFile(file, Results::headPath(), nullptr, DATASET_NONE, -1, nullptr);
        std::fclose(file);
        steps = heads ? takeEverySteps(heads) : 0;
      },
      [] {}, plainRead);
  if (steps != kSteps) state.SkipWithError("the head file was not read");
  fnDeleteFunction(ge3DGrid().scalarData, &heads);
}
BENCHMARK(BM_HeadFileAgainstPlainRead)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
