#pragma once
// A MODFLOW simulation on a small grid with a scratch folder for its package files: conditions go
// into the store, files are written and read back through a name-file table.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/mf2kfiles/NameFileEntries.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/simulation/ModflowFixture.h"

class Mf2kBcFixture : public ModflowFixture {
 protected:
  void SetUp() override {
    ModflowFixture::SetUp();
    folder = std::filesystem::temp_directory_path() /
             ("mf2kbc_" + std::to_string(::getpid()) + "_" +
              testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    ModflowFixture::TearDown();
  }

  // A simulation of the periods (transient when more than one) on nx columns, ny rows, nz layers.
  void simulation(int nx, int ny, int nz, int periods) {
    newSimulation(nx, ny, nz);
    if (periods > 1) {
      mfSimulation()->steadyState = 0;
      mfSetNumStressPeriods(periods);
    }
  }
  static int cell(int layer, int row, int column) { return static_cast<int>(mfCellAt(layer, row, column)->id); }

  std::string base() const { return (folder / "model").string(); }
  std::string path(const std::string& name) const { return (folder / name).string(); }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path(name), std::ios::binary) << text;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // A name file of one entry: the package file of that type.
  mfnamefile table(const std::string& type, const std::string& name) const {
    mfnamefile t;
    t.folder = folder.string();
    mfnamefileentry e;
    e.fileType = type;
    e.fileName = name;
    t.entries.push_back(e);
    return t;
  }
  // Drops the simulation and its grid.
  void dropSimulation() {
    mfDeleteSimulation(true);
    mfModelData().reset();
    daDelete3DGridData(0);
  }
  // A new empty simulation on a new grid of the same cells.
  void emptyAgain(int nx, int ny, int nz, int periods) {
    dropSimulation();
    simulation(nx, ny, nz, periods);
  }

  std::filesystem::path folder;
};
