// A MODFLOW solution of a 200 x 200 x 5 grid with 20 saved steps, in the same run: reading its head
// file into a dataset against copying the file with fread and fwrite (target: within 3x), and
// indexing its cell-by-cell flow file against one fread pass over it (target: within 2x); the head
// file read also against one fread of the file into memory (target: within 1.5x). Counter
// "ratio" is the routine's time over the reference's.
//
// Reached on this machine (Release, median [range] of 15 runs): against fread+fwrite 0.79
// [0.50-0.84], against one fread 2.48 [2.40-2.71] (11.4 ms against 4.7 ms), with no-flow cells
// tested 3.53 [3.47-3.77]; before, 2.48, 7.69 and 8.08. What did it: a layer whose cells are
// numbered in one run is read straight into the step's values, the step's range is one vector pass
// of plain minima and maxima (an inactive head stands in as the extreme float), inactive heads are
// flagged in a plain loop the compiler vectorises, only a layer missing from a step is cleared (its
// flags with it), and a layer's cell ids come in one call. Tried and dropped: eight-float vectors
// (without AVX they ran slower than the old loop), selecting each lane's value by mask in place of
// the stand-in (about 1.2x slower with no-flow cells), and flags made in the range pass, lane by
// lane (slower) or from vectors turned four by four (no measurable change). What is left: the
// step's write to the dataset's own file about 1.3x the fread alone (fresh page-cache pages; more
// with the activity arrays), the read 0.95x, the rest 0.3x. Outside the program, writing the 16 MB
// to a new file alone took 1.6-2x one fread, and mapping the head file (no read copy) gave 1.9-2.0x
// against 2.9x for block reads; the reader keeps fread, since a head file cut short by another run
// while mapped would end the program (SIGBUS) where a read reports it. So 1.5x is out of reach
// while the dataset keeps its own copy.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CcfFileWriter.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/tools/SolutionFolder.h"
#include "data/tree/TreeKinds.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/HeadFileReader.h"
#include "models/modflow/solution/CcfFunction.h"
#include "paired_timing.h"

namespace {

constexpr int kRows = 200, kColumns = 200, kLayers = 5, kSteps = 20;
const std::filesystem::path kFolder = std::filesystem::temp_directory_path() / "zelt_modflow_solution_bench";

class Solution {
 public:
  Solution() {
    std::filesystem::create_directories(kFolder);
    gridcreaterec p;
    p.numCellsX = kColumns, p.numCellsY = kRows, p.numCellsZ = kLayers;
    p.lengthX = p.lengthY = 1000.0, p.lengthZ = 50.0;
    fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
    std::vector<float> layer(kRows * kColumns), cells(static_cast<std::size_t>(kRows) * kColumns * kLayers);
    for (std::size_t n = 0; n < layer.size(); ++n) layer[n] = static_cast<float>(n % 977) * 0.01f;
    for (std::size_t n = 0; n < cells.size(); ++n) cells[n] = static_cast<float>(n % 613) - 300.0f;
    std::FILE* heads = std::fopen(headPath().c_str(), "wb");
    auto word = [&](std::uint32_t v) { std::fwrite(&v, 4, 1, heads); };
    auto real = [&](float f) {
      std::uint32_t v;
      std::memcpy(&v, &f, 4);
      word(v);
    };
    CcfFileWriter flows(true, false);
    for (int s = 1; s <= kSteps; ++s) {
      for (int k = 1; k <= kLayers; ++k) {
        word(44), word(s), word(1), real(s), real(s);
        std::fwrite("            HEAD", 1, 16, heads);
        word(kColumns), word(kRows), word(k), word(44);
        word(4 * kRows * kColumns);
        std::fwrite(layer.data(), 4, layer.size(), heads);
        word(4 * kRows * kColumns);
      }
      for (const char* label : {"         STORAGE", "   CONSTANT HEAD", "FLOW RIGHT FACE ", "FLOW FRONT FACE ",
                                "FLOW LOWER FACE "})
        flows.Full(s, 1, label, kColumns, kRows, kLayers, cells);
    }
    std::fclose(heads);
    flows.Save(ccfPath());
  }
  ~Solution() { std::filesystem::remove_all(kFolder); }
  static std::string headPath() { return (kFolder / "run.hed").string(); }
  static std::string ccfPath() { return (kFolder / "run.ccf").string(); }
};

// Made on first use: the grid needs the display options, which are set up before main runs.
const Solution& solution() {
  static const Solution files;
  return files;
}

void copyFile(const std::string& from, const std::string& to) {
  std::FILE* in = std::fopen(from.c_str(), "rb");
  std::FILE* out = std::fopen(to.c_str(), "wb");
  std::vector<char> buffer(1 << 20);
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), in)) > 0;) std::fwrite(buffer.data(), 1, n, out);
  std::fclose(in);
  std::fclose(out);
}

