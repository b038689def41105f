#pragma once
// A clean project for each test of the project files: a folder of its own, no readers or writers, and a
// counted deletion standing for the data that a project read replaces.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/project/DeleteAllData.h"
#include "core/project/ProjectFileLocks.h"
#include "core/project/ProjectState.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/ProjectSaver.h"
#include "io/project/ProjectWriter.h"
#include "io/project/UnreadFiles.h"
#include "io/project/kinds/FileDialogRequest.h"
#include "platform/RecordingUserInterface.h"

class ProjectFilesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    startFolder = std::filesystem::current_path(ignored);
    std::filesystem::create_directories(folder);
    resetAll();
    daRegisterDeletion(DeletionStep::Tins, [this](int) { ++deletions; });
  }
  void TearDown() override {
    resetAll();
    // A project read makes its folder current; the folder goes now.
    std::filesystem::current_path(startFolder, ignored);
    std::filesystem::remove_all(folder);
  }
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zelt-project-files-" + std::to_string(::getpid()));
  RecordingUserInterface ui;
  int deletions = 0;
  std::filesystem::path startFolder;
  std::error_code ignored;

 private:
  static void resetAll() {
    daResetFileReaders();
    daResetProjectReaders();
    daResetProjectWriters();
    daResetSaveAsWriters();
    fiSetFileDialogRunner(nullptr);
    daResetDeletions();
    daUnlockProjectFiles();
    daResetProjectState();
    daResetUnreadFiles();
  }
};
