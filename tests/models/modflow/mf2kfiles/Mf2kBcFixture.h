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
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/ModflowFixture.h"

class Mf2kBcFixture : public ModflowFixture {
 protected:
  static constexpr int kFixedHeadStore = 5;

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
  static int cell(int layer, int row, int column) { return static_cast<int>(mfCellAt(layer, row, column)->id()); }
  // Every cell active, 10 thick in layers topped at 0, -10, ..., of conductivity hk and starting head
  // 7.5; fixed heads 10 in column 1 and 5 in the last column of every row and layer in each period.
  // False when the conditions do not go into the store.
  static bool slabBetweenFixedHeads(int rows, int columns, int layers, double hk, int periods) {
    for (gridcellrec* c : ge3DGrid().cells) {
      mfcellrec& m = *mfCellRecord(c);
      m.top = -10.0 * (c->k() - 1);
      m.bottom = m.top - 10.0;
      mfSetCellHorizontalConductivity(m, hk);
      m.ibound = 1;
      m.startingHead = 7.5;
    }
    std::vector<int> fixed;
    BcCellSeries heads;
    for (int k = 1; k <= layers; ++k)
      for (int r = 1; r <= rows; ++r)
        for (int c : {1, columns}) {
          fixed.push_back(cell(k, r, c));
          heads.emplace_back(static_cast<size_t>(periods), c == 1 ? 10.0 : 5.0);
        }
    const std::size_t n = fixed.size();
    return mfModelData()->AddBcCells(kFixedHeadStore, fixed, std::vector<std::string>(n), std::vector<std::string>(n),
                                     std::vector<double>(n, 1.0), std::vector<int>(n, 0), &heads, &heads);
  }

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
