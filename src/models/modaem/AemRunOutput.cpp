/*
 * Judges a run by its console lines and by the files it leaves; folder must end with a separator,
 * since file names are appended directly.
 */
#include "models/modaem/AemRunOutput.h"

#include <filesystem>
#include <fstream>
#include <system_error>

bool aemIsPausePrompt(const std::string& line) {
  return line.find("Fortran P") != std::string::npos || line.find("Press E") != std::string::npos;
}

bool aemIsCrashLine(const std::string& line) {
  // Case matters: "fort" does not match the capital F of a "Fortran P" prompt.
  for (const char* text : {"run-time", "forrt", "fort"})
    if (line.find(text) != std::string::npos) return true;
  return false;
}

std::vector<std::string> aemAssertionLines(const std::string& folder) {
  std::vector<std::string> lines;
  // A missing file gives an empty list.
  std::ifstream file(folder + "modaem.err");
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find("Assertion failed:") != std::string::npos) lines.push_back(line);
  }
  return lines;
}

bool aemRunFinished(const std::string& folder) {
  // With the error code, a missing report gives false instead of an exception.
  std::error_code error;
  const auto size = std::filesystem::file_size(folder + "modaem.out.html", error);
  return !error && size > 0;
}
