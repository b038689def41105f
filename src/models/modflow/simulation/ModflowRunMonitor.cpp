/*
 * Turns each console line of a run into instructions for the caller and gathers the flags that
 * describe how the run ended. OnOutputLine deals with pause prompts first, then data lines, then
 * status phrases, while OnErrorLine looks only for crash phrases. Both set flags that End copies
 * beside the exit code, so End belongs after the last line. The flags and counters are never
 * reset, so each run needs its own monitor.
 */
#include "models/modflow/simulation/ModflowRunMonitor.h"

#include <numeric>
#include <sstream>

#include "base/text/ScanNumber.h"

namespace {

bool contains(const std::string& text, const char* phrase) { return text.find(phrase) != std::string::npos; }

bool isModelData(std::string word) {
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return word == "MODELDATA";
}

// The fields of "%s %lf %lf %d %d" as far as they read; the count read.
struct ScannedLine {
  std::string word;
  double reals[2] = {0.0, 0.0};
  int integers[2] = {0, 0};
  int count = 0;
};

// Stops at the first token that does not convert, so count tells how many leading fields are good:
// "MODELDATA 3 0.01 2 x" with wanted 5 gives 4. The arrays limit wanted to 5.
ScannedLine scan(const std::string& text, int wanted) {
  ScannedLine line;
  std::istringstream words(text);
  if (!(words >> line.word)) return line;
  line.count = 1;
  std::string token;
  while (line.count < wanted && words >> token) {
    if (line.count < 3) {
      if (scanDouble(token, line.reals[line.count - 1]) != ScanResult::Converted) break;
    } else {
      long long value = 0;
      if (scanInteger(token, value) != ScanResult::Converted) break;
      line.integers[line.count - 3] = clampInteger<int>(value);
    }
    ++line.count;
  }
  return line;
}

}  // namespace

bool mfIsPausePrompt(const std::string& text) { return contains(text, "Fortran P") || contains(text, "Press E"); }

bool mfIsCrashLine(const std::string& text) {
  return contains(text, "run-time") || contains(text, "forrt") || contains(text, "fort");
}

MfRunMonitor::MfRunMonitor(bool isTransient, std::vector<int> stepsPerPeriod)
    : transient(isTransient), steps_(std::move(stepsPerPeriod)) {}

int MfRunMonitor::TotalSteps() const { return std::accumulate(steps_.begin(), steps_.end(), 0); }

MfRunLine MfRunMonitor::OnOutputLine(const std::string& text) {
  MfRunLine result;
  if (mfIsPausePrompt(text)) {
    result.answerPause = true;
    return result;
  }
  const int wanted = transient ? 5 : 3;
  const ScannedLine line = scan(text, wanted);
  if (line.count < wanted) {
    result.show = true;
  } else if (isModelData(line.word)) {
    result.plot = true;
    // x counts the plotted lines from 0; the line's own first number is not used.
    result.x = plotted_++;
    result.y = line.reals[1];
    if (transient) {
      const int period = line.integers[0], step = line.integers[1];
      // Several lines of one time step move the bar once.
      if (period != lastPeriod_ || step != lastStep_) {
        int earlier = 0;
        // Periods count from 1: with steps {10, 5}, period 2 step 3 gives 10 + 3 - 1 = 12. The
        // size test covers a period beyond the list.
        for (int p = 0; p < period - 1 && p < static_cast<int>(steps_.size()); ++p) earlier += steps_[p];
        result.progress = true;
        result.progressPosition = earlier + step - 1;
      }
      lastPeriod_ = period;
      lastStep_ = step;
    }
  }
  if (contains(text, "terminated without converging") || contains(text, "Error condition")) {
    error = true;
    result.listErrorFile = true;
  }
  if (contains(text, "STOPPING EXECUTION")) error = true;
  if (contains(text, "Normal termination")) normalEnd_ = true;
  return result;
}

RunEnd MfRunMonitor::End(int exitCode, bool aborted) const {
  RunEnd end;
  end.exitCode = exitCode;
  end.aborted = aborted;
  end.normalEnd = normalEnd_;
  end.reportedError = error;
  end.crashed = crashed_;
  return end;
}

bool MfRunMonitor::OnErrorLine(const std::string& text) {
  if (!mfIsCrashLine(text)) return false;
  error = crashed_ = true;
  return true;
}
