// A stand-in for the SEEP2D executable in the run-dialog tests (not the program itself): started as
// "fake_seep2d run.sps 1" in the run's folder, it refuses to run unless the super file is there, then
// plays the script "fake_seep2d.txt" of that folder line by line:
//   !press        prints the end-of-run prompt "Press Enter to continue" and waits for the answer
//   !hold         waits until standard input ends (the run is stopped from outside)
//   !await <file> waits until the test writes the file: it is made a named pipe, whose opening waits for
//                 the writer
//   !err <text>   prints the text on standard error
//   !solution <n> [last] writes run.ssl (the "total head" of n nodes, the last one's text given or n, and a
//                 SEEP2D section "flowrate") and run.out
//   anything else is printed on standard output.
// Errors are reported as Fortran run-time lines.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

int fail(const std::string& what) {
  std::fprintf(stderr, "forrtl: severe (29): %s\n", what.c_str());
  return 1;
}

void writeSolution(const std::string& base, int nodes, const std::string& lastHead) {
  std::ofstream data(base + ".ssl");
  data << "DATASET\nOBJTYPE \"mesh2d\"\nBEGSCL\nND " << nodes << "\nNAME \"total head\"\nTS 0 0.0\n";
  for (int i = 1; i < nodes; ++i) data << i << "\n";
  data << (lastHead.empty() ? std::to_string(nodes) : lastHead) << "\n";
  data << "ENDDS\nBEGSEEP\nND " << nodes << "\nNAME \"flowrate\"\nTS 0 0.0\n";
  for (int i = 1; i <= nodes; ++i) data << (i % 2 ? 1 : -1) << "\n";
  data << "ENDDS\n";
  std::ofstream(base + ".out") << "SEEP2D stand-in output\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  std::setvbuf(stderr, nullptr, _IONBF, 0);
  namespace fs = std::filesystem;
  if (argc < 2 || !fs::is_regular_file(argv[1])) return fail("file not found, unit 1");
  const std::string base = fs::path(argv[1]).stem().string();
  std::ifstream script("fake_seep2d.txt");
  std::string line;
  while (std::getline(script, line)) {
    if (line == "!press") {
      std::printf("Press Enter to continue\n");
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
      std::istringstream words(line.substr(10));
      int nodes = 0;
      std::string lastHead;
      words >> nodes >> lastHead;
      writeSolution(base, nodes, lastHead);
    } else {
      std::printf("%s\n", line.c_str());
    }
  }
  return 0;
}