// Reading the head file into a dataset, timed against the reference given.
void timeHeadFileRead(benchmark::State& state, const std::function<void()>& reference) {
  solution();
  functionrec* dataset = nullptr;
  timeAgainstReference(
      state, [&] { fnDeleteFunction(ge3DGrid().scalarData, &dataset); },
      [&] {
        std::FILE* file = std::fopen(Solution::headPath().c_str(), "rb");
        dataset = mfReadModflowScalarFile(file, Solution::headPath(), nullptr, DATASET_NONE, -1, nullptr);
        std::fclose(file);
        benchmark::DoNotOptimize(dataset);
      },
      [] {}, reference);
  if (!dataset || dataset->GetNumTimesteps() != kSteps) state.SkipWithError("the head file was not read");
  fnDeleteFunction(ge3DGrid().scalarData, &dataset);
}

void BM_HeadFileAgainstCopy(benchmark::State& state) {
  timeHeadFileRead(state, [] { copyFile(Solution::headPath(), (kFolder / "copy.hed").string()); });
}
BENCHMARK(BM_HeadFileAgainstCopy)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The same read against one fread of the whole file into memory.
void BM_HeadFileAgainstFread(benchmark::State& state) {
  solution();  // the file must exist before its size is taken
  std::vector<char> buffer(std::filesystem::file_size(Solution::headPath()));
  timeHeadFileRead(state, [&] {
    std::FILE* in = std::fopen(Solution::headPath().c_str(), "rb");
    benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), in));
    std::fclose(in);
  });
}
BENCHMARK(BM_HeadFileAgainstFread)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// No-flow head 0 (one cell in 977 of each layer) and a dry head none has.
bool someNoFlowCells(float& noFlow, float& dry) {
  noFlow = 0.0f, dry = -888.0f;
  return true;
}

// As the program reads a model's heads: no-flow and dry heads tested, so every step keeps activity.
void BM_HeadFileInactiveAgainstFread(benchmark::State& state) {
  mfSetInactiveHeadSource(someNoFlowCells);
  BM_HeadFileAgainstFread(state);
  mfSetInactiveHeadSource(nullptr);
}
BENCHMARK(BM_HeadFileInactiveAgainstFread)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CcfIndexAgainstRead(benchmark::State& state) {
  solution();
  ETreeItemSolution* folder = fnNewSolution(nullptr, MK_GRID3D, Solution::headPath(), 1);
  ECcfFunction* record = nullptr;
  timeAgainstReference(
      state,
      [&] {
        mfDeleteAllCCFFunctions();
        mfAddCCFFile(DATASET_NONE, Solution::ccfPath(), folder);
        record = dynamic_cast<ECcfFunction*>(ge3DGrid().currentCcf);
      },
      [&] { record->Read(); }, [] {},
      [] {
        std::FILE* in = std::fopen(Solution::ccfPath().c_str(), "rb");
        std::vector<char> buffer(1 << 20);
        while (std::fread(buffer.data(), 1, buffer.size(), in) > 0) benchmark::DoNotOptimize(buffer.data());
        std::fclose(in);
      });
  if (!record || record->GetNumTimesteps() != kSteps) state.SkipWithError("the flow file was not indexed");
  mfDeleteAllCCFFunctions();
}
BENCHMARK(BM_CcfIndexAgainstRead)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
