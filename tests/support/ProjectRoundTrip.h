#pragma once
// A project file round trip for the tests of one kind of object: a folder of its own, the project
// reader with the groups the test installs, and an empty project before each test, before each read
// and after each test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/project/ProjectFileLocks.h"
#include "core/project/ProjectState.h"
#include "data/LeftOutDataSets.h"
#include "data/materials/MaterialList.h"
#include "data/tree/ProjectTree.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/ProjectWriter.h"
#include "platform/RecordingUserInterface.h"
#include "zopa/ZQFileRegistry.h"

class ProjectRoundTripTest : public ::testing::Test {
 protected:
  explicit ProjectRoundTripTest(const std::string& kind)
      : folder(std::filesystem::temp_directory_path() / ("zelt-" + kind + "-project-" + std::to_string(::getpid()))) {}

  // Drops every object of the kind under test.
  virtual void dropObjects() = 0;
  // Installs the tree items and project groups of the kind under test.
  virtual void installObjects() = 0;

  void SetUp() override {
    startFolder = std::filesystem::current_path(ignored);
    std::filesystem::create_directories(folder);
    clearProject();
    daInstallProjectReader();
    installObjects();
  }
  void TearDown() override {
    clearProject();
    daResetProjectReaders();
    daResetProjectWriters();
    daResetFileReaders();
    daResetProjectState();
    // A project read makes its folder current; the folder goes now.
    std::filesystem::current_path(startFolder, ignored);
    std::filesystem::remove_all(folder);
  }
  void clearProject() {
    daUnlockProjectFiles();
    zqCloseAllFiles();
    dropObjects();
    ptResetTree();
    mlClearMaterials();
    fnResetLeftOutDataSets();
  }
  bool save(const std::string& file) { return daiWriteHdf5Project(file, -1, PW_PROJECT); }
  bool read(const std::string& file) {
    clearProject();
    return daiReadHdf5Project(file, false);
  }
  std::string path(const char* name) const { return (folder / name).string(); }

  std::filesystem::path folder;
  RecordingUserInterface ui;
  std::filesystem::path startFolder;
  std::error_code ignored;
};
