// A stand-in for the UTCHEM simulator in the run-dialog tests: started as "fake_utchem run.hdd
// run.utc" in the run's folder, it refuses to run unless both input files are there, then plays the
// script "fake_utchem.txt" of that folder line by line:
//   !pause        prints a Fortran pause prompt and waits for the answer on standard input
//   !hold         waits until standard input ends (the run is stopped from outside)
//   !await <file> waits until the test writes the file: it is made a named pipe, whose opening waits for
//                 the writer (a file the test wrote first opens at once)
//   !err <text>   prints the text on standard error
//   !solution <n> writes run.dss listing conc.dat, conc.dat with n values, and run.dss.echo
//   anything else is printed on standard output.
// Errors are reported as the Fortran run-time lines the real program prints.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

int fail(const std::string& what) {
  std::fprintf(stderr, "forrtl: severe (29): %s\n", what.c_str());
  return 1;
}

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
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  std::setvbuf(stderr, nullptr, _IONBF, 0);
  namespace fs = std::filesystem;
  if (argc < 3) return fail("file not found, unit 1");
  for (int i = 1; i <= 2; ++i)
    if (!fs::is_regular_file(argv[i])) return fail(std::string("file not found, unit 1, file ") + argv[i]);
  const std::string base = fs::path(argv[1]).stem().string();
  std::ifstream script("fake_utchem.txt");
  std::string line;
  while (std::getline(script, line)) {
    if (line == "!pause") {
      std::printf("Fortran Pause - Enter command<CR> or <CR> to continue.\n");
      std::string answer;
      if (!std::getline(std::cin, answer)) return fail("end-of-file during read, unit 5");
    } else if (line == "!hold") {
      for (std::string ignored; std::getline(std::cin, ignored);) {
      }
    } else if (line.rfind("!await ", 0) == 0) {
      const std::string signal = line.substr(7);
      ::mkfifo(signal.c_str(), 0600);
      std::ifstream opened(signal);
    } else if (line.rfind("!err ", 0) == 0) {
      std::fprintf(stderr, "%s\n", line.substr(5).c_str());
    } else if (line.rfind("!solution ", 0) == 0) {
      writeSolution(base, std::stoi(line.substr(10)));
    } else {
      std::printf("%s\n", line.c_str());
    }
  }
  return 0;
}
