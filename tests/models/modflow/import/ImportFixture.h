#pragma once
// A scratch folder of MODFLOW-88/96 input files written by the tests, over the MODFLOW fixture; the
// external array table and the free-format flag are reset around each test.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "models/modflow/import/ExternalArrays.h"
#include "models/modflow/import/ReadErrors.h"
#include "models/modflow/mf2kfiles/FreeFormatFlag.h"
#include "models/modflow/simulation/ModflowFixture.h"

class ImportFixture : public ModflowFixture {
 protected:
  void SetUp() override {
    ModflowFixture::SetUp();
    folder = std::filesystem::temp_directory_path() /
             ("mfi_" + std::to_string(::getpid()) + "_" + testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    mfFreeExternalArrayFiles();
    mfSetFreeFormat(0);
  }
  void TearDown() override {
    mfFreeExternalArrayFiles();
    mfSetFreeFormat(0);
    std::filesystem::remove_all(folder);
    ModflowFixture::TearDown();
  }

  std::string path(const std::string& name) const { return (folder / name).string(); }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path(name), std::ios::binary) << text;
  }
  // The texts of the messages shown, one joined string for containment checks.
  std::string messages() const {
    std::string all;
    for (const MessageBoxRequest& m : ui.messages) all += m.text + "\n";
    return all;
  }

  std::filesystem::path folder;
};
