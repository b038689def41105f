#pragma once
// A mesh-centred 3D grid with the ART3D simulation registered on it, the grid card files wired to
// the simulation file, and a scratch folder; the simulation and the units start clean.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "GridFixture.h"
#include "base/units/Units.h"
#include "io/datafiles/grid/GridCardFile.h"
#include "models/art3d/Art3dSimulation.h"
#include "models/art3d/Art3dSimulationFile.h"

class Art3dFixture : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    artResetSimulation();
    gnResetUnits();
    artInstallSimulation();
    artSetGridFileAccess({daWrite3DGridFile, daRead3DGridData});
    folder = std::filesystem::temp_directory_path() / ("art3d_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    artResetSimulation();
    artSetGridFileAccess({});
    std::filesystem::remove_all(folder);
    GridFixture::TearDown();
  }

  static void buildMeshCentred(int nx, int ny, int nz) {
    ge3DGrid().gridType = kMeshCentred;
    build3D(nx, ny, nz);
  }
  std::string path(const std::string& name) const { return (folder / name).string(); }
  static std::string contents(const std::string& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void write(const std::string& file, const std::string& text) { std::ofstream(file) << text; }

  std::filesystem::path folder;
};
