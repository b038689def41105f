#pragma once
// A transport simulation on a small MODFLOW grid with a folder of its own for the files it writes,
// and the written files' lines.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "models/mt3d/TransportFixture.h"
#include "models/mt3d/arrays/ExternalUnits.h"

class TransportFilesFixture : public TransportFixture {
 protected:
  void SetUp() override {
    TransportFixture::SetUp();
    folder = std::filesystem::temp_directory_path() /
             ("mt3dfiles_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    mtFreeExternalUnits();
    TransportFixture::TearDown();
    std::filesystem::remove_all(folder);
  }

  // A MODFLOW and a transport simulation on a grid of the columns, rows and layers.
  void transportSimulation(int columns, int rows, int layers) {
    newSimulation(columns, rows, layers);
    mtNewSimulation();
    ui.messages.clear();
  }
  std::string path(const std::string& name) const { return (folder / name).string(); }
  static std::vector<std::string> lines(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
  }
  void write(const std::string& name, const std::string& text) const { std::ofstream(path(name)) << text; }
  static std::string contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Copies cut at a spread of lengths, and copies with one byte replaced by a digit, a minus, a
  // blank, a letter or a line end: the readers must read or refuse each without a crash.
  static std::vector<std::string> damagedCopies(const std::string& bytes) {
    std::vector<std::string> copies;
    const std::size_t step = bytes.size() / 40 + 1;
    for (std::size_t n = 0; n < bytes.size(); n += step) copies.push_back(bytes.substr(0, n));
    const char replacements[] = {'9', '-', ' ', 'x', '\n'};
    for (std::size_t n = 0, r = 0; n < bytes.size(); n += step / 2 + 1, ++r) {
      std::string copy = bytes;
      copy[n] = replacements[r % sizeof replacements];
      copies.push_back(copy);
    }
    return copies;
  }

  std::filesystem::path folder;
};
