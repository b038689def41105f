// A stand-in for the FEMWATER executable in the run tests (it is not FEMWATER): started as
// "fake_femwater <super file> 1" in the model folder, it refuses to run unless the super file is
// there, then plays the script "fake_femwater.txt" of that folder (support/ScriptedConsole.h), with
// commands of its own:
//   !solution <nodes> <elements>  writes the pressure head "<base>.phd" of the 3D mesh, two steps
//                                 of -2.5 at every node, and the printed output "<base>.out"
//   !signal                       ends by a signal, as a program that crashed outright
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/ScriptedConsole.h"

namespace {

void writeSolution(const std::string& base, int nodes, int elements) {
  std::ofstream data(base + ".phd");
  data << "DATASET\nOBJTYPE \"mesh3d\"\nBEGSCL\nND " << nodes << "\nNC " << elements
       << "\nNAME \"pressure head\"\n";
  for (int step = 1; step <= 2; ++step) {
    data << "TS 0 " << step << ".0\n";
    for (int i = 0; i < nodes; ++i) data << "-2.5\n";
  }
  data << "ENDDS\n";
  std::ofstream(base + ".out") << "FEMWATER printed output\n";
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc < 2 || !fs::is_regular_file(argv[1]))
    return scriptFailure(std::string("file not found, unit 1, file ") + (argc < 2 ? "" : argv[1]));
  const std::string base = fs::path(argv[1]).stem().string();
  return playScript("fake_femwater.txt", [&base](const std::string& line) {
    if (line == "!signal") std::raise(SIGKILL);
    if (line.rfind("!solution ", 0) != 0) return false;
    std::istringstream counts(line.substr(10));
    int nodes = 0, elements = 0;
    counts >> nodes >> elements;
    writeSolution(base, nodes, elements);
    return true;
  });
}
