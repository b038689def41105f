#pragma once
// A peer measured in the system Python, in a process of its own: the script, written beside its
// report, prints its median seconds; /usr/bin/time gives the peak resident size of the whole
// process (Python's own figure would start from ours, the process it was started from).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// Runs script with the given arguments; the seconds it printed, or -1 when it failed; peakKb the
// process's peak in kB (-1 unknown).
inline double runPythonPeer(const std::filesystem::path& scriptFile, const std::string& script,
                            const std::string& arguments, double& peakKb) {
  const auto report = scriptFile.parent_path() / "report.txt";
  const auto peak = scriptFile.parent_path() / "peak.txt";
  std::ofstream(scriptFile) << script;
  const std::string command = "/usr/bin/time -f '%M' -o " + peak.string() + " " + SYSTEM_PYTHON + " " +
                              scriptFile.string() + " " + arguments + " > " + report.string();
  peakKb = -1.0;
  if (std::system(command.c_str()) != 0) return -1.0;
  double seconds = -1.0;
  std::ifstream(report) >> seconds;
  std::ifstream(peak) >> peakKb;
  return seconds;
}
