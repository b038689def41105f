// Reading a FEMWATER solution of 100 steps of pressure head on a 3D mesh of 10^6 nodes, and its total
// head. Targets, each the counter "ratio" of one benchmark: reading the solution (the folder and its
// datasets, whose values stay in their files) within 0.1 times loading one step of the pressure
// head; asking for "total_head" a second time within 0.1 times the first, which computes it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "data/BinaryDatasetWriter.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/DataSetOwner.h"
#include "data/tools/MeshNodeElevation.h"
#include "data/tree/ProjectTree.h"
#include "geom/mesh/record/MeshDataSetOwners.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterSolution.h"
#include "line_mesh.h"
#include "paired_timing.h"
#include "platform/RecordingUserInterface.h"

namespace {

constexpr int kNodes = 1000000, kSteps = 100;

// The super file and its binary pressure head, written once for the run.
class SolutionFiles {
 public:
  SolutionFiles() : folder_(std::filesystem::temp_directory_path() / "zelt_femwater_solution_bench") {
    std::filesystem::create_directories(folder_);
    std::FILE* super = std::fopen(path("site.fws").c_str(), "wb");
    std::fputs("FEMSUP\n", super);
    std::fclose(super);
    FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, OBJECT_MESH3D, path("site.phd"), 4);
    fnWriteBinaryScalarHeader(kNodes, 1, 0, "pressure head", -9999999.0, Guid{}, file.get(), Guid{});
    std::mt19937 random(2026);
    std::uniform_real_distribution<float> head(-5.0f, 5.0f);
    std::vector<float> values(kNodes);
    for (int step = 0; step < kSteps; ++step) {
      for (float& v : values) v = head(random);
      fnWriteBinaryScalarTimestep(kNodes, 1, nullptr, values.data(), step, file.get());
    }
    fnWriteBinaryDatasetEnd(file.get());
  }
  ~SolutionFiles() { std::filesystem::remove_all(folder_); }
  std::string path(const char* name) const { return (folder_ / name).string(); }

 private:
  std::filesystem::path folder_;
};

// The line mesh with its elevations.
void makeMesh() {
  buildLineMesh(me3DMesh(), kNodes);
  noBuildNodeElevationFunction(&me3DMesh());
}

// The mesh with its elevations alone.
void clearSolution() {
  fnDeleteFunctionList(me3DMesh().nodes.scalarDataSets);
  me3DMesh().DeleteTreeItem();
  ptResetTree();
  noBuildNodeElevationFunction(&me3DMesh());
}

// The solution read; its pressure head and total head.
struct Solution {
  functionrec* pressureHead = nullptr;
  functionrec* totalHead = nullptr;
};
Solution readSolution(const SolutionFiles& files) {
  fwsolutionfiles found;
  fwFindSolutionFiles(files.path("site.fws"), found);
  fwReadFWSolutionFiles(found, me3DMesh().GetTreeItem());
  Solution solution;
  for (functionrec* d = me3DMesh().nodes.scalarDataSets.head(); d; d = d->next.get()) {
    if (d->dataCode == FW_KIND_PRESSURE_HEAD) solution.pressureHead = d;
    if (d->dataCode == FW_KIND_TOTAL_HEAD) solution.totalHead = d;
  }
  return solution;
}

float firstValue(functionrec* dataset, int step) {
  std::vector<float> values;
  std::vector<unsigned char> active;
  dataset->GetScalarValues(step, values, active);
  return values.empty() ? 0.0f : values[0];
}

void finish() {
  fnDeleteFunctionList(me3DMesh().nodes.scalarDataSets);
  me3DMesh().Reset();
  me3DMesh().DeleteTreeItem();
  ptResetTree();
}

void BM_FemwaterSolutionAgainstOneStep(benchmark::State& state) {
  RecordingUserInterface ui;
  const SolutionFiles files;
  meInstallMeshDataSetOwners();
  makeMesh();
  // The reference: one step of the loaded pressure head, read from its file.
  functionrec* loaded = nullptr;
  timeAgainstReference(
      state, clearSolution, [&] { benchmark::DoNotOptimize(readSolution(files)); },
      [&] {
        clearSolution();
        loaded = readSolution(files).pressureHead;
        firstValue(loaded, 0);
      },
      [&] { benchmark::DoNotOptimize(firstValue(loaded, kSteps / 2)); });
  finish();
}
BENCHMARK(BM_FemwaterSolutionAgainstOneStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FemwaterTotalHeadSecondRequest(benchmark::State& state) {
  RecordingUserInterface ui;
  const SolutionFiles files;
  meInstallMeshDataSetOwners();
  makeMesh();
  double firstSeconds = 0.0, secondSeconds = 0.0;
  for (auto _ : state) {
    clearSolution();
    functionrec* total = readSolution(files).totalHead;
    firstSeconds += secondsOf([&] { benchmark::DoNotOptimize(firstValue(total, 0)); });
    const double second = secondsOf([&] { benchmark::DoNotOptimize(firstValue(total, 0)); });
    secondSeconds += second;
    state.SetIterationTime(second);
  }
  state.counters["first_ms"] = 1e3 * firstSeconds / static_cast<double>(state.iterations());
  state.counters["second_ms"] = 1e3 * secondSeconds / static_cast<double>(state.iterations());
  state.counters["ratio"] = secondSeconds / firstSeconds;
  finish();
}
BENCHMARK(BM_FemwaterTotalHeadSecondRequest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
