// fwWriteGeometryFile beside daWrite3DMeshFile on one 100 x 100 x 100 hexahedron 3D mesh, in the
// same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "geom/mesh/record/MeshRecord.h"
#include "hexahedron_lattice.h"
#include "io/datafiles/mesh/MeshCardFile.h"
#include "models/femwater/FemwaterGeometryFile.h"

namespace {

// Both writers are timed on the same mesh, which cubeMesh builds in the shared 3D mesh record on
// its first call and leaves alone afterwards. Each reports its file's size as a counter, so the
// times can be weighed against the bytes written.
constexpr int kCells = 100;

void cubeMesh() {
  static const bool built = [] {
    // 100 cells a side make 10^6 hexahedra on 101^3 = 1030301 nodes.
    buildHexahedronLattice(me3DMesh(), kCells, kCells, kCells);
    me3DMesh().UpdateIds();
    return true;
  }();
  (void)built;
}

// The process id keeps runs at the same time from sharing a file.
std::string scratch(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + name)).string();
}

void BM_FemwaterGeometryFile(benchmark::State& state) {
  cubeMesh();
  const std::string path = scratch("-geometry.3dm");
  for (auto _ : state) fwWriteGeometryFile(path);
  // The size has to be taken before the file is removed.
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}

void BM_Mesh3DCardFile(benchmark::State& state) {
  cubeMesh();
  const std::string path = scratch("-mesh3d.3dm");
  for (auto _ : state) daWrite3DMeshFile(path);
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}

BENCHMARK(BM_FemwaterGeometryFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Mesh3DCardFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
