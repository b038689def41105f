// The files a project keeps in a group are written back only under plain names inside the chosen
// folder: a stored name that climbs out of it or names a folder is refused, the others are written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "io/project/groups/ModelFiles.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQOpaqueData.h"

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ModelFileGroups, OnlyPlainNamesAreWrittenIntoTheFolder) {
  const fs::path root = fs::temp_directory_path() / ("zelt-model-files-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "out");
  const fs::path source = root / "run.nam";
  std::ofstream(source, std::ios::binary) << "LIST 7 run.lst\n";
  const H5Handle file(H5Fcreate((root / "p.h5").c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT), H5Fclose);
  const H5Handle group(H5Gcreate2(file.get(), "Files", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT), H5Gclose);
  for (const char* name : {"run.nam", "..", "..\\up.nam", "sub\\run.nam"})
    ASSERT_GE(zqImportOpaqueData(source.c_str(), group.get(), name), 0) << name;

  EXPECT_FALSE(daiExtractGroupFiles(group.get(), (root / "out").string()));
  std::vector<std::string> written;
  for (const auto& entry : fs::directory_iterator(root / "out")) written.push_back(entry.path().filename().string());
  EXPECT_EQ(written, std::vector<std::string>{"run.nam"});
  EXPECT_EQ(contents(root / "out" / "run.nam"), "LIST 7 run.lst\n");
  EXPECT_FALSE(fs::exists(root / "up.nam"));
  fs::remove_all(root);
}

}  // namespace
