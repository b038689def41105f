// Writing and reading the project-file group of a 100 x 100 x 100 3D grid against writing and
// reading its three coordinate arrays and its material array with plain HDF5 calls.
#include <benchmark/benchmark.h>
#include <hdf5.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridRecord.h"
#include "io/project/ProjectWriter.h"
#include "io/project/grids/GridGroups.h"

namespace {

constexpr int kCells = 100;

// Built on the first call and kept for the whole process, so both benchmarks write to the same
// file, and each removes it when done.
const std::string& filePath() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("zelt-bench-grid-" + std::to_string(::getpid()) + ".h5")).string();
  return path;
}

// Builds the grid only if there is none yet. Neither benchmark deletes it, so whichever runs
// second reuses it, and either can be run alone.
void ensureGrid() {
  if (ge3DGrid().exists()) return;
  gridcreaterec p;
  p.lengthX = p.lengthY = p.lengthZ = 1000.0;
  p.numCellsX = p.numCellsY = p.numCellsZ = kCells;
  fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
}

void BM_WriteAndReadGridGroup(benchmark::State& state) {
  ensureGrid();
  for (auto _ : state) {
    // H5F_ACC_TRUNC empties what the previous iteration left, so the groups and datasets can be
    // created under the same names again.
    const hid_t file = H5Fcreate(filePath().c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT);
    ProjectWriteContext context;
    context.file = file;
    context.path = context.writePath = filePath();
    const hid_t module = H5Gcreate2(file, "3DGridModule", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
    benchmark::DoNotOptimize(daiWriteHdf53DGrid(module, context));
    // The group is opened by name inside the module just written, so the read depends on the write
    // above having created it.
    const hid_t group = H5Gopen2(module, "3DGrid", H5P_DEFAULT);
    GridGroupContents contents;
    benchmark::DoNotOptimize(daiReadGridGroupContents(group, false, contents));
    // Handles are closed from the inside out. By default HDF5 keeps a file open while an object in
    // it is open, and a leaked handle would make the next truncating create fail.
    H5Gclose(group);
    H5Gclose(module);
    H5Fclose(file);
  }
  std::filesystem::remove(filePath());
}

void writeArray(hid_t file, const char* name, hid_t type, hsize_t n, const void* data) {
  const hid_t space = H5Screate_simple(1, &n, nullptr);
  const hid_t set = H5Dcreate2(file, name, type, space, H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
  H5Dwrite(set, type, H5S_ALL, H5S_ALL, H5P_DEFAULT, data);
  H5Dclose(set);
  H5Sclose(space);
}

// Reads the whole dataset, so the buffer behind data must hold at least as many elements of the
// given type as were written.
void readArray(hid_t file, const char* name, hid_t type, void* data) {
  const hid_t set = H5Dopen2(file, name, H5P_DEFAULT);
  H5Dread(set, type, H5S_ALL, H5S_ALL, H5P_DEFAULT, data);
  H5Dclose(set);
}

void BM_WriteAndReadPlainArrays(benchmark::State& state) {
  ensureGrid();
  const gridrec& g = ge3DGrid();
  for (auto _ : state) {
    // Collecting the materials from the cell records is inside the timed loop, as the plain
    // version also has to get them out of the grid.
    std::vector<int> materials;
    materials.reserve(g.cells.size());
    for (const gridcellrec* c : g.cells) materials.push_back(c->material);
    const hid_t file = H5Fcreate(filePath().c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT);
    writeArray(file, "CoordsI", H5T_NATIVE_DOUBLE, g.edgesY.size(), g.edgesY.data());
    writeArray(file, "CoordsJ", H5T_NATIVE_DOUBLE, g.edgesX.size(), g.edgesX.data());
    writeArray(file, "CoordsK", H5T_NATIVE_DOUBLE, g.edgesZ.size(), g.edgesZ.data());
    writeArray(file, "Material", H5T_NATIVE_INT, materials.size(), materials.data());
    // One buffer serves all three coordinate reads. That works because the grid has kCells cells
    // along each axis, so the edge arrays are equally long.
    std::vector<double> coords(g.edgesX.size());
    std::vector<int> read(materials.size());
    for (const char* name : {"CoordsI", "CoordsJ", "CoordsK"}) readArray(file, name, H5T_NATIVE_DOUBLE, coords.data());
    readArray(file, "Material", H5T_NATIVE_INT, read.data());
    benchmark::DoNotOptimize(read.data());
    H5Fclose(file);
  }
  std::filesystem::remove(filePath());
}

}  // namespace

BENCHMARK(BM_WriteAndReadGridGroup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteAndReadPlainArrays)->Unit(benchmark::kMillisecond);
