#pragma once
// The data files of a small project with one object of each kind a file holds: a TIN, a 2D and a 3D
// mesh, boreholes, a 2D and a 3D scatter set, written into a folder for a test to open as a user does.
#include <fstream>
#include <string>
#include <vector>

#include "io/datafiles/tin/TinCardFile.h"
#include "support/SmallTins.h"

// The files' paths, in the order written; false in written when the TIN file could not be written.
inline std::vector<std::string> writeSmallObjectFiles(const std::string& folder, bool& written) {
  const auto file = [&folder](const char* name) { return folder + name; };
  bool failed = false;
  daWriteTINFile(file("hill.tin"), {makeSmallTin("hill", {{0, 0, 1}, {10, 0, 2}, {0, 10, 3}}, {{1, 2, 3}})}, failed);
  written = !failed;
  std::ofstream(file("plain.2dm")) << "MESH2D\nE3T 1 1 2 3 1\nND 1 0 0 0\nND 2 10 0 0\nND 3 0 10 0\n";
  std::ofstream(file("block.3dm")) << "MESH3D\nE4T 1 1 2 3 4 1\nND 1 0 0 0\nND 2 10 0 0\nND 3 0 10 0\nND 4 0 0 10\n";
  std::ofstream(file("wells.bor")) << "BHOLE\nBEGH\nBNAM \"north\"\nCONT 2\n  0\t0\t10\t1\t3\t0\n  0\t0\t0\t2\t4\t0\nENDH\n";
  std::ofstream(file("heads.xy")) << "SCAT2D\nXYD 3 heads 1 head\n0 0 1\n10 0 2\n0 10 3\n";
  std::ofstream(file("cloud.xyz")) << "SCAT3D\nXYZD 3 cloud 1 conc\n0 0 0 1\n10 0 0 2\n0 10 5 3\n";
  std::vector<std::string> files;
  for (const char* name : {"hill.tin", "plain.2dm", "block.3dm", "wells.bor", "heads.xy", "cloud.xyz"})
    files.push_back(file(name));
  return files;
}
