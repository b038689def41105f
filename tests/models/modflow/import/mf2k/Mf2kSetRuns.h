#pragma once
// What the import round trips share: the current simulation's package set written under a name in a
// folder, and the real MODFLOW-2000 run on its name file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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
  const std::string command =
      "cd '" + folder.string() + "' && echo " + name + ".mfn | '" + mf2k + "' > " + name + ".console 2>&1";
  EXPECT_NE(std::system(command.c_str()), -1);
  const std::string console = mf2kReadSetFile(folder, name + ".console");
  EXPECT_NE(console.find("Normal termination of MODFLOW-2000"), std::string::npos)
      << console << mf2kReadSetFile(folder, name + ".out");
  return mf2kReadSetFile(folder, name + ".hed");
}
