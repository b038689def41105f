#pragma once
// What the FEMWATER run dialog makes of the program's console: pause prompts to answer, the "Time:"
// lines that step the progress of a transient run, the iteration errors of the "Residual Error" and
// "NPITER =" lines for the plot, and crash lines on the error output. Qt-free, so that the rules run
// without a window.
#include <string>

struct EFwRunLine {
  bool answerPause = false;  // write "\n" to the program and list nothing
  bool step = false;         // one step finished; the bar shows position
  int position = 0;
  bool plot = false;         // the point (x, y) joins the plot
  double x = 0.0, y = 0.0;
  std::string shown;         // what the list shows: the line, or what follows the plotted number
};

class EFwRunMonitor {
 public:
  // transient: "Time:" lines step the progress, which has the given number of steps (at least 1).
  EFwRunMonitor(bool transient, int steps) : transient_(transient), steps_(steps < 1 ? 1 : steps) {}
  EFwRunLine OnOutputLine(const std::string& text);
  // An error-output line that tells of a crash: "run-time", "forrt" or "fort".
  static bool IsCrashLine(const std::string& text);

 private:
  bool transient_;
  int steps_;
  int timeLines_ = 0;
  int currentStep_ = 0;
  int iterations_ = 0;
};
