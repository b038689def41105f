// Result files of a 500 x 500 x 10 grid with 12 saved steps (120 MB each), each against a plain read
// of the same file in the same run (one fread into memory and a sum of its floats; counter "ratio"):
// the transport simulator's UCN file converted and read back as the solution's dataset, every step's
// values taken (target: within 1.5x), and the MODFLOW head file read into a dataset, every step's
// values taken (target: within 1.5x).
//
// Reached on this machine (Release, medians of 5 paired rounds of 5 against the build before, load
// average 17-21): the UCN file 3.80 [3.46-3.99] (270 ms against 70), before 6.13 [5.46-6.30] (450 ms).
// The conversion reads the UCN file's records straight into the step it writes and notes each step's
// range with the dataset file; the solution then takes that file as its own by a second name (a hard
// link), with the noted ranges, where it read the file whole into fresh memory and copied it into a
// file of its own (about 240 ms; a solution file the program did not write, or one changed since,
// is now read a step at a time into its own file, about 140 ms). A file with a second name is made
// private before anything writes it in place. What is left: the conversion, about 130-200 ms, nearly
// all of it reading the UCN file and writing the dataset file (fresh pages of the file cache), and
// taking the steps, 35-45 ms. The head file 2.19 [2.13-2.28] (about 155 ms against 70), before 2.28
// [2.13-2.37], unchanged within the noise:
// reading it and writing each step into the dataset's own file take about 110 ms, reading the steps
// back 35-45; the write is the dearest (outside the program, writing 120 MB to a new file took about
// twice one fread of it). Within 1.5x needs the values read in place from the result files, which a
// later run overwrites in place: the datasets keep copies of their own so that it cannot change them.
// Later (load average 8-10, 5 runs): the head file 2.80 [2.73-2.94], about 50 ms against 17.5; writing
// each step into the dataset's own file is four fifths of it (perf), reading the head file a tenth.
// Later (load 3-12, five runs): the UCN file 7.3 [4.8-8.8], 103 ms [76-136] against a plain read of
// 12.6-15.9 ms (70 ms in the first runs above); the head file 2.77 [2.60-3.12], 38 ms against 13.4.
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
