/*
 * Sorts each console line by case-sensitive substring search, where a pause prompt ends the search
 * at once but one line can both move the progress bar and add a plot point.
 */
#include "models/wash123d/WashRunMonitor.h"

#include <cmath>
#include <limits>

#include "base/io/TokenReader.h"

namespace {

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The number after the last separator, as "%lf" reads it; false when there is none.
bool numberAfterLast(const std::string& text, char separator, double& value) {
  const std::size_t at = text.rfind(separator);
  if (at == std::string::npos) return false;
  std::string rest = text.substr(at + 1);
  const int mode = ioSetThrowMode(0);
  const bool read = ioReadDouble(rest, value);
  ioSetThrowMode(mode);
  return read;
}

// Converting a double outside the int range is undefined, hence the clamp: 3.9 gives 3, 1e12 gives
// 2147483647, and NaN or infinity gives 0.
int truncated(double value) {
  if (!std::isfinite(value)) return 0;
  constexpr double kLimit = std::numeric_limits<int>::max();
  return static_cast<int>(std::fmax(-kLimit, std::fmin(kLimit, value)));
}

}  // namespace

EWsRunLine EWsRunMonitor::OnOutputLine(const std::string& text) {
  EWsRunLine line;
  if (contains(text, "Fortran P") || contains(text, "Press E")) {
    line.answerPause = true;
    line.show = false;
    return line;
  }
  double value = 0.0;
  if (transient_ && contains(text, "TIME:") && numberAfterLast(text, ':', value)) {
    currentTime_ = truncated(value);
    // A time of 0.5 truncates to 0 and reports no progress.
    if (currentTime_ != 0) {
      line.progress = true;
      line.position = currentTime_;
    }
  }
  if (contains(text, "ABSERR =") && numberAfterLast(text, '=', value)) {
    line.plot = true;
    // The count rises only when a number was read, so x has no gaps.
    line.x = errorCount_++;
    line.y = value;
  }
  return line;
}

bool EWsRunMonitor::IsCrashLine(const std::string& text) {
  return contains(text, "run-time") || contains(text, "forrt") || contains(text, "fort");
}
