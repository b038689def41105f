/*
 * Prepares a grid, the store of flow functions and a folder for each test, and takes them down
 * again in an order that lets the flow functions go first. Tests write their input into the folder
 * through the path helper, let the reader under test work on it, and then look at the solution
 * items, their children and the grid's current flow function. A derived fixture has to run this
 * setup before it builds a grid or a solution.
 */
#pragma once
// A 3D grid, a temporary folder for solution files and a writer of MODFLOW head files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridFixture.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/solution/CcfFunction.h"

class SolutionFixture : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    fnSetCcfStore(&mfCcfStore());
    // The process id and the test's name keep tests that run at the same time in separate
    // processes out of each other's files.
    folder = std::filesystem::temp_directory_path() /
             ("mfsolution_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    // The functions are deleted while the grid, the tree and the store are still in place.
    mfDeleteAllCCFFunctions();
    GridFixture::TearDown();
    ptResetTree();
    fnSetCcfStore(nullptr);
    std::filesystem::remove_all(folder);
  }
  std::string path(const std::string& name) const { return (folder / name).string(); }

  // Plain head records, no markers: per step one array per layer, every value the step's time
  // plus the cell's index in its layer.
  void writeHeads(const std::string& name, const std::vector<float>& times, int rows, int columns, int layers) const {
    std::ofstream out(path(name), std::ios::binary);
    auto word = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto real = [&](float f) {
      std::uint32_t v;
      std::memcpy(&v, &f, 4);
      word(v);
    };
    for (std::size_t s = 0; s < times.size(); ++s)
      for (int k = 1; k <= layers; ++k) {
        // Each step is the first of its own stress period. The label is padded to 16 characters,
        // which makes the header 44 bytes; a layer at time 10 then holds 10, 11, 12 and so on.
        word(1), word(static_cast<std::uint32_t>(s + 1)), real(times[s]), real(times[s]);
        out << "            HEAD";
        word(static_cast<std::uint32_t>(columns)), word(static_cast<std::uint32_t>(rows)), word(static_cast<std::uint32_t>(k));
        for (int n = 0; n < rows * columns; ++n) real(times[s] + n);
      }
  }
  static void write(const std::string& file, const std::string& text) { std::ofstream(file) << text; }

  static std::vector<ETreeItem*> solutions() {
    std::vector<ETreeItem*> found;
    if (ETreeItem* root = ptGetModuleRoot(MK_GRID3D)) ptFindItemsOfKind(root, TI_SOLUTION, found);
    return found;
  }
  static std::vector<std::string> childNames(const ETreeItem* parent) {
    std::vector<std::string> names;
    for (ETreeItem* c = parent ? ptGetFirstChildItem(parent) : nullptr; c; c = ptGetNextSiblingItem(c))
      names.push_back(ptGetItemText(c));
    return names;
  }
  // Null when no function is current.
  static ECcfFunction* currentCcf() { return dynamic_cast<ECcfFunction*>(ge3DGrid().currentCcf); }

  std::filesystem::path folder;
};
