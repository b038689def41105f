#pragma once
// Writes the UTCHEM input files of the simulation on a small 3D grid into a folder of the test's own
// and finds cards in them by their marker lines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "GridFixture.h"
#include "base/units/Units.h"
#include "models/utchem/UtchemInputFiles.h"
#include "models/utchem/UtchemSimulation.h"

class UtchemFilesFixture : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    chInstallUtchem();
    gnResetUnits();
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    chDeleteSimulation();
    std::filesystem::remove_all(folder);
    GridFixture::TearDown();
  }

  // A new simulation, as the menu makes it, on a grid of nx x ny x nz cells of 10 x 10 x 10.
  chsimrec& newSimulation(int nx, int ny, int nz) {
    build3D(nx, ny, nz);
    EXPECT_TRUE(chNewSimulation(true));
    chSetSuperFilePath((folder / "run.uts").string());
    return *chGetSimulation();
  }
  static std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // Writes the files and returns the input file's lines.
  std::vector<std::string> writeInput() {
    EXPECT_TRUE(chWriteSimulation());
    return input = linesOf(contents(folder / "run.utc"));
  }
  // Whether some line of the input file is exactly the text.
  bool has(const std::string& text) const {
    for (const std::string& line : input)
      if (line == text) return true;
    return false;
  }
  // The line after the n-th (from 0) line that equals marker; "absent" without one.
  std::string after(const std::string& marker, int n = 0, int offset = 1) const {
    for (std::size_t i = 0; i < input.size(); ++i)
      if (input[i] == marker && n-- == 0) return i + offset < input.size() ? input[i + offset] : "end of file";
    return "absent";
  }
  int count(const std::string& text) const {
    int n = 0;
    for (const std::string& line : input) n += line == text ? 1 : 0;
    return n;
  }

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zelt-utchem-files-" + std::to_string(::getpid()));
  std::vector<std::string> input;
};
