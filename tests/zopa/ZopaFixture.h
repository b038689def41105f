#pragma once
// A fresh folder and a clean library for each test: the error list, the byte order and the open-file
// registry start empty, and the folder is removed afterwards.
#include <gtest/gtest.h>
#include <hdf5.h>

#include "zopa/ZQFileRegistry.h"
#include "zopa/ZopaFile.h"
#include "zopa/ZopaState.h"

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

class ZopaTest : public ::testing::Test {
protected:
  void SetUp() override {
    zqCloseAllFiles();
    xfResetState();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("zopa-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    if (file_ >= 0) xfCloseFile(file_);
    zqCloseAllFiles();
    std::filesystem::remove_all(folder_);
  }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  // A new ZOPA file kept open for the test; closed at the end.
  hid_t newFile(const std::string& name = "test.h5") {
    xfCreateFile(path(name).c_str(), &file_, true);
    return file_;
  }
  void reopen(bool readOnly = false, const std::string& name = "test.h5") {
    xfCloseFile(file_);
    xfOpenFile(path(name).c_str(), readOnly, &file_);
  }

  std::filesystem::path folder_;
  hid_t file_ = -1;
};

// Shape and layout of a stored dataset, read through the HDF5 API.
struct StoredLayout {
  std::vector<hsize_t> dims;
  std::vector<hsize_t> maxDims;
  std::vector<hsize_t> chunks;  // empty when contiguous
  int deflate = -1;             // -1 without a deflate filter
  bool shuffle = false;
};

inline StoredLayout storedLayout(hid_t loc, const char* name) {
  StoredLayout layout;
  const hid_t dataset = H5Dopen2(loc, name, H5P_DEFAULT);
  if (dataset < 0) return layout;
  const hid_t space = H5Dget_space(dataset);
  const int rank = H5Sget_simple_extent_ndims(space);
  layout.dims.resize(rank);
  layout.maxDims.resize(rank);
  H5Sget_simple_extent_dims(space, layout.dims.data(), layout.maxDims.data());
  const hid_t plist = H5Dget_create_plist(dataset);
  if (H5Pget_layout(plist) == H5D_CHUNKED) {
    layout.chunks.resize(rank);
    H5Pget_chunk(plist, rank, layout.chunks.data());
  }
  for (int i = 0; i < H5Pget_nfilters(plist); ++i) {
    unsigned flags = 0;
    size_t count = 1;
    unsigned values[1] = {0};
    const H5Z_filter_t filter = H5Pget_filter2(plist, i, &flags, &count, values, 0, nullptr, nullptr);
    if (filter == H5Z_FILTER_DEFLATE) layout.deflate = static_cast<int>(values[0]);
    if (filter == H5Z_FILTER_SHUFFLE) layout.shuffle = true;
  }
  H5Pclose(plist);
  H5Sclose(space);
  H5Dclose(dataset);
  return layout;
}

using Dims = std::vector<hsize_t>;
