// Writing and reading 100 time steps of 10^6 float values through the ZOPA dataset routines, against
// raw HDF5 calls that write the same bytes with the same chunking ([1, 10^6]), without a filter
// (argument -1) and deflated at level 1, where the ZOPA reads also check every chunk they touch.
#include <benchmark/benchmark.h>
#include <hdf5.h>

#include "zopa/ZopaDatasetReaders.h"
#include "zopa/ZopaDatasets.h"
#include "zopa/ZopaFile.h"
#include "zopa/ZopaTimesteps.h"

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kSteps = 100;
constexpr int kValues = 1000000;

// The process id keeps two runs at the same time from writing to one file.
std::string benchFile() { return "/tmp/zopa-bench-" + std::to_string(getpid()) + ".h5"; }

// The values cycle through 0 to 976, whole numbers that a float holds exactly. The repetition also
// gives the deflate filter something to compress, so the data affects the timings at level 1.
std::vector<float> stepValues() {
  std::vector<float> values(kValues);
  for (int i = 0; i < kValues; ++i) values[i] = static_cast<float>(i % 977);
  return values;
}

void BM_ZopaTimesteps(benchmark::State& state) {
  const std::vector<float> values = stepValues();
  std::vector<float> read(kValues);
  const std::string name = benchFile();
  for (auto _ : state) {
    hid_t file = -1;
    xfCreateFile(name.c_str(), &file, true);
    hid_t group = -1;
    xfCreateScalarDataset(file, "Head", "m", "d", static_cast<int>(state.range(0)), &group);
    // The last two arguments are the smallest and largest of stepValues() and must change along
    // with it. All steps are written before the first is read back.
    for (int step = 0; step < kSteps; ++step) xfWriteScalarTimestepMinMax(group, step, kValues, values.data(), 0, 976);
    for (int step = 0; step < kSteps; ++step) xfReadScalarValuesTimestep(group, step, kValues, read.data());
    benchmark::DoNotOptimize(read.data());
    // HDF5 keeps a file open while an object in it is open, so a group left open here could make
    // creating the same file fail in the next iteration.
    H5Gclose(group);
    xfCloseFile(file);
  }
  std::remove(name.c_str());
  // Writing and reading 100 steps of 1,000,000 four-byte floats makes 800,000,000 bytes per
  // iteration.
  state.SetBytesProcessed(state.iterations() * 2LL * kSteps * kValues * sizeof(float));
}

void BM_RawHdf5Timesteps(benchmark::State& state) {
  const std::vector<float> values = stepValues();
  std::vector<float> read(kValues);
  const std::string name = benchFile();
  for (auto _ : state) {
    const hid_t file = H5Fcreate(name.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT);
    // The dataset starts with no rows and grows by one per step. HDF5 allows an unlimited
    // dimension only with a chunked layout, so the chunk size set below is required.
    const hsize_t dims[2] = {0, kValues};
    const hsize_t maxDims[2] = {H5S_UNLIMITED, kValues};
    const hsize_t chunk[2] = {1, kValues};
    const hsize_t row[2] = {1, kValues};
    const hid_t space = H5Screate_simple(2, dims, maxDims);
    const hid_t plist = H5Pcreate(H5P_DATASET_CREATE);
    H5Pset_chunk(plist, 2, chunk);
    // The test must come before the cast: -1 as unsigned would be a huge level, which HDF5
    // rejects.
    if (state.range(0) >= 0) H5Pset_deflate(plist, static_cast<unsigned>(state.range(0)));
    const hid_t dataset = H5Dcreate2(file, "Values", H5T_IEEE_F32LE, space, H5P_DEFAULT, plist, H5P_DEFAULT);
    const hid_t memSpace = H5Screate_simple(2, row, nullptr);
    for (hsize_t step = 0; step < kSteps; ++step) {
      const hsize_t grown[2] = {step + 1, kValues};
      // The extent grows before the file space is fetched, because a space taken earlier would
      // still have the old size and the new row would lie outside it. At step 0 the extent becomes
      // 1 x 1,000,000 and row 0 is selected.
      H5Dset_extent(dataset, grown);
      const hid_t fileSpace = H5Dget_space(dataset);
      const hsize_t start[2] = {step, 0};
      H5Sselect_hyperslab(fileSpace, H5S_SELECT_SET, start, nullptr, row, nullptr);
      H5Dwrite(dataset, H5T_NATIVE_FLOAT, memSpace, fileSpace, H5P_DEFAULT, values.data());
      H5Sclose(fileSpace);
    }
    // The extent is already at its full 100 rows, so reading only moves the selection; the one-row
    // memory space is used again.
    for (hsize_t step = 0; step < kSteps; ++step) {
      const hid_t fileSpace = H5Dget_space(dataset);
      const hsize_t start[2] = {step, 0};
      H5Sselect_hyperslab(fileSpace, H5S_SELECT_SET, start, nullptr, row, nullptr);
      H5Dread(dataset, H5T_NATIVE_FLOAT, memSpace, fileSpace, H5P_DEFAULT, read.data());
      H5Sclose(fileSpace);
    }
    benchmark::DoNotOptimize(read.data());
    H5Sclose(memSpace);
    H5Dclose(dataset);
    H5Pclose(plist);
    H5Sclose(space);
    H5Fclose(file);
  }
  std::remove(name.c_str());
  state.SetBytesProcessed(state.iterations() * 2LL * kSteps * kValues * sizeof(float));
}

}  // namespace

// Both benchmarks take the same arguments, so each ZOPA result has a raw one with the same filter
// setting beside it.
BENCHMARK(BM_ZopaTimesteps)->Arg(-1)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawHdf5Timesteps)->Arg(-1)->Arg(1)->Unit(benchmark::kMillisecond);
