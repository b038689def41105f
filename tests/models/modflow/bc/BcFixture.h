#pragma once
// A ZOPA file of the test's own in a fresh folder, for boundary-condition objects to keep their
// data in, on top of the grid fixture (grid edits and areal indices read the 3D grid).
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "geom/grid/GridFixture.h"
#include "geom/mesh/ContinuousArrays.h"
#include "models/modflow/bc/BcObject.h"
#include "zopa/ZQFileRegistry.h"

class BcFixture : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    zqCloseAllFiles();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() /
             ("modflow-bc-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    file = openFile("bc.h5");
  }
  void TearDown() override {
    for (hid_t id : files) zqCloseFile(id);
    zqCloseAllFiles();
    std::filesystem::remove_all(folder);
    GridFixture::TearDown();
  }

  hid_t openFile(const std::string& name) {
    hid_t id = -1;
    zqCreateFile((folder / name).string(), &id, true);
    files.push_back(id);
    return id;
  }
  // Gives the object the file and its empty data sets.
  static void attach(EMfBc& bc, hid_t id) {
    bc.SetFileId(id);
    ASSERT_TRUE(bc.CreateDataSets());
  }

  std::filesystem::path folder;
  hid_t file = -1;
  std::vector<hid_t> files;
};

// A block [values, cells, periods] whose value (v, c, p) is 100 v + 10 c + p + base.
inline EContinuousArray3D numberedBlock(int values, int cells, int periods, double base = 0.0) {
  EContinuousArray3D block;
  block.SetSize(values, cells, periods, 0.0);
  for (int v = 0; v < values; ++v)
    for (int c = 0; c < cells; ++c)
      for (int p = 0; p < periods; ++p)
        block.Items()[(v * cells + c) * periods + p] = 100.0 * v + 10.0 * c + p + base;
  return block;
}
