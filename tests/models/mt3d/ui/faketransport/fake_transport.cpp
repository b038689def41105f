// A stand-in for a transport simulator in the run-dialog tests (RT3D and SEAM3D have no public
// source): started as "fake_transport <input file> 1" in the run's folder, it refuses to run unless
// the input file is there, then plays the script "fake_transport.txt" of that folder line by line:
//   !pause        prints a Fortran pause prompt and waits for the answer on standard input
//   !hold         waits until standard input ends (the run is stopped from outside)
//   !await <file> waits until the test writes the file: it is made a named pipe, whose opening waits for
//                 the writer (a file the test wrote first opens at once)
//   !err <text>   prints the text on standard error
//   !count        appends one line to "runs.txt", so a test sees how many runs started
//   !die          ends the program by a signal
//   !dss          writes "<input base>.dss" listing conc.dat, a dataset of the 3D grid's 4 cells
//   anything else is printed on standard output.
#include <sys/stat.h>

#include <csignal>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  std::setvbuf(stderr, nullptr, _IONBF, 0);
  if (argc < 2 || !std::filesystem::is_regular_file(argv[1])) {
    std::fprintf(stderr, "forrtl: severe (29): file not found, unit 1\n");
    return 1;
  }
  const std::string base = std::filesystem::path(argv[1]).stem().string();
  std::ifstream script("fake_transport.txt");
  for (std::string line; std::getline(script, line);) {
    if (line == "!pause") {
      std::printf("Fortran Pause - Enter command<CR> or <CR> to continue.\n");
      std::string answer;
      if (!std::getline(std::cin, answer)) return 1;
    } else if (line == "!hold") {
      for (std::string ignored; std::getline(std::cin, ignored);) {
      }
    } else if (line.rfind("!await ", 0) == 0) {
      const std::string signal = line.substr(7);
      ::mkfifo(signal.c_str(), 0600);
      std::ifstream opened(signal);
    } else if (line.rfind("!err ", 0) == 0) {
      std::fprintf(stderr, "%s\n", line.substr(5).c_str());
    } else if (line == "!die") {
      std::raise(SIGKILL);
    } else if (line == "!count") {
      std::ofstream("runs.txt", std::ios::app) << base << "\n";
    } else if (line == "!dss") {
      std::ofstream(base + ".dss") << "DATA conc.dat\n";
      std::ofstream("conc.dat")
          << "DATASET\nOBJTYPE \"grid3d\"\nBEGSCL\nND 4\nNC 4\nNAME \"conc\"\nTS 0 1.0\n1\n2\n3\n4\nENDDS\n";
    } else {
      std::printf("%s\n", line.c_str());
    }
  }
  return 0;
}
