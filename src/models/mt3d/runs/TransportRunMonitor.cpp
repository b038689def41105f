/*
 * Classifies single lines of the transport simulator's output: success, a prompt waiting for a
 * key, progress, a crash or the convergence result. The tests are plain, case-sensitive text
 * searches, and the end time turns step times into percentages.
 */
#include "models/mt3d/runs/TransportRunMonitor.h"

#include <cmath>
#include <cstdio>

namespace {

bool has(const std::string& line, const char* text) { return line.find(text) != std::string::npos; }

// The simulated time of a "Transport Step:" line: its tenth blank-separated item.
bool stepTime(const std::string& line, double& time) {
  char items[9][256];
  // The width 255 leaves room for the closing zero in each buffer. Ten conversions are required,
  // so a shorter line gives no time.
  return std::sscanf(line.c_str(), "%255s %255s %255s %255s %255s %255s %255s %255s %255s %lf", items[0], items[1],
                     items[2], items[3], items[4], items[5], items[6], items[7], items[8], &time) == 10;
}

}  // namespace

bool MtRunMonitor::IsPrompt(const std::string& line) { return has(line, "Fortran P") || has(line, "Press E"); }

mtrunline MtRunMonitor::OnOutputLine(const std::string& line, int position) const {
  mtrunline result;
  result.success =
      has(line, "terminated successfully") || has(line, "TERMINATED SUCCESSFULLY") || has(line, "Program completed.");
  if (IsPrompt(line)) {
    result.answerPrompt = true;
    return result;
  }
  double time = 0.0;
  // The end time must be above 0 to divide by. With end time 200, time 51 gives 25.5, floored to
  // 25, which advances only a position below 25.
  if (has(line, "Transport Step:") && m_endTime > 0.0 && stepTime(line, time)) {
    // Compared as a real, so that no time (huge, negative, not a number) overflows an integer.
    result.advance = std::floor(time / m_endTime * 100.0) > position;
  }
  return result;
}

bool MtRunMonitor::IsCrashLine(const std::string& line) {
  return has(line, "run-time") || has(line, "forrt") || has(line, "fort");
}

// Gives 1 for converged, 0 for not converged and -1 for a line that says neither; success is
// tested first and wins.
int MtRunMonitor::ConvergenceOf(const std::string& line) {
  if (has(line, "success") || has(line, "SUCCESS") || has(line, "Program completed.")) return 1;
  if (has(line, "without converging") || has(line, "FAILED TO CONVERGE")) return 0;
  return -1;
}
