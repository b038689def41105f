/*
 * Turns card or table text into files, runs the scatter readers on them and collects what they
 * report. A test usually passes its text to write, hands the returned path to read2D or read3D,
 * and then checks the set lists and the messages in ui. The lists are global to the scatter
 * module, so both SetUp and TearDown reset them.
 */
#pragma once
// Scatter file tests start and end with empty set lists, explorer and id register; files are
// written to and read from a private temporary folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "data/tree/ObjectGuidRegister.h"
#include "data/tree/ProjectTree.h"
#include "geom/scatter/ScatterSet.h"
#include "io/datafiles/scatter/ScatterCardFile.h"
#include "platform/RecordingUserInterface.h"

class ScatterFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    scResetScatterModule();
    ptClearObjectGuids();
    // Process id and test name together keep tests that run in parallel out of each other's
    // folders.
    folder_ = std::filesystem::temp_directory_path() /
              ("zelt-scatter-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    scResetScatterModule();
    ptResetTree();
    std::filesystem::remove_all(folder_);
  }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  std::string write(const std::string& name, const std::string& text) const {
    const std::string file = path(name);
    // The temporary stream closes at the end of the statement, so the file is complete when its
    // path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  static std::string contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void read2D(const std::string& file) { readWith(file, scRead2DScatterPointFile); }
  static void read3D(const std::string& file) { readWith(file, scRead3DScatterPointFile); }
  static void readWith(const std::string& file, void (*reader)(std::FILE*, const std::string&)) {
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    // A fatal check returns from this helper only; the calling test goes on.
    ASSERT_NE(stream, nullptr);
    reader(stream, file);
    std::fclose(stream);
  }

  RecordingUserInterface ui;

 private:
  std::filesystem::path folder_;
};
