/*
 * Gives each test an empty folder of its own and a recording user interface whose messages it can
 * check. Files are written and read whole by name, in binary mode, so that line ends compare
 * exactly. Code that works on an open stream is served by textFile and contents, which use an
 * unnamed temporary file instead of the folder.
 */
#pragma once
// A scratch folder for MODFLOW-2000 file tests, and the recorded messages.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/RecordingUserInterface.h"

class Mf2kFileFixture : public testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep tests running at the same time apart.
    folder = std::filesystem::temp_directory_path() /
             ("mf2k_" + std::to_string(::getpid()) + "_" +
              testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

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
  // An open stream on the text, positioned at its start.
  static std::FILE* textFile(const std::string& text) {
    // The caller closes the stream, which also deletes the file.
    std::FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    return f;
  }
  static std::string contents(std::FILE* f) {
    std::rewind(f);
    std::string text;
    // An int, so that a 0xFF byte is not taken for EOF.
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    return text;
  }

  std::filesystem::path folder;
  RecordingUserInterface ui;
};
