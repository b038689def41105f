#pragma once
// T-PROGS tests start with no simulation, no boreholes and no grid, and with a run folder of their
// own; helpers build boreholes from contacts and read the files the writers leave there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "data/tree/ProjectTree.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/items/BoreholeTreeItems.h"
#include "geom/borehole/tprogs/MarkovChainComputations.h"
#include "geom/borehole/tprogs/TprogsRecord.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDefaults.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridModels.h"
#include "platform/RecordingUserInterface.h"

class TprogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    bhInstallBoreholeTreeItems();
    bhDeleteAllBoreholes();
    fdiResetGridModelHooks();
    fdiExchange3DGridDefaults(2);
    tpDeleteSimulation();
    tpGetTprogs().useAllBoreholes = 0;
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("zelt-tprogs-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::create_directories(folder_);
    tpGetTprogs().tempFolder = folder_.string() + "/";
  }
  void TearDown() override {
    tpDeleteSimulation();
    bhDeleteAllBoreholes();
    daDelete3DGridData(0);
    ptResetTree();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // A borehole at (x, y) with contacts (z, HGU ID) top down.
  static boreholerec* addBorehole(double x, double y, std::vector<std::pair<double, int>> contacts) {
    boreholerec* b = nullptr;
    bhNewBorehole(bhGetBoreholeList(), b, false, nullptr, nullptr, false);
    for (auto [z, id] : contacts) bhAddContact(b, x, y, z, id, id, 0);
    bhSetEndPoints(b);
    return b;
  }

  static void build3D(int nx, int ny, int nz) {
    gridcreaterec p;
    p.numCellsX = nx, p.numCellsY = ny, p.numCellsZ = nz;
    p.lengthX = 10.0 * nx, p.lengthY = 10.0 * ny, p.lengthZ = 10.0 * nz;
    ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  }

  // The simulation's materials, every chain holding the uniform first-use values.
  static void useMaterials(std::set<int> ids) {
    tprogsrec& tp = tpGetTprogs();
    tp.materials = std::move(ids);
    for (markovchainrec* chain : {&tp.vertical, &tp.strike, &tp.dip}) tpInitVerticalDefaults(*chain);
  }

  std::vector<std::string> lines(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  RecordingUserInterface ui;
  std::filesystem::path folder_;
  static inline int counter_ = 0;
};
