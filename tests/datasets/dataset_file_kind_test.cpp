/*
 * Checks that a dataset file's kind is told from its leading bytes alone, by writing short
 * contents to one temporary file and asking for the kind after each.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "data/DataSetFileKind.h"

namespace {

// Built byte by byte because the contents include zeros, at which a string made from a plain
// literal would end.
std::string bytes(std::initializer_list<int> values) {
  std::string text;
  for (int v : values) text.push_back(static_cast<char>(v));
  return text;
}

TEST(DataSetFileKind, TheFirstBytesTellTheKind) {
  struct Case {
    const char* name;
    std::string content;
    DataSetFileKind kind;
  };
  const Case cases[] = {
      {"HDF5 signature", bytes({0x89, 'H', 'D', 'F', '\r', '\n', 0x1a, '\n', 0, 0}), DataSetFileKind::Zopa},
      {"ASCII card", "DATASET\nOBJTYPE \"mesh2d\"\n", DataSetFileKind::Ascii},
      {"ASCII card after blanks, CR LF", " \r\nDATASET\r\n", DataSetFileKind::Ascii},
      {"binary 3000, little-endian", bytes({0xb8, 0x0b, 0, 0, 3, 0, 0, 0}), DataSetFileKind::Binary},
      {"binary 1000, big-endian", bytes({0, 0, 0x03, 0xe8}), DataSetFileKind::Binary},
      {"record marker 28", bytes({28, 0, 0, 0, 0xb8, 0x0b, 0, 0}), DataSetFileKind::Binary},
      {"another text file", "SCAT2D\n", DataSetFileKind::Other},
      {"too short", "DATA", DataSetFileKind::Other},
      {"empty", "", DataSetFileKind::Other},
  };
  // The process id keeps test runs going on at the same time from sharing a file.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("zelt-kind-" + std::to_string(::getpid()) + ".dat")).string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is examined. Opening it again empties the file for the next case.
    std::ofstream(path, std::ios::binary) << c.content;
    EXPECT_EQ(fnGetDataSetFileKind(path), c.kind);
  }
  std::filesystem::remove(path);
  EXPECT_EQ(fnGetDataSetFileKind(path), DataSetFileKind::Other) << "a missing file";
}

}  // namespace
