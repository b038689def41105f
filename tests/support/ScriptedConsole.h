#pragma once
// What the tests' stand-ins for simulators without public source share: they play a script of
// console lines, one a line, so that a run dialog sees what the test wants:
//   !pause        prints a Fortran pause prompt and waits for the answer on standard input
//   !hold         waits until standard input ends (the run is stopped from outside)
//   !await <file> waits until the test writes the file: it is made a named pipe, whose opening waits for
//                 the writer (a file the test wrote first opens at once)
//   !err <text>   prints the text on standard error
//   anything else is printed on standard output.
// Errors are reported as the Fortran run-time lines the real programs print.
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

inline int scriptFailure(const std::string& what) {
  std::fprintf(stderr, "forrtl: severe (29): %s\n", what.c_str());
  return 1;
}

// Plays one line; own handles the stand-in's own commands first (true when it took the line).
// Returns a non-zero exit code to end with, or 0 to go on.
template <typename Own>
int playScriptLine(const std::string& line, Own own) {
  if (own(line)) return 0;
  if (line == "!pause") {
    std::printf("Fortran Pause - Enter command<CR> or <CR> to continue.\n");
    std::string answer;
    if (!std::getline(std::cin, answer)) return scriptFailure("end-of-file during read, unit 5");
  } else if (line == "!hold") {
    for (std::string ignored; std::getline(std::cin, ignored);) {
    }
  } else if (line.rfind("!await ", 0) == 0) {
    const std::string signal = line.substr(7);
    ::mkfifo(signal.c_str(), 0600);
    std::ifstream opened(signal);
  } else if (line.rfind("!err ", 0) == 0) {
    std::fprintf(stderr, "%s\n", line.substr(5).c_str());
  } else {
    std::printf("%s\n", line.c_str());
  }
  return 0;
}

// Plays the script file of the working folder; unbuffered, so each line reaches the dialog at once.
template <typename Own>
int playScript(const std::string& scriptFile, Own own) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  std::setvbuf(stderr, nullptr, _IONBF, 0);
  std::ifstream script(scriptFile);
  for (std::string line; std::getline(script, line);)
    if (const int code = playScriptLine(line, own)) return code;
  return 0;
}
