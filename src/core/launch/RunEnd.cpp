#include "core/launch/RunEnd.h"

#include <unistd.h>

namespace {

// A child ended by a signal reports 128 plus the signal.
constexpr int kSignalExit = 128;

}  // namespace

std::string lnRunFailure(const std::string& program, const RunEnd& end) {
  if (end.aborted) return {};
  if (end.exitCode < 0) return program + " could not be started.";
  if (end.exitCode > kSignalExit)
    return program + " was ended by signal " + std::to_string(end.exitCode - kSignalExit) + ".";
  if (end.exitCode != 0) return program + " ended with exit code " + std::to_string(end.exitCode) + ".";
  if (end.crashed) return program + " crashed.";
  // A failure the simulator reported itself is shown by its own lines.
  if (!end.normalEnd && !end.reportedError) return program + " ended without its normal termination.";
  return {};
}

bool lnRunSucceeded(const RunEnd& end) {
  return !end.aborted && end.exitCode == 0 && end.normalEnd && !end.reportedError && !end.crashed;
}

std::string lnUnwritableFolder(const std::string& program, const std::string& folder) {
  const std::string where = folder.empty() ? "." : folder;
  if (::access(where.c_str(), W_OK) == 0) return {};
  return "The folder " + where + " cannot be written: " + program + " could not store its results there.";
}
