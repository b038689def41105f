#pragma once
// What a transport run's console lines mean to its run dialog: success lines (MT3DMS 5.3 ends with
// "Program completed."; it also exits normally after an input error, so only a success line makes a
// run finished), the simulator's wait for a key (answered with a line end and not shown), the
// "Transport Step:" lines that move the progress bar, and crash reports on the error stream.
#include <string>

struct mtrunline {
  bool answerPrompt = false;  // write "\n" to the child; the line is not shown
  bool success = false;       // a success line
  bool advance = false;       // the progress bar moves one step
};

class MtRunMonitor {
 public:
  // endTime: the simulated time at the run's end (the sum of the stress periods).
  explicit MtRunMonitor(double endTime) : m_endTime(endTime) {}

  // position: the progress bar's current position (0 to 100).
  mtrunline OnOutputLine(const std::string& line, int position) const;
  // True when an error line reports a crash.
  static bool IsCrashLine(const std::string& line);
  // The stochastic dialog's view of a line: 1 converged, 0 not converged, -1 neither.
  static int ConvergenceOf(const std::string& line);
  static bool IsPrompt(const std::string& line);

 private:
  double m_endTime;
};
