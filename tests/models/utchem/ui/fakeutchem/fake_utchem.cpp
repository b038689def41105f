// A stand-in for the UTCHEM simulator in the run-dialog tests: started as "fake_utchem run.hdd
// run.utc" in the run's folder, it refuses to run unless both input files are there, then plays the
// script "fake_utchem.txt" of that folder (support/ScriptedConsole.h), with one command of its own:
//   !solution <n> writes run.dss listing conc.dat, conc.dat with n values, and run.dss.echo
#include <filesystem>
#include <fstream>
#include <string>

#include "support/ScriptedConsole.h"

namespace {

void writeSolution(const std::string& base, int values) {
  std::ofstream(base + ".dss") << "DATA conc.dat\n";
  std::ofstream data("conc.dat");
  data << "DATASET\nOBJTYPE \"grid3d\"\nBEGSCL\nND " << values << "\nNC " << values << "\nNAME \"conc\"\nTS 0 1.0\n";
  for (int i = 1; i <= values; ++i) data << i << "\n";
  data << "ENDDS\n";
  std::ofstream(base + ".dss.echo") << "UTCHEM echo of the input\n";
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc < 3) return scriptFailure("file not found, unit 1");
  for (int i = 1; i <= 2; ++i)
    if (!fs::is_regular_file(argv[i])) return scriptFailure(std::string("file not found, unit 1, file ") + argv[i]);
  const std::string base = fs::path(argv[1]).stem().string();
  return playScript("fake_utchem.txt", [&base](const std::string& line) {
    if (line.rfind("!solution ", 0) != 0) return false;
    writeSolution(base, std::stoi(line.substr(10)));
    return true;
  });
}
