/*
 * Gives solid tests a known global state by clearing the tree and the solid list both before and
 * after a test. Tests make measured boxes with newBox, ask file for paths in a folder of their
 * own, and read warnings from the recording interface.
 */
#pragma once
// Solid tests start and end with an empty solid list and explorer; boxes are the usual solids.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/geometry/TriList.h"
#include "data/tree/ProjectTree.h"
#include "geom/solid/SolidShapes.h"
#include "geom/solid/records/Solid.h"
#include "platform/RecordingUserInterface.h"
#include "zopa/ZQFileRegistry.h"

class SolidTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    soDeleteAllSolids();
  }
  void TearDown() override {
    soDeleteAllSolids();
    ptResetTree();
    // Files are closed before their folder goes, so no handle is left on a removed file.
    zqCloseAllFiles();
    std::filesystem::remove_all(folder);
  }

  static solidrec* newBox(const std::string& name, double size) {
    solidrec* solid = soNewSolid(true, "", "", nullptr);
    soSetSolidName(solid, name);
    soSetSolidTriList(solid, sgTestBox({}, size, size, size));
    // The measures are computed from the list set just above, so this step comes last.
    soUpdateSolidMeasures(solid);
    return solid;
  }
  std::string file(const std::string& name) {
    std::filesystem::create_directories(folder);
    return (folder / name).string();
  }

  RecordingUserInterface ui;
  // Process id and test name keep parallel runs apart; the folder itself is first created by
  // file().
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zelt-solids-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
};
