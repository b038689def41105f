// Reading a WASH123D solution of ten steps of pressure head on a 3D mesh of 10^5 nodes (its folders,
// the total head and the reference date included), against reading the same "_3.phd" file alone with
// the dataset-file reader, in the same run. The target: the solution within 2x of the bare file
// (counter "ratio").
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/tools/MeshNodeElevation.h"
#include "data/tree/ProjectTree.h"
#include "geom/mesh/record/MeshDataSetOwners.h"
#include "geom/mesh/record/MeshRecord.h"
#include "io/datafiles/dataset/DatasetFileDispatch.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/WashSolution.h"
#include "line_mesh.h"
#include "paired_timing.h"
#include "platform/RecordingUserInterface.h"

namespace {

constexpr int kNodes = 100000, kSteps = 10;

class SolutionFiles {
 public:
  SolutionFiles() : folder_(std::filesystem::temp_directory_path() / "zelt_wash_solution_read_bench") {
    std::filesystem::create_directories(folder_);
    write("site.wss", "WASHSUP\nREFTIME 38000.0\nUSEDATE 1\nEND\n");
    write("site.dss", "DATA \"site_3.phd\"\nEND\n");
    std::FILE* file = std::fopen((folder_ / "site_3.phd").c_str(), "wb");
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> head(-5.0, 5.0);
    std::fprintf(file, "DATASET\nOBJTYPE \"mesh3d\"\nBEGSCL\nND %d\nNC 1\nNAME \"pressure head\"\n", kNodes);
    for (int step = 0; step < kSteps; ++step) {
      std::fprintf(file, "TS 0 %d\n", step);
      for (int i = 0; i < kNodes; ++i) std::fprintf(file, "%.9g\n", head(random));
    }
    std::fputs("ENDDS\n", file);
    std::fclose(file);
  }
  ~SolutionFiles() { std::filesystem::remove_all(folder_); }
  std::string path(const char* name) const { return (folder_ / name).string(); }

 private:
  void write(const char* name, const char* text) const {
    std::FILE* file = std::fopen((folder_ / name).c_str(), "wb");
    std::fputs(text, file);
    std::fclose(file);
  }
  std::filesystem::path folder_;
};

void makeMesh() { buildLineMesh(me3DMesh(), kNodes); }

// The mesh with its elevations alone, and no solution folder.
void clearSolution() {
  ptResetTree();
  fnDeleteFunctionList(me3DMesh().nodes.scalarDataSets);
  noBuildNodeElevationFunction(&me3DMesh());
}

void BM_WashSolutionAgainstItsDatasetFile(benchmark::State& state) {
  RecordingUserInterface ui;
  const SolutionFiles files;
  meInstallMeshDataSetOwners();
  wsSetDatasetFileReader([](const std::string& path, ETreeItem* folder) { return daReadDatasetFile(path, folder); });
  wsNewSimulation(files.path("site"));
  makeMesh();
  timeAgainstReference(
      state, clearSolution, [&] { benchmark::DoNotOptimize(wsReadSolution(*wsSimulation, files.path("site.wss"))); },
      clearSolution, [&] { benchmark::DoNotOptimize(daReadDatasetFile(files.path("site_3.phd"), nullptr)); });
  clearSolution();
  me3DMesh().Reset();
  wsSimulation.reset();
}
BENCHMARK(BM_WashSolutionAgainstItsDatasetFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
