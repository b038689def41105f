#pragma once
// What the MODFLOW-2000 run dialog makes of the simulator's console: the pauses it answers, the
// "MODELDATA" lines it plots (iteration counter and error) and steps the progress bar by, the lines
// it shows, and the messages that mark a failed or crashed run.
#include <string>
#include <vector>

#include "core/launch/RunEnd.h"

// What to do with one output line.
struct MfRunLine {
  bool answerPause = false;  // write a line break to the simulator's input; nothing else
  bool show = false;         // add the line to the output list
  bool plot = false;         // add (x, y) to the live plot
  double x = 0.0, y = 0.0;
  bool progress = false;     // a new time step: set the bar to progressPosition and step the tracker
  int progressPosition = 0;
  bool listErrorFile = false;  // add the lines of "mf2kerr.p00" to the output list
};

class MfRunMonitor {
 public:
  // stepsPerPeriod: the time steps of each stress period of a transient run; empty for a steady one.
  MfRunMonitor(bool transient, std::vector<int> stepsPerPeriod);

  MfRunLine OnOutputLine(const std::string& text);
  // True when the error-output line reports a crash ("Executable crashed!").
  bool OnErrorLine(const std::string& text);

  int TotalSteps() const;
  // The end of a run with the exit code (-1: it never started; 128 + N: signal N): normal only after
  // MODFLOW's "Normal termination" line; a failure MODFLOW reported itself (error) is its own.
  RunEnd End(int exitCode, bool aborted) const;
  bool transient;
  bool error = false;

 private:
  std::vector<int> steps_;
  int plotted_ = 0;
  bool normalEnd_ = false;
  bool crashed_ = false;
  int lastPeriod_ = -1, lastStep_ = -1;
};

// A console prompt the run dialogs answer with a line feed ("Fortran P" or "Press E").
bool mfIsPausePrompt(const std::string& text);
// An error-output line that reports a crash ("run-time", "forrt" or "fort").
bool mfIsCrashLine(const std::string& text);
