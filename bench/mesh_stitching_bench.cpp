// Stitching two 3D meshes of 50,000 nodes each that share a face, against reading the two files
// alone: merging, numbering and writing the output and the id maps should cost no more than about
// twice the reading (planned: the stitch within three times the read).
// Release, shared machine: the stitch 199 ms against 24 ms reading (8.2x) while the id maps were
// written a pair per fprintf; written from one block of text, 158-169 ms against 20 ms (about 8x;
// the rest is the joined mesh's HDF5 write and the point dictionary).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "io/project/groups/StitchMeshGroups.h"
#include "models/wash123d/stitch/StitchMeshes.h"

namespace {

// A block of hexahedra with 50 x 50 x 20 nodes from x0 along x.
WsStitchMesh lattice(double x0) {
  constexpr int nx = 50, ny = 50, nz = 20;
  WsStitchMesh mesh;
  for (int k = 0; k < nz; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        mesh.x.push_back(x0 + i), mesh.y.push_back(j), mesh.z.push_back(k);
        mesh.nodeIds.push_back(static_cast<int>(mesh.nodeIds.size()) + 1);
      }
  const auto at = [](int i, int j, int k) { return k * nx * ny + j * nx + i + 1; };
  mesh.stride = 8;
  for (int k = 0; k + 1 < nz; ++k)
    for (int j = 0; j + 1 < ny; ++j)
      for (int i = 0; i + 1 < nx; ++i) {
        mesh.types.push_back(320), mesh.materials.push_back(1);
        mesh.elementIds.push_back(static_cast<int>(mesh.elementIds.size()) + 1);
        for (int l = 0; l < 2; ++l)
          for (int p : {at(i, j, k + l), at(i + 1, j, k + l), at(i + 1, j + 1, k + l), at(i, j + 1, k + l)})
            mesh.nodes.push_back(p);
      }
  return mesh;
}

struct Files {
  Files() {
    daInstallStitchMeshFiles();
    std::filesystem::create_directories(folder);
    writeMeshFile((folder / "a.h5").string(), lattice(0.0));
    writeMeshFile((folder / "b.h5").string(), lattice(49.0));
  }
  ~Files() { std::filesystem::remove_all(folder); }
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "zelt-bench-stitching";
};

Files& files() {
  static Files f;
  return f;
}

void BM_ReadTwoMeshFiles(benchmark::State& state) {
  const Files& f = files();
  // The project's mesh readers, as the stitching uses them.
  for (auto _ : state)
    for (const char* name : {"a.h5", "b.h5"}) {
      hid_t file = -1;
      zqOpenFile((f.folder / name).string(), &file, true);
      const hid_t group = daiFindHdf53DMeshGroup(file);
      MeshGroupNodes nodes;
      MeshGroupElements elements;
      daiReadHdf5MeshNodes(group, nodes);
      daiReadHdf5MeshElements(group, elements);
      H5Gclose(group);
      zqCloseFile(file);
      benchmark::DoNotOptimize(nodes.x.data());
    }
}
BENCHMARK(BM_ReadTwoMeshFiles)->Unit(benchmark::kMillisecond);

void BM_StitchTwoMeshFiles(benchmark::State& state) {
  const Files& f = files();
  const std::string output = (f.folder / "joined.h5").string();
  for (auto _ : state) benchmark::DoNotOptimize(wsStitchMeshFiles(f.folder.string(), {"a.h5", "b.h5"}, output));
}
BENCHMARK(BM_StitchTwoMeshFiles)->Unit(benchmark::kMillisecond);

}  // namespace
