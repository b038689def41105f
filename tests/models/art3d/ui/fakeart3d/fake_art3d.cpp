// A stand-in for the ART3D solver in the run-dialog tests: started as "fake_art3d <simulation>.art"
// in the simulation's folder, it refuses to run unless the simulation file is there, then plays the
// script "fake_art3d.txt" of that folder (support/ScriptedConsole.h), with commands of its own:
//   !press                  prints "Press Enter to exit" and waits for the answer on standard input
//   !solution <values> <cells>  writes <simulation>.dss listing tce.dat and dce.dat, both datasets
//                           of the grid with values 1, 2, ..., and the listing <simulation>.out
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "support/ScriptedConsole.h"

namespace {

void writeDataset(const std::string& file, const std::string& name, int values, int cells) {
  std::ofstream data(file);
  data << "DATASET\nOBJTYPE \"grid3d\"\nBEGSCL\nND " << values << "\nNC " << cells << "\nNAME \"" << name
       << "\"\nTS 0 1.0\n";
  for (int i = 1; i <= values; ++i) data << i << "\n";
  data << "ENDDS\n";
}

void writeSolution(const std::string& base, int values, int cells) {
  std::ofstream(base + ".dss") << "DATA tce.dat\nDATA dce.dat\n";
  writeDataset("tce.dat", "TCE", values, cells);
  writeDataset("dce.dat", "DCE", values, cells);
  std::ofstream(base + ".out") << "ART3D listing\n";
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc < 2 || !fs::is_regular_file(argv[1]))
    return scriptFailure(std::string("file not found, unit 10, file ") + (argc < 2 ? "" : argv[1]));
  const std::string base = fs::path(argv[1]).stem().string();
  return playScript("fake_art3d.txt", [&base](const std::string& line) {
    if (line == "!press") {
      std::printf("Press Enter to exit\n");
      std::string answer;
      if (!std::getline(std::cin, answer)) std::exit(scriptFailure("end-of-file during read, unit 5"));
      return true;
    }
    if (line.rfind("!solution ", 0) != 0) return false;
    std::istringstream counts(line.substr(10));
    int values = 0, cells = 0;
    counts >> values >> cells;
    writeSolution(base, values, cells);
    return true;
  });
}
