#pragma once
// What the import round trips share: the current simulation's package set written under a name in a
// folder, and the real MODFLOW-2000 run on its name file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "models/modflow/mf2kfiles/PackageSetWriter.h"
#include "models/modflow/simulation/Simulation.h"
#include "support/Simulators.h"

// The file of the folder as text; empty when it does not open.
inline std::string mf2kReadSetFile(const std::filesystem::path& folder, const std::string& name) {
  std::ifstream in(folder / name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The set as folder/name.*; false when the writer refuses it.
inline bool mf2kWriteSetAs(const std::filesystem::path& folder, const std::string& name) {
  std::string base = (folder / name).string();
  mfExportRequest request;
  request.mode = 4;
  request.name = &base;
  return mfExportSimulation(*mfSimulation(), request);
}

// The heads MODFLOW-2000 saves for the set, empty without the simulator; a run that does not end
// normally fails the test.
inline std::string mf2kRunSet(const std::filesystem::path& folder, const std::string& name) {
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) return {};
  // MODFLOW-2000 writes over a head file left by an earlier run without cutting it short.
  std::error_code ignored;
  std::filesystem::remove(folder / (name + ".hed"), ignored);
  const std::string command =
      "cd '" + folder.string() + "' && echo " + name + ".mfn | '" + mf2k + "' > " + name + ".console 2>&1";
  EXPECT_NE(std::system(command.c_str()), -1);
  const std::string console = mf2kReadSetFile(folder, name + ".console");
  EXPECT_NE(console.find("Normal termination of MODFLOW-2000"), std::string::npos)
      << console << mf2kReadSetFile(folder, name + ".out");
  return mf2kReadSetFile(folder, name + ".hed");
}

// The heads of every layer record of a MODFLOW-2000 head file: a 44-byte header (NCOL and NROW at
// bytes 32 and 36) and NCOL x NROW reals.
inline std::vector<float> mf2kHeadsOf(const std::string& file) {
  std::vector<float> heads;
  for (std::size_t at = 0; at + 44 <= file.size();) {
    std::int32_t columns = 0, rows = 0;
    std::memcpy(&columns, file.data() + at + 32, 4);
    std::memcpy(&rows, file.data() + at + 36, 4);
    const std::size_t count = static_cast<std::size_t>(std::max(columns, 0)) * std::max(rows, 0);
    at += 44;
    if (count == 0 || at + 4 * count > file.size()) break;
    for (std::size_t n = 0; n < count; ++n, at += 4) {
      float head = 0.0f;
      std::memcpy(&head, file.data() + at, 4);
      heads.push_back(head);
    }
  }
  return heads;
}

// The largest difference between two runs' heads; infinite when their records differ in number.
inline double mf2kLargestHeadDifference(const std::vector<float>& a, const std::vector<float>& b) {
  if (a.size() != b.size()) return HUGE_VAL;
  double largest = 0.0;
  for (std::size_t n = 0; n < a.size(); ++n) largest = std::max(largest, std::fabs(double{a[n]} - b[n]));
  return largest;
}
