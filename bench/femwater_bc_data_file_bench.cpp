// fwWriteBCDataFile and daRead3DMeshBCData beside daWrite3DMeshFile and daRead3DMeshData on one
// 999 x 99 x 9 hexahedron 3D mesh (10^6 nodes) whose first 10^5 boundary nodes hold distinct
// constant heads, in the same run. The mesh reader replaces the mesh, so it runs last.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "hexahedron_lattice.h"
#include "io/datafiles/mesh/MeshCardFile.h"
#include "models/femwater/FemwaterBcDataFile.h"
#include "models/femwater/FemwaterBcLists.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Four benchmarks work on one shared 3D mesh, built by whichever runs first, with the heads
// attached to its boundary nodes. They run in the order they are registered, and that order
// matters: the condition benchmarks need the boundary nodes of the built mesh. The condition
// reader clears the heads before each pass and the file puts them back. Each reader writes its own
// input first, so it does not depend on a writer having run, and removes the file afterwards.
constexpr int kHeads = 100000;

void putHeads() {
  int n = 0;
  // Node n gets 100 + n * 0.001, from 100.0 up to 199.999 for n = 99999, so no two heads are
  // equal; a shorter list just ends the loop early.
  for (bdnoderec* b = me3DMesh().boundaryNodes; b && n < kHeads; b = b->next, ++n)
    b->headBc = fwNewConstantBc(0, 100.0 + n * 0.001);
}

void meshWithHeads() {
  static const bool built = [] {
    meshrec& mesh = me3DMesh();
    // The counts are cells: 999 x 99 x 9 cells have 1000 x 100 x 10 nodes.
    buildHexahedronLattice(mesh, 999, 99, 9);
    mesh.UpdateIds();
    bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, true);
    // Must follow the building of the boundary lists, since it walks the boundary nodes made
    // there.
    putHeads();
    return true;
  }();
  (void)built;
}

std::string scratch(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + name)).string();
}

RecordingUserInterface& quiet() {
  static RecordingUserInterface ui;
  return ui;
}

void BM_FemwaterBcDataFileWrite(benchmark::State& state) {
  quiet();
  meshWithHeads();
  const std::string path = scratch("-bc.3bc");
  for (auto _ : state) fwWriteBCDataFile(path);
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

void BM_FemwaterBcDataFileRead(benchmark::State& state) {
  quiet();
  meshWithHeads();
  const std::string path = scratch("-bc.3bc");
  fwWriteBCDataFile(path);
  for (auto _ : state) {
    // Clearing the old heads and opening the file stay outside the timing; closing the file is
    // inside it.
    state.PauseTiming();
    fwFreeBcData();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    state.ResumeTiming();
    daRead3DMeshBCData(file);
    std::fclose(file);
  }
  std::filesystem::remove(path);
}

void BM_Mesh3DCardFileWrite(benchmark::State& state) {
  meshWithHeads();
  const std::string path = scratch("-mesh3d.3dm");
  for (auto _ : state) daWrite3DMeshFile(path);
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

void BM_Mesh3DCardFileRead(benchmark::State& state) {
  meshWithHeads();
  const std::string path = scratch("-mesh3d.3dm");
  daWrite3DMeshFile(path);
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    daRead3DMeshData(file, path);
    std::fclose(file);
  }
  std::filesystem::remove(path);
}

BENCHMARK(BM_FemwaterBcDataFileWrite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FemwaterBcDataFileRead)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Mesh3DCardFileWrite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Mesh3DCardFileRead)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
