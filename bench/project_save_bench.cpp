// Saving a project that holds one TIN of 10^6 vertices (a 1000 x 1000 lattice, about 2 x 10^6
// triangles) and its elevation dataset, against plain H5Dwrite calls that store the same arrays
// (vertex locations, triangle corners, the elevations) uncompressed in a new file.
#include <benchmark/benchmark.h>
#include <hdf5.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "data/tree/ProjectTree.h"
#include "geom/tin/items/TinTreeItem.h"
#include "io/project/ProjectWriter.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "lattice_tin.h"

namespace {

constexpr int kSide = 1000;

std::string benchFile(const char* name) { return "/tmp/" + std::string(name) + std::to_string(getpid()) + ".h5"; }

void BM_SaveTinProject(benchmark::State& state) {
  ptResetTree();
  tnResetTinModule();
  tnInstallTinTreeItems();
  daInstallProjectGroups();
  makeLatticeTin(kSide);
  const std::string path = benchFile("project-save-bench-");
  for (auto _ : state) benchmark::DoNotOptimize(daiWriteHdf5Project(path, -1, PW_PROJECT));
  std::remove(path.c_str());
  tnResetTinModule();
  ptResetTree();
}

void writeArray(hid_t file, const char* name, hid_t type, hsize_t rows, hsize_t columns, const void* data) {
  const hsize_t dims[2] = {rows, columns};
  const hid_t space = H5Screate_simple(columns > 1 ? 2 : 1, dims, nullptr);
  const hid_t dataset = H5Dcreate2(file, name, type, space, H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
  H5Dwrite(dataset, type, H5S_ALL, H5S_ALL, H5P_DEFAULT, data);
  H5Dclose(dataset);
  H5Sclose(space);
}

void BM_RawHdf5TinArrays(benchmark::State& state) {
  tnResetTinModule();
  tinrec* tin = makeLatticeTin(kSide);
  const std::string path = benchFile("project-save-raw-");
  for (auto _ : state) {
    // The same gathering from the TIN's lists as a save does, then one write per array.
    std::vector<double> locations;
    std::vector<int> corners;
    std::vector<float> elevations;
    locations.reserve(3 * static_cast<std::size_t>(tin->vertices.count));
    int id = 0;
    for (vertexrec* v = tin->vertices.head; v; v = v->next) {
      v->id = ++id;
      locations.insert(locations.end(), {v->x, v->y, v->z});
      elevations.push_back(static_cast<float>(v->z));
    }
    for (const tintrianglerec* t = tin->triangles.head; t; t = t->next)
      for (const vertexrec* c : t->corner) corners.push_back(c->id);
    const hid_t file = H5Fcreate(path.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT);
    writeArray(file, "NodeLocs", H5T_NATIVE_DOUBLE, locations.size() / 3, 3, locations.data());
    writeArray(file, "Nodeids", H5T_NATIVE_INT, corners.size() / 3, 3, corners.data());
    writeArray(file, "Elevation", H5T_NATIVE_FLOAT, elevations.size(), 1, elevations.data());
    H5Fclose(file);
  }
  std::remove(path.c_str());
  tnResetTinModule();
  ptResetTree();
}

BENCHMARK(BM_SaveTinProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawHdf5TinArrays)->Unit(benchmark::kMillisecond);

}  // namespace
